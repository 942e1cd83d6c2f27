#!/usr/bin/env bash
# The behaviour suite on a system that has no font with Arial's metrics:
# the labels are then measured and drawn in the substitute that fontconfig
# gives, and must still take their whole text. Usage:
# without_metric_twins_test.sh BEHAVIOUR-TESTS
set -uo pipefail
FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/without-metric-twins.conf"
export FONTCONFIG_FILE
# The faces that the labels ask for, in the order the backend prefers them.
substitute=$(fc-match -f '%{family}' 'Liberation Sans,Arimo,Arial')
case "$substitute" in
  *Liberation* | *Arimo* | *Arial* | *Nimbus* | *Helvetica* | *Heros* | *FreeSans*)
    echo "FAIL: the labels would still get a face with Arial's metrics: $substitute"
    exit 1
    ;;
esac
echo "labels drawn in: $substitute"
# The title is laid out for Arial's widths: in a wider face it wraps, as
# text that is too wide does.
exec "$1" --gtest_filter='-ScaledWindowTest.TheTitleStaysOnOneLine'

