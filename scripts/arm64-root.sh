#!/usr/bin/env bash
# The 64-bit ARM libraries that the window links and runs with: Debian's
# arm64 packages, fetched with a package list of their own (no foreign
# architecture is added to this machine, nothing installed here changes)
# and unpacked into build/arm64-root. Prints the root's path; a second run
# of the same script does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the program needs at run time, with what they need in turn...
runtime=(libfltk1.3 libfontconfig1 libx11-6)
# ...and the headers and link names of what it links by name. Their own
# dependencies (GL, the build tools) are not needed to build it.
development=(libfltk1.3-dev libx11-dev libfontconfig-dev libxft-dev libfreetype-dev x11proto-dev)

root=$PWD/build/arm64-root
state=$PWD/build/arm64-packages
stamp=$(sha256sum "$0" | cut -d" " -f1)
if [ -f "$root/.packages" ] && [ "$(cat "$root/.packages")" = "$stamp" ]; then
  echo "$root"
  exit 0
fi

mkdir -p "$state/lists/partial" "$state/archives/partial"
: >"$state/status"  # nothing installed: every dependency is fetched
apt_arm64=(-q -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Debug::NoLocking=1
  -o APT::Sandbox::User=root -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
  -o Dir::Cache="$state" -o Dir::Cache::archives="$state/archives")
apt-get "${apt_arm64[@]}" update >/dev/null
apt-get "${apt_arm64[@]}" install -y --download-only --no-install-recommends "${runtime[@]}" >/dev/null
(cd "$state/archives" && apt-get "${apt_arm64[@]}" download "${development[@]}" >/dev/null)

rm -rf "$root"
mkdir -p "$root"
for package in "$state/archives"/*.deb; do
  # The fonts and their configuration stay this machine's, as for the
  # native window.
  case $(basename "$package") in fontconfig-config_* | fonts-*) continue ;; esac
  dpkg -x "$package" "$root"
done
# fltk-config names the folders of an installed system: here, the root's.
sed -i -e "s|^prefix=/usr|prefix=$root/usr|" -e "s|^libdir=/usr/|libdir=$root/usr/|" \
  -e "s|-I/usr/|-I$root/usr/|g" "$root/usr/bin/aarch64-linux-gnu-fltk-config"
echo "$stamp" >"$root/.packages"
echo "$root"
