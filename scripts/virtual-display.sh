# Sourced by the scripts that need an X display of their own.
# start_virtual_display [DPI [SIZE]] starts Xvfb (96 dpi, 1024x768 unless
# given) on the first free display number from 90 up and exports DISPLAY;
# stop_virtual_display stops it (callers trap it).
start_virtual_display() {
  local dpi=${1:-96} size=${2:-1024x768}
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  # -noreset: otherwise the server resets whenever its last client leaves,
  # which costs every start of the program.
  Xvfb ":$number" -screen 0 "${size}x24" -dpi "$dpi" -noreset -nolisten tcp >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

# Safe to call twice (a script's own stop, then its EXIT trap).
stop_virtual_display() {
  if [ -n "${VIRTUAL_DISPLAY_PID:-}" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    VIRTUAL_DISPLAY_PID=
  fi
}
