#!/usr/bin/env bash
# Usage: giant_paste.sh BUILD_FACTS [RUNS]
# A paste of 50 MB into the build's program on an X server (scripts/on_x_server.sh), as a person
# makes it: the clipboard filled by xclip, Ctrl+A then Ctrl+V typed with xdotool. Measured: the
# time from the keys to the program's answer, and its resident memory before, at its peak and
# after; beside it, the time xclip itself takes to read the same 50 MB from the clipboard, the
# least any paste costs. Each on the first two CPUs this may use, RUNS times (3 by default).
# The answer's moment: Ctrl+A, Ctrl+C typed after the paste take the clipboard from xclip, which
# then ends, once the program has handled every key before them.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 1 2 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
program=$FACTEURS_PROGRAM runs=${2:-3}
make_scratch
work=$scratch
cpus=$(first_two_processors)
# 50,000,000 bytes of French words in one paragraph, 48.6 million characters.
LC_ALL=C awk 'BEGIN { line = "Le nombre 360 se décompose en 2 ; 2 ; 2 ; 3 ; 5. "
    for (size = 0; size + length(line) <= 50000000; size += length(line)) printf "%s", line
    while (size++ < 50000000) printf "." }' >"$work/paste"
now() { date +%s%N; }
kilobytes() { awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"; }
window() { xdotool search --pid "$1" --name "$FACTEURS_CAPTION" 2>/dev/null | head -n 1; }
# shellcheck disable=SC2317,SC2329 # called through wait_for
shown() { [[ -n $(window "$1") ]]; }
# shellcheck disable=SC2317,SC2329 # called through wait_for
owns_the_clipboard() { xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; }
# shellcheck disable=SC2317,SC2329 # called through wait_for
has_the_keyboard() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

for run in $(seq "$runs"); do
    taskset -c "$cpus" xclip -quiet -selection clipboard -i "$work/paste" >/dev/null 2>&1 &
    owner=$!
    wait_for 10 "xclip did not take the clipboard" owns_the_clipboard || exit 1
    started=$(now)
    taskset -c "$cpus" xclip -o -selection clipboard >"$work/read"
    read=$((($(now) - started) / 1000000))
    [[ $(stat -c %s "$work/read") -eq 50000000 ]] || fail "xclip read $(stat -c %s "$work/read") bytes"

    taskset -c "$cpus" "$program" 2>/dev/null &
    pid=$!
    wait_for 10 "the window did not show" shown "$pid" || exit 1
    shown_window=$(window "$pid")
    xdotool windowactivate --sync "$shown_window"
    wait_for 10 "the window did not get the keyboard" has_the_keyboard "$shown_window" || exit 1
    before=$(kilobytes "$pid" VmRSS)
    started=$(now)
    xdotool key ctrl+a ctrl+v ctrl+a ctrl+c
    wait_for 30 "the program did not answer the paste" ended "$owner" || exit 1
    answered=$((($(now) - started) / 1000000))
    sleep 2 # what the program gives back, it has
    after=$(kilobytes "$pid" VmRSS) peak=$(kilobytes "$pid" VmHWM)
    kept=$(xclip -o -selection clipboard | wc -m)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "run $run: answered in $answered ms (xclip -o read it in $read ms);" \
        "resident $((before / 1024)) MB before, $((peak / 1024)) MB at the peak," \
        "$((after / 1024)) MB 2 s after; the box kept $kept characters"
done
