#!/usr/bin/env bash
# Usage: scripts/screen_reader.sh [LANGUAGE...]
# Runs the real window under the Orca screen reader, on an X server of its own (see
# on_x_server.sh), types into it with xdotool as a person would, and prints what Orca said at
# each step: start-up, a digit typed, a refused number, the next change that succeeds, and a
# held BackSpace. Orca's debug file logs every "SPEECH OUTPUT", with or without a speech
# synthesiser to hear it. The session runs twice, with Orca in English and in French, or in the
# languages given, en or fr: scripts/screen_reader.sh fr. KEEP_ORCA_LOG=1 keeps Orca's whole
# log, and says where.
#
# Orca allows one Orca a user, found by process name: it would refuse to start beside the
# user's own screen reader, and its --replace would kill that one. So each session's Orca runs
# in a process namespace of its own, where it sees no other, with a home, a run-time folder and
# so a speech server of its own; where no namespace can be made, the script refuses to run
# beside another Orca of the user.
. "$(dirname "$0")/libscript.sh"
. "$(dirname "$0")/libdesktop.sh"
cd "$checkout"
if [[ ${1:-} != --on-x-server ]]; then
    for language; do
        [[ $language == en || $language == fr ]] ||
            refuse "unknown language '$language'; the languages are en and fr"
    done
    set_up run test screen-reader
    scripts/build.sh build >/dev/null
    own=()
    for namespace in "unshare --pid --fork --mount-proc" \
        "unshare --user --map-root-user --pid --fork --mount-proc"; do
        read -ra command <<<"$namespace"
        if "${command[@]}" true 2>/dev/null; then
            own=("${command[@]}")
            break
        fi
    done
    if ((${#own[@]} == 0)) && pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "screen_reader.sh: another Orca of yours is running, and no process namespace" \
            "can be made to keep them apart; not starting one" >&2
        exit 1
    fi
    languages=("$@")
    ((${#languages[@]} > 0)) || languages=(en fr)
    for language in "${languages[@]}"; do
        echo "=== Orca in $language"
        "${own[@]}" scripts/on_x_server.sh "$script_path" --on-x-server "$language"
    done
    exit 0
fi

# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. build/build_facts.sh
make_session
log=$scratch/orca.log
if [[ -n ${KEEP_ORCA_LOG:-} ]]; then
    log=$(mktemp --tmpdir facteurs-orca.XXXXXX.log)
    echo "(Orca's log: $log)"
fi
make_runtime_dir
export HOME=$scratch/home
mkdir -p "$HOME"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge
# A voice that speaks into no sound card, so that the speech server answers Orca as on a
# desktop: with no audio at all, it never says it is done, and Orca waits on it for ever.
mkdir -p "$HOME/.config"
cp -r /etc/speech-dispatcher "$HOME/.config/"
echo 'AudioOutputMethod "alsa"' >>"$HOME/.config/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
if [[ $2 == fr ]]; then
    # Orca's own words in French; the locale made here when the system has not generated it.
    if ! locale -a | grep -qix 'fr_FR.utf-\?8'; then
        export LOCPATH=$scratch/locales
        mkdir -p "$LOCPATH"
        localedef -i fr_FR -f UTF-8 "$LOCPATH/fr_FR.UTF-8"
    fi
    export LANG=fr_FR.UTF-8 LANGUAGE=fr
else
    export LANG=C.UTF-8 LANGUAGE=en
fi

orca --user-prefs "$scratch/prefs" --debug-file "$log" >"$scratch/orca.out" 2>&1 &
orca=$!
sleep 5

# Each step is stamped with the time it starts, as Orca stamps each line it logs; the log is
# read once Orca has ended and written it all out.
step() {
    echo "$(date +%H:%M:%S.%6N) $1" >>"$scratch/steps"
}

step "start-up"
"$FACTEURS_PROGRAM" >"$scratch/facteurs.log" 2>&1 &
shown() { window=$(xdotool search --name "$FACTEURS_CAPTION" | head -1) && [[ -n $window ]]; }
wait_for 20 "the window did not show" shown || exit 1
timeout 10 xdotool windowactivate --sync "$window"
sleep 3

step "typing 7 after 15"
xdotool key End 7
sleep 3

step "typing 2147483648 over it"
xdotool key ctrl+a
xdotool type --delay 60 2147483648
sleep 3

step "Backspace, the next change that succeeds"
xdotool key BackSpace
sleep 3

held="360 $(printf 'x%.0s' {1..56})"
step "a 60-character text pasted over it"
printf %s "$held" | xclip -selection clipboard
xdotool key ctrl+a ctrl+v
sleep 3

step "BackSpace held over it, repeating every 30 ms"
mapfile -t backspaces < <(printf 'BackSpace\n%.0s' {1..60})
xdotool key --delay 30 "${backspaces[@]}"
sleep 6

kill -TERM "$orca"
if ! wait_for 5 "Orca did not end" ended "$orca" 2>/dev/null; then
    # Seen with Debian 12's speech-dispatcher 0.11.4 after a flood of key echoes: its speaking
    # thread waits for ever on the voice module, which waits for input, and Orca on it.
    echo "(Orca did not end when asked, killed: its speech server hung; what it said is below)"
    kill -KILL "$orca"
fi
wait "$orca" || true
{ grep -c DELUGE "$log" || true; } | sed 's/^/(Orca found itself deluged /; s/$/ times)/'
awk 'NR == FNR { time[NR] = $1; sub(/^[^ ]* /, ""); title[NR] = $0; steps = NR; next }
     /SPEECH OUTPUT/ {
         while (current < steps && $1 >= time[current + 1])
             print "== " title[++current]
         if (current > 0) { sub(/^.*SPEECH OUTPUT: /, ""); sub(/ ?\{.established.*$/, ""); print }
     }
     END { while (current < steps) print "== " title[++current] }' "$scratch/steps" "$log"
