#!/usr/bin/env bash
# Usage: scripts/type_into_window.sh WINDOW TEXT
# Types TEXT into the number box of facteurs' window WINDOW (an X window id, as xdotool search
# gives it), as a person does: the window activated, the box's text selected and typed over
# key by key; then prints the results box, read back through the clipboard, and fails if its
# top line is not TEXT's. On the X server of DISPLAY, with xdotool and xclip.
. "$(dirname "$0")/libscript.sh"
takes 2 2 "$@"
window=$1 text=$2

timeout 10 xdotool windowactivate --sync "$window"
# Keys go where the keyboard's focus is: to the window only once the X server says so, which
# on a slow or emulated machine can come well after the window manager has activated it.
focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }
wait_for 30 "the window $window did not get the keyboard" focused
xdotool key ctrl+a
xdotool type --delay 80 "$text"
# The results box, whole, onto the clipboard: Tab goes to it, and its caret stays put.
copied() {
    xdotool key Tab ctrl+a ctrl+c shift+Tab
    xclip -o -selection clipboard 2>/dev/null | head -n 1 | grep -q "^$text => "
}
begins=true
wait_for 20 "the results box did not begin with '$text => '" copied || begins=false
xclip -o -selection clipboard
echo
$begins
