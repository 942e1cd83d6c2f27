#!/usr/bin/env bash
# Installs the Debian packages that a group of build steps needs, only when
# some are missing. Usage: scripts/deps.sh GROUP... (groups listed below).
set -euo pipefail

packages_for() {
  case "$1" in
    core)  echo cmake ninja-build g++ libgtest-dev googletest libbenchmark-dev ;;
    bench) echo time mawk gawk ;;
    fuzz)  echo clang libclang-rt-dev ;;
    arm)   echo g++-aarch64-linux-gnu qemu-user ;;
    res)   echo librsvg2-bin imagemagick fonts-dejavu-core ;;
    gui)   echo xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils fontconfig fonts-liberation fonts-dejavu-core xclip openbox strace ;;
    fltk)  echo libfltk1.3-dev libfontconfig-dev libxft-dev libfreetype-dev libxtst-dev fonts-liberation ;;
    valgrind) echo valgrind ;;
    win)   echo g++-mingw-w64-i686 wine wine32:i386 wine64 fonts-wine ;;
    package) echo dpkg-dev file lintian appstream desktop-file-utils groff man-db unzip ;;
    web)   echo emscripten node-acorn nodejs chromium fonts-liberation python3-fonttools python3-brotli ;;
    *) echo "deps.sh: unknown group '$1'" >&2; exit 2 ;;
  esac
}

needs_i386=false
wanted=()
for group in "$@"; do
  [ "$group" = win ] && needs_i386=true
  for p in $(packages_for "$group"); do wanted+=("$p"); done
done

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing Debian packages: ${missing[*]}"
if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
