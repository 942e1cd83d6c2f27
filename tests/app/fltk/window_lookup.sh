# Sourced by the process tests of the real window: finding the program's
# windows from outside, typing the example, reading a box, waiting for the
# end.

caption_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# The first visible window of the program with this caption, within
# STEPS × 50 ms (5 s unless given).
window_captioned() {
  for _ in $(seq "${2:-100}"); do
    for id in $(xdotool search --onlyvisible --class ledcalc 2>/dev/null); do
      [ "$(caption_of "$id")" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# The first visible window of the program, whatever its caption, within
# STEPS × 50 ms (5 s unless given).
first_window() {
  for _ in $(seq "${1:-100}"); do
    id=$(xdotool search --onlyvisible --class ledcalc 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits up to 5 s for the process to end and sets exit_code to its exit
# code, or to "running" (and stops it).
wait_for_exit() {
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      exit_code=$?
      return
    fi
    sleep 0.05
  done
  exit_code=running
  kill "$1"
}

# Types 220, 50 and 0.47 box by box from the focused box on and clicks
# «Расчёт» in the main window FORM.
type_example_and_press() {
  xdotool type --delay 20 "220"
  xdotool key Tab
  xdotool type --delay 20 "50"
  xdotool key Tab
  xdotool type --delay 20 "0.47"
  xdotool mousemove --window "$1" 325 275 click 1
}

# Reads a text box by selecting it all and copying it to the clipboard.
box_text() {
  xdotool mousemove --window "$1" "$2" "$3" click 1 key ctrl+a ctrl+c
  sleep 0.1
  xclip -o -selection clipboard 2>/dev/null
}
