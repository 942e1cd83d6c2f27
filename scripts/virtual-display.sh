# Sourced by the scripts that need an X display of their own:
# start_virtual_display starts Xvfb on a free display number, exports
# DISPLAY and stops the server when the calling script exits.
start_virtual_display() {
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  # -noreset: otherwise the server resets whenever its last client leaves,
  # which costs every start of the program; 96 dpi as on a usual desktop.
  Xvfb ":$number" -screen 0 1024x768x24 -dpi 96 -noreset -nolisten tcp >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$number" ] && return 0
    sleep 0.05
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}
