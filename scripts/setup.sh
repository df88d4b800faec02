#!/usr/bin/env bash
# Usage: scripts/setup.sh GROUP...
#        scripts/setup.sh --undo
# Installs, on Debian, the packages that the named groups need and that are not there yet; when
# everything is there it does nothing and says nothing. The one list of the packages the
# project uses, in groups, each for the commands that use it:
#   build          building the program alone               scripts/package.sh
#   run            building and opening the window          ./run.sh, scripts/install_user.sh
#   test           every test: headless, on an X server     ./test.sh
#                  and on a Wayland compositor
#   fuzz           libFuzzer and the sanitizers' run-time   tests/fuzz/run.sh
#   package        the Debian package, and its source       scripts/package.sh,
#                                                           scripts/source_package.sh
#   package-check  its check: lintian, blhc, autopkgtest    scripts/check_package.sh,
#                                                           scripts/pristine_build.sh
#   reproducible   two builds of it compared                scripts/reproducible_check.sh
#   foreign        another architecture's Debian, under     scripts/on_pristine_debian.sh --arch
#                  qemu
#   bench          the comparisons of bench/run.sh
#   screen-reader  Orca and a speech server                 scripts/screen_reader.sh
#   pristine       a Debian made with debootstrap           scripts/pristine_install.sh,
#                                                           scripts/on_pristine_debian.sh
#   wayland-look   a compositor that leaves the title bar   scripts/type_on_wayland.sh
#                  to Qt
#   screenshot     the README's screenshot                  scripts/screenshot.sh
#   windows        Qt and the program built for Windows     scripts/windows.sh
# An entry "a|b" stands for the first of its packages that is installed or that the archive
# offers, so that one list serves releases whose package names differ; an entry "a|" is a
# package that set-up goes without where the archive has none.
# apt's own output goes to a log, shown only if apt fails. Without root, apt runs through sudo;
# where sudo cannot be had, set-up prints what root may run instead, set-up itself or apt-get,
# and exits with status 1. Interrupted, it stops apt at once, and dpkg as soon as dpkg can
# stop, and says what to do next. It records the packages it asked for in
# /var/lib/facteurs/installed-by-setup:
#   --undo  removes those, and what apt brought with them, but for what another installed
#           package still needs, recommends or suggests, which apt keeps; any other package
#           that apt could remove stays
. "$(dirname "$0")/libscript.sh"

# shellcheck disable=SC2034 # each group is read by its name, below
{
build=(
    cmake ninja-build g++                 # the build
    make                                  #   and GCC's link-time optimisation in parallel
    qt6-base-dev                          # Qt Widgets and QtTest, with their platform plugins
)
run=(
    "${build[@]}"
    fonts-dejavu-core fonts-dejavu-extra  # DejaVu Sans Condensed, the window's font
    qt6-translations-l10n                 # the toolkit's own texts in French
    "qt6-svg-plugins|libqt6svg6"          # the window's icon, an SVG: its own package from Qt 6.7
)
test=(
    libgtest-dev libbenchmark-dev         # the logic tests, and the benchmarks built beside them
    x11-apps                              #   and run briefly, those on an X server beside xcalc
    desktop-file-utils appstream          # validators of the desktop entry and the metainfo
    python3-gi                            #   and the entry loaded as GLib's desktops load it
    xvfb xauth openbox x11-utils          # window tests on an X server, with a window manager
    wmctrl                                #   that closes windows as asked
    dbus-daemon at-spi2-core              #   and the accessibility bus beside it
    dbus-x11                              #   and dbus-launch, to show that no bus is launched
    python3-pyatspi xdotool               # the program over AT-SPI, keys typed into it
    sway qt6-wayland                      # the same on a Wayland compositor, Qt's plugin for it
    wtype wl-clipboard grim               #   a typist, the clipboard and screenshots there
    adwaita-qt6                           # GNOME's Adwaita styles, whose focus frame is tested
    clang-format shellcheck               # the code's style
)
fuzz=(
    clang libclang-rt-dev                 # libFuzzer and the sanitizers' run-time
    llvm                                  #   and llvm-symbolizer, for their stack traces
)
package=(
    dpkg-dev debhelper                    # the source package, and the package built from it
    git                                   #   out of the tree that git tracks
)
package_check=(
    lintian                               # Debian's own check of a package
    blhc                                  #   and of the hardening flags in its build's log
    autopkgtest                           # the tests of the installed package
)
reproducible=(
    diffoscope-minimal                    # how two builds of the package differ, if they do
)
foreign=(
    qemu-user-static binfmt-support       # another architecture's programs, run under qemu
)
bench=(
    "hyperfine|"                          # timing against other factoring tools
    x11-apps                              # xcalc, the peer of the window's start-up
    qt6-gtk-platformtheme                 #   and Qt's GTK3 theme, which GNOME's session loads
    xclip                                 # a giant paste on an X server
)
screen_reader=(
    orca speech-dispatcher xdotool xclip  # a screen reader, its speech server, a typist, the clipboard
    speech-dispatcher-espeak-ng           #   and a voice
    locales                               # Orca in French
)
pristine=(
    debootstrap git xdotool xclip         # a minimal Debian, a clone in it, a typist, the clipboard
)
wayland_look=(
    weston                                # draws no title bars: Qt draws its own
)
screenshot=(
    imagemagick                           # import, which grabs a window
)
windows=(
    g++-mingw-w64-x86-64-posix            # the cross compiler, with POSIX threads as Qt needs
    dpkg-dev                              # apt-get source, for Debian's own Qt source
    perl                                  # Qt's build
    librsvg2-bin icoutils                 # the icon of the .exe, from the SVG, and its
                                          #   manifest read back
    python3-fonttools                     # the window's font, named alike for every Qt font
                                          #   database; the tests that read the .exe
    python3-pefile                        # the uninstaller's own properties, written into it
    googletest                            # GoogleTest's source, built for Windows
    wine wine64                           # the tests and the window under Wine
    fonts-wine                            #   with the fonts of what Windows draws itself: the
                                          #   installer's pages, message boxes
    xvfb xauth openbox x11-utils          #   on an X server of their own
    wmctrl xdotool                        #   whose windows they close, and type into
    dbus-daemon at-spi2-core
    nsis zip unzip                        # the installer and the portable zip, checked
)
}
groups="build run test fuzz package package-check reproducible foreign bench screen-reader"
groups+=" pristine wayland-look screenshot windows"

