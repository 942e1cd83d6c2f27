# Sourced by the Windows scripts: a virtual X display and a Wine prefix of
# their own, and their clean end. Sets DISPLAY, WINEPREFIX, WINEDEBUG.

. "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

# A prefix under the given folder, made once; top-level windows unmanaged,
# so that Wine draws their frames and hides them without waiting for a
# window manager. The 32-bit Wine does not find Debian's copy of Wine's own
# fonts ("MS Sans Serif", and Marlett for the caption buttons), so the
# prefix gets them in its Fonts folder, where Windows keeps them too.
prepare_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
  fi
  cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# A prefix whose every program runs in one Wine desktop of the display's
# size: Wine draws the real frames and caption there, and programs of the
# prefix (the probe among them) see each other's windows.
prepare_wine_desktop_prefix() {
  prepare_wine_prefix "$1"
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d ledcalc /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v ledcalc /d 1024x768 /f >/dev/null 2>&1
}

# The X window of that desktop, once it is there.
wine_desktop_window() { xdotool search --sync --name 'Wine desktop' | head -n 1; }

stop_wine_and_display() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  stop_virtual_display
}
