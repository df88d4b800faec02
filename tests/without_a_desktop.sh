#!/usr/bin/env bash
# Usage: without_a_desktop.sh BUILD_FACTS
# Started where there is no display, on either platform and on Qt's own choice, with or without
# a runtime folder, the program says in French that it needs a graphical desktop, in one line
# and nothing else (none of the toolkit's), and ends with status 1, before Qt starts: no abort,
# no core dump. What it answers or refuses before Qt starts is answered all the same: --help
# and --version on the standard output with status 0; a platform it is not made for, an X11
# visual and a scale factor that Qt cannot use on the standard error, in French, with status 2.
. "$(dirname "$0")/../scripts/libscript.sh"
takes 1 1 "$@"
# shellcheck source=/dev/null # written by CMake from cmake/build_facts.sh.in
. "$1"
program=$FACTEURS_PROGRAM version=$FACTEURS_VERSION
make_scratch
mkdir "$scratch/runtime" # a runtime folder with no Wayland compositor in it
chmod 700 "$scratch/runtime"
no_desktop="facteurs : ce programme a besoin d'un bureau graphique (X11 ou Wayland) pour ouvrir sa fenêtre, et n'en trouve aucun."

see="Saisissez « facteurs --help » pour plus d'informations."

# expect STATUS OUT ERR [VARIABLE=VALUE...] -- [ARGUMENT...]: the program, run with those
# arguments in that environment, ends with STATUS, its standard output starts with the line OUT
# (empty: it writes nothing there), and its standard error is ERR, exactly.
expect() {
    local status=$1 out=$2 err=$3 environment=() got=0
    shift 3
    while [[ $1 != -- ]]; do environment+=("$1") && shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "${environment[@]}" timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || got=$?
    if ((got != status)) || [[ $(head -n 1 "$scratch/out") != "$out" ]] ||
        [[ -z $out && -s $scratch/out ]] || [[ $(cat "$scratch/err") != "$err" ]]; then
        fault "with ${environment[*]} facteurs $*: status $got, where $status was expected"
        echo "It wrote on the standard output:" >&2 && cat "$scratch/out" >&2
        echo "on the standard error:" >&2 && cat "$scratch/err" >&2
    fi
}

for platform in xcb wayland ""; do
    for runtime in "" "$scratch/runtime"; do
        setting=()
        [[ -z $platform ]] || setting+=("QT_QPA_PLATFORM=$platform")
        [[ -z $runtime ]] || setting+=("XDG_RUNTIME_DIR=$runtime")
        expect 1 "" "$no_desktop" "${setting[@]}" --
    done
done
expect 1 "" "$no_desktop" -- -platform wayland
expect 1 "" "$no_desktop" -- -platform xcb -style fusion -reverse

expect 0 "Utilisation : facteurs [OPTION]..." "" -- --help
expect 0 "Utilisation : facteurs [OPTION]..." "" QT_QPA_PLATFORM=wayland -- -h
expect 0 "facteurs $version" "" -- --version
[[ $(wc -l <"$scratch/out") -eq 1 ]] || fault "--version: more than one line"
expect 0 "facteurs $version" "" -- -platform xcb -v
# What neither the program nor Qt knows is refused once Qt has taken its own options, which
# takes a desktop.
expect 1 "" "$no_desktop" -- --inconnue 15
expect 2 "" "facteurs : option inconnue « --inconnue »"$'\n'"$see" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" -- -style fusion --inconnue
expect 2 "" "facteurs : argument inattendu « 15 » : le programme n'en prend aucun"$'\n'"$see" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" -- 15 -reverse
expect 2 "" "facteurs : l'option « -platform » demande la plateforme graphique « vnc », qui n'est pas de celles du programme : xcb, wayland, wayland-egl, windows, offscreen ou minimal"$'\n'"$see" -- -platform vnc
expect 2 "" "facteurs : QT_QPA_PLATFORM demande la plateforme graphique « linuxfb », qui n'est pas de celles du programme : xcb, wayland, wayland-egl, windows, offscreen ou minimal." QT_QPA_PLATFORM=linuxfb --
expect 2 "" "facteurs : option refusée « -visual » : un visuel que le serveur X n'a pas arrêterait Qt en pleine création de la fenêtre"$'\n'"$see" -- -visual 0

for factor in -1 0 nan 1e9 0.0001 100 1,5; do
    expect 2 "" "facteurs : QT_SCALE_FACTOR vaut « $factor », où Qt attend un facteur d'échelle de 0.1 à 10, écrit avec un point, comme 1.5." \
        "QT_SCALE_FACTOR=$factor" --
done
expect 1 "" "$no_desktop" QT_SCALE_FACTOR=1.5 --
expect 0 "Utilisation : facteurs [OPTION]..." "" QT_SCALE_FACTOR=-1 -- --help
conclude