record=/var/lib/facteurs/installed-by-setup
undo=false
[[ $# != 1 || $1 != --undo ]] || { undo=true && shift; }
$undo || (($# > 0)) || refuse "takes the groups to install; they are: $groups"
wanted=()
for group in "$@"; do
    [[ " $groups " == *" $group "* ]] || refuse "unknown group '$group'; the groups are: $groups"
    declare -n entries=${group//-/_}
    wanted+=("${entries[@]}")
    unset -n entries
done

installed() {
    dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

offered() {
    apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -qv '(none)'
}

# The first alternative that is installed or offered, in the order given: a newer name that
# the archive offers wins over an older one that is installed but no longer does the job.
# Returns 1 when apt knows none of them.
choose() {
    for package in "$@"; do
        installed "$package" && choice= && return
        offered "$package" && choice=$package && return
    done
    return 1
}

# The packages wanted and not installed, in "missing"; "stale" when apt knew an entry under none
# of its names, its lists being missing or old: the entry's first name stands for it meanwhile.
find_missing() {
    missing=() stale=false
    local entry choices
    for entry in "${wanted[@]}"; do
        IFS='|' read -ra choices <<<"$entry"
        if ! choose "${choices[@]}"; then
            stale=true
            [[ $entry == *'|' ]] && continue
            choice=${choices[0]} # apt then says that it has none
        fi
        [[ -z $choice || " ${missing[*]} " == *" $choice "* ]] || missing+=("$choice")
    done
}

make_scratch
log=$scratch/apt.log

# Root, through sudo when set-up is not root already; else what to hand to root: set-up itself,
# which installs the packages and builds nothing, or, to install them, apt-get alone.
as_root=()
become_root() {
    [[ $(id -u) -eq 0 ]] && return
    local why
    if ! command -v sudo >/dev/null; then
        why="sudo is not installed"
    elif sudo -v 2>"$log"; then # sudo asks for the password on the terminal, if it needs it
        as_root=(sudo)
        return
    else
        why="sudo refused: $(tail -n 1 "$log" | sed "s/\.*$//")"
    fi
    echo "setup.sh: this takes root, and $why. Have root run set-up alone, which builds nothing:" >&2
    echo "    $script_path ${script_arguments[*]}" >&2
    if ! $undo; then
        echo "or apt alone, which leaves set-up no record of what it installed for --undo:" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "then run your command again, as yourself." >&2
    fi
    exit 1
}

# apt runs in the background, so that set-up acts on an interruption at once rather than once
# apt has ended; its signals as a command in the foreground has them.
apt_process=
apt() {
    "${as_root[@]}" env --default-signal=INT,QUIT DEBIAN_FRONTEND=noninteractive "$1" \
        -o DPkg::Lock::Timeout=600 "${@:2}" >>"$log" 2>&1 &
    apt_process=$!
    local status=0
    wait "$apt_process" || status=$?
    apt_process=
    if ((status != 0)); then
        cat "$log" >&2
        echo "setup.sh: '$*' failed; its output is above" >&2
        exit 1
    fi
}

# A Ctrl-C reaches apt at once, directly or through sudo; this passes on any other signal too,
# and to dpkg, until it stops: it does as soon as a maintainer script it runs has ended, as for
# a Ctrl-C typed at dpkg itself. What it left half done, its database then says: a package in a
# state other than installed or removed.
interrupted() {
    trap '' INT TERM HUP
    echo >&2
    if [[ -n $apt_process ]]; then
        kill -INT "$apt_process" 2>/dev/null || true # sudo passes it on to apt
        while kill -0 "$apt_process" 2>/dev/null; do
            for process in $(dpkg_processes); do
                if ((${#as_root[@]})); then sudo -n kill -INT "$process"; else kill -INT "$process"; fi
            done 2>/dev/null || true
            sleep 0.5
        done
        wait "$apt_process" || true
    fi
    if dpkg-query -W -f='${db:Status-Abbrev}\n' | awk '!/^.[inc] $/ { f = 1 } END { exit !f }'; then
        echo "setup.sh: interrupted while dpkg was at work. Run" \
            "'${as_root:+sudo }dpkg --configure -a' to finish what it had started, then this" \
            "command again." >&2
    else
        echo "setup.sh: interrupted; no package was left half installed. Run this command again" \
            "to go on." >&2
    fi
    exit 130
}
trap interrupted INT TERM HUP

# The dpkg processes under set-up's apt, by the parents that /proc gives.
dpkg_processes() {
    local stat line process parent
    for stat in /proc/[0-9]*/stat; do
        line=$(cat "$stat" 2>/dev/null) || continue
        [[ $line == *' (dpkg) '* ]] || continue
        process=${line%% *}
        parent=$process
        while ((parent > 1)); do
            line=$(cat "/proc/$parent/stat" 2>/dev/null) || break
            line=${line##*) }       # the state, then the parent's id
            parent=${line#* }
            parent=${parent%% *}
            ((parent == apt_process)) && echo "$process" && break
        done
    done
}

count_installed() { dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$'; }
# The packages that apt's autoremove would remove, with apt's options given.
removable() { apt-get -s "$@" autoremove | awk '$1 == "Remv" { print $2 }' | sort; }

# What --undo removes: the packages recorded that are still there, once marked as installed
# automatically, and what they alone kept, as apt reckons it on a copy of its marks beforehand:
# only those, not whatever else apt could remove.
undo() {
    local recorded=() named=() removing=() package
    [[ ! -f $record ]] || mapfile -t recorded <"$record"
    for package in "${recorded[@]}"; do
        if installed "$package"; then named+=("$package"); fi
    done
    if ((${#named[@]} == 0)); then
        echo "setup.sh: no package that set-up installed is installed (its record: $record)"
        return
    fi
    cp /var/lib/apt/extended_states "$scratch/marks" 2>/dev/null || touch "$scratch/marks"
    apt-mark -o Dir::State::extended_states="$scratch/marks" auto "${named[@]}" >/dev/null
    mapfile -t removing < <(comm -13 <(removable) \
        <(removable -o Dir::State::extended_states="$scratch/marks"))
    echo "Removing the ${#removing[@]} packages that set-up installed and what came with them," \
        "but for what other packages still need, recommend or suggest: ${removing[*]}"
    become_root
    local before
    before=$(count_installed)
    apt apt-mark auto "${named[@]}"
    ((${#removing[@]} == 0)) || apt apt-get remove -y "${removing[@]}"
    "${as_root[@]}" rm -f "$record"
    echo "Removed $((before - $(count_installed))) packages."
}
if $undo; then
    undo
    exit 0
fi

find_missing
((${#missing[@]} == 0)) && exit 0
echo "Installing the Debian packages that '${*}' needs: ${missing[*]}"
become_root
updated=false
if $stale; then
    # apt's lists are missing or old: read them afresh, then ask again.
    apt apt-get update
    updated=true
    find_missing
    ((${#missing[@]} == 0)) && exit 0
fi
before=$(count_installed)
$updated || apt apt-get update
"${as_root[@]}" mkdir -p "${record%/*}"
printf '%s\n' "${missing[@]}" | "${as_root[@]}" tee -a "$record" >/dev/null
apt apt-get install -y --no-install-recommends "${missing[@]}"
echo "Installed $(($(count_installed) - before)) packages, with what they depend on."
