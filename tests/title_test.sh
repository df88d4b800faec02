#!/usr/bin/env bash
# Usage: title_test.sh BUILD_FACTS
# The window's title reads right in any locale, as X tools read it: xdotool looks for it by its
# legacy name, WM_NAME, which Xlib writes in the characters of the program's locale. The program
# runs under C, C.UTF-8, and French and German UTF-8 locales, generated on this system or not
# (a newcomer's LANG often names one that is not), and its window must be found by its accented
# title, the caption of build_facts.sh; and it starts without a word on the standard error,
# where Qt 6.8 would say in four lines that the locale is not UTF-8. Run it on an X server
# (scripts/on_x_server.sh).
. "$(dirname "$0")/../scripts/libscript.sh"
takes 1 1 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
program=$FACTEURS_PROGRAM title=$FACTEURS_CAPTION
make_scratch
# xdotool reads the title into UTF-8, and matches it so.
export LC_ALL=C.UTF-8

# The window of that process with that title, if it has one.
window_of() {
    local window
    window=$(xdotool search --all --pid "$1" --name "$title" 2>/dev/null | head -n 1)
    [[ -n $window ]] && echo "$window"
}

for locale in C C.UTF-8 fr_FR.UTF-8 de_DE.UTF-8; do
    generated=generated
    locale -a | grep -qix "${locale/UTF-8/utf-\\?8}" || generated="not generated"
    LC_ALL=$locale LANG=$locale QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/said" &
    pid=$!
    if wait_for 10 "under $locale ($generated), no window titled '$title'" \
        window_of "$pid" >/dev/null; then
        echo "under $locale ($generated): the window is found by its title"
        wmctrl -i -c "$(window_of "$pid")"
    else
        window=$(wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1 }')
        fault "its WM_NAME: $(xprop -id "$window" WM_NAME)"
        kill "$pid"
    fi
    wait_for 5 "the program did not end" ended "$pid" || { fault "killed" && kill -KILL "$pid"; }
    wait "$pid" 2>/dev/null || true
    if [[ -s $scratch/said ]]; then
        fault "under $locale ($generated), on the standard error:"
        cat "$scratch/said" >&2
    fi
done
conclude
