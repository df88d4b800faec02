#!/usr/bin/env bash
# Usage: scripts/setup.sh GROUP...
#        scripts/setup.sh --undo
# Installs, on Debian, the packages that the named groups need and that are not there yet; when
# everything is there it does nothing and says nothing. What building and testing need is the
# source package's own list, which Debian's tools read: debian/control's Build-Depends, with
# build-essential as Debian means it (apt-get build-dep), and what the tests on a desktop need,
# in debian/tests/control. The other groups, for the commands around them, are short lists here:
#   build          the Debian package, without its tests        scripts/package.sh
#   run            building and opening the window              ./run.sh,
#                  (the build, and what the package depends on) scripts/install_user.sh
#   test           every test: headless, on an X server and on  ./test.sh
#                  a Wayland compositor, the code's style
#   source         the source package, out of git's tree        scripts/source_package.sh
#   fuzz           libFuzzer and the sanitizers' run-time       tests/fuzz/run.sh
#   bench          the comparisons of bench/run.sh
#   buildd         the package built as Debian's build daemons  scripts/buildd.sh
#                  build it, and checked
#   reproducible   two builds of it, compared                   scripts/reproducible_check.sh
#   architectures  the other architectures, under qemu          scripts/release_architectures.sh
#   pristine       a pristine Debian, made by mmdebstrap        scripts/on_pristine_debian.sh
#   screen-reader  Orca and a speech server                     scripts/screen_reader.sh
#   wayland-look   a compositor that leaves the title bar to    scripts/type_on_wayland.sh
#                  Qt, the clipboard and screenshots there
#   screenshot     the README's screenshot                      scripts/screenshot.sh
#   windows        Qt and the program built for Windows         scripts/windows.sh
# An entry "a|b" stands for the first of its packages that is installed or that the archive
# offers, so that one list serves releases whose package names differ; an entry "a|" is a
# package that set-up goes without where the archive has none.
# apt's own output goes to a log, shown only if apt fails. Without root, apt runs through sudo;
# where sudo cannot be had, set-up prints the command for root to run, and exits with status 1.
# Interrupted while dpkg is at work, it says how to finish what dpkg started.
# The first time it installs anything, set-up records the packages the system holds; each time,
# the packages it installed, in /var/lib/facteurs/:
#   --undo  purges the packages that set-up installed, and only those, but for any that a package
#           installed since by someone else needs, which it names; then says whether the system
#           holds the packages it held before set-up
. "$(dirname "$0")/libscript.sh"

# Entries that stand for the source package's lists: "@build-dep[:PROFILES]", what apt-get
# build-dep installs for debian/control, with those build profiles; "@depends", what the binary
# package depends on; "@autopkgtest", what debian/tests/control's tests need beyond those.
# shellcheck disable=SC2034 # each group is read by its name, below
{
build=("@build-dep:nocheck")
run=("@build-dep:nocheck" "@depends")
test=("@build-dep:pkg.facteurs.checkout" "@autopkgtest")
source=(git dpkg-dev)
fuzz=(
    clang libclang-rt-dev                 # libFuzzer and the sanitizers' run-time
    llvm                                  #   and llvm-symbolizer, for their stack traces
)
bench=(
    "@build-dep:pkg.facteurs.checkout" "@autopkgtest" # the benchmarks' build and desktops
    qt6-gtk-platformtheme                 # Qt's GTK3 theme, which GNOME's session loads
)
buildd=(
    git dpkg-dev                          # the source package
    sbuild mmdebstrap uidmap              # the build in a pristine Debian, as an ordinary user
    autopkgtest                           #   then the installed package's tests
    blhc                                  #   and the hardening flags in its log
    binutils                              #   and its program read back
)
reproducible=(
    "@build-dep"                          # the build, with its tests
    reprotest faketime locales-all        # two builds under varied conditions, compared
    diffoscope-minimal                    #   and how they differ, if they do
)
architectures=(
    qemu-user-static binfmt-support       # another architecture's programs, run under qemu
    arch-test                             #   which mmdebstrap checks first
)
pristine=(
    mmdebstrap git                        # a minimal Debian, a clone in it
)
screen_reader=(
    orca speech-dispatcher xdotool xclip  # a screen reader, its speech server, a typist, the clipboard
    speech-dispatcher-espeak-ng           #   and a voice
    locales                               # Orca in French
)
wayland_look=(
    weston                                # draws no title bars: Qt draws its own
    wl-clipboard grim                     # the clipboard and screenshots on Wayland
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
groups="build run test source fuzz bench buildd reproducible architectures pristine screen-reader"
groups+=" wayland-look screenshot windows"

state=/var/lib/facteurs
before_setup=$state/packages-before-setup
record=$state/installed-by-setup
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

# The packages the system holds, one a line, sorted: every one that is there in any state
# (present), with its configuration alone left (configured_only), or installed (installed_list).
# A name as apt writes it: with its architecture where it is not this machine's, nor "all".
packages_in() {
    dpkg-query -W -f='${Package} ${Architecture} ${db:Status-Status}\n' |
        awk -v states="$1" -v native="$(dpkg --print-architecture)" '
            index(" " states " ", " " $3 " ") { print $1 ($2 == native || $2 == "all" ? "" : ":" $2) }' |
        sort
}
present() { packages_in "installed config-files half-installed unpacked half-configured triggers-awaited triggers-pending"; }
configured_only() { packages_in config-files; }
installed_list() { packages_in installed; }

# A dependency field of the paragraphs of a deb822 file whose first field matches FIRST (a
# regular expression), their lines joined, the paragraphs' fields separated by commas.
field() {
    awk -v first="$2" -v name="$3" 'BEGIN { start = 1 }
        /^#/ { next }
        /^[[:space:]]*$/ { start = 1; in_field = 0; next }
        start { wanted = ($0 ~ first); start = 0 }
        /^[^ \t]/ { in_field = wanted && index($0, name ":") == 1
                    if (in_field) { sub(/^[^:]*:/, ""); printf "%s,", $0 }
                    next }
        in_field { printf "%s", $0 }' "$1"
}

# The relations of a field, as apt-get satisfy takes them, without those that stand for the
# source (@builddeps@, @, the package itself) or that dpkg fills in (${...}).
relations() {
    tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' |
        grep -v -e '^$' -e '^@' -e '^\$' -e '^facteurs$' | sort -u | paste -sd, | sed 's/,/, /g'
}

# For an entry, in "command", what apt-get is asked to install it: "install NAME", "build-dep
# [PROFILES]" (on the checkout), "satisfy RELATIONS"; nothing where it is installed. "stale" when
# apt knew a named entry under none of its names, its lists being missing or old.
command_for() {
    local choices package
    command=
    case $1 in
    @build-dep) command="build-dep" ;;
    @build-dep:*) command="build-dep ${1#*:}" ;;
    @depends) command="satisfy $(field "$checkout/debian/control" '^Package:' Depends | relations)" ;;
    @autopkgtest)
        command="satisfy $(field "$checkout/debian/tests/control" '^(Tests|Test-Command):' Depends |
            relations)"
        ;;
    *)
        IFS='|' read -ra choices <<<"$1"
        for package in "${choices[@]}"; do
            installed "$package" && return
            offered "$package" && command="install $package" && return
        done
        stale=true
        [[ $1 == *'|' ]] || command="install ${choices[0]}" # apt then says that it has none
        ;;
    esac
}

# apt-get's arguments for such a command, in "words".
words_for() {
    case $1 in
    satisfy*) words=(satisfy "${1#satisfy }") ;;
    build-dep) words=(build-dep "$checkout") ;;
    build-dep*) words=(build-dep -P "${1#build-dep }" "$checkout") ;;
    *) read -ra words <<<"$1" ;;
    esac
}

# Whether what a build-dep or satisfy command asks for is installed, as dpkg-checkbuilddeps tells
# at once where dpkg-dev is there: build-essential comes with a build-dep.
satisfied() {
    command -v dpkg-checkbuilddeps >/dev/null || return 1
    case $1 in
    build-dep) dpkg-checkbuilddeps "$checkout/debian/control" ;;
    build-dep*) dpkg-checkbuilddeps -P "${1#build-dep }" "$checkout/debian/control" ;;
    satisfy*) dpkg-checkbuilddeps -d "${1#satisfy }" /dev/null ;;
    *) false ;;
    esac >/dev/null 2>&1
}

# The commands with something to install, in "missing", as dpkg or apt tells without root.
find_missing() {
    missing=() stale=false
    local entry command words simulated
    for entry in "${wanted[@]}"; do
        command_for "$entry"
        [[ -n $command && " ${missing[*]} " != *" $command "* ]] || continue
        satisfied "$command" && continue
        words_for "$command"
        if [[ $command == install* ]]; then
            missing+=("$command")
        elif ! simulated=$(apt-get -s --no-install-recommends "${words[@]}" 2>&1); then
            # apt cannot tell, its lists being missing or old: they are read afresh first.
            stale=true
            missing+=("$command")
        elif grep -q '^Inst ' <<<"$simulated"; then
            missing+=("$command")
        fi
    done
}

make_scratch
log=$scratch/apt.log

# Root, through sudo when set-up is not root already; else the command to hand to root.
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
    echo "then run your command again, as yourself." >&2
    exit 1
}

apt() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "$1" -o DPkg::Lock::Timeout=600 \
        "${@:2}" >>"$log" 2>&1 || {
        cat "$log" >&2
        echo "setup.sh: '$*' failed; its output is above" >&2
        exit 1
    }
}

# Interrupted, apt and dpkg, in the same process group, are interrupted too; dpkg stops once the
# maintainer script it runs has ended. What it left half done, its database then says.
interrupted() {
    trap '' INT TERM HUP
    echo >&2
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

# A few names, and how many more: a summary for a person, not a list.
some() {
    local count=$# shown=("${@:1:6}")
    printf '%s' "${shown[*]}"
    ((count <= 6)) || printf ' and %d more' $((count - 6))
}

# What --undo purges: the packages that set-up installed and that the system still holds, but
# for those that a package that someone else installed since needs. apt reckons which on a copy
# of its marks, in which set-up's packages are marked as installed automatically and every other
# one as asked for, and in which nothing counts that is only recommended or suggested: apt itself
# suggests dpkg-dev, which would keep the compiler.
undo() {
    local ours=() others=() purging=() kept=()
    mapfile -t ours < <(comm -12 <(sort -u "$record" 2>/dev/null) <(present))
    if ((${#ours[@]} == 0)); then
        echo "setup.sh: no package that set-up installed is here (its record: $record)"
        return
    fi
    cp /var/lib/apt/extended_states "$scratch/marks" 2>/dev/null || touch "$scratch/marks"
    local marks=(-o Dir::State::extended_states="$scratch/marks")
    mapfile -t others < <(comm -23 <(installed_list) <(printf '%s\n' "${ours[@]}"))
    apt-mark "${marks[@]}" manual "${others[@]}" >/dev/null
    comm -12 <(installed_list) <(printf '%s\n' "${ours[@]}") |
        xargs -r apt-mark "${marks[@]}" auto >/dev/null
    mapfile -t purging < <({
        apt-get -s "${marks[@]}" -o APT::AutoRemove::RecommendsImportant=false \
            -o APT::AutoRemove::SuggestsImportant=false autoremove | awk '$1 == "Remv" { print $2 }'
        comm -12 <(configured_only) <(printf '%s\n' "${ours[@]}") # removed, not purged
    } | sort -u)
    mapfile -t kept < <(comm -23 <(printf '%s\n' "${ours[@]}") <(printf '%s\n' "${purging[@]}"))
    # apt never removes automatically what Debian protects (systemd, which sway brings, say): such
    # a package goes too where nothing that stays needs it.
    local package needed_by going=true
    declare -A needs=()
    while $going; do
        going=false
        for package in "${kept[@]}"; do
            [[ " ${purging[*]} " != *" $package "* ]] || continue
            needed_by=$(apt-cache rdepends --installed --no-recommends --no-suggests --no-conflicts \
                --no-breaks --no-replaces --no-enhances "$package" |
                awk 'NR > 2 { sub(/^ *\|?/, ""); print }' | sort -u |
                comm -23 - <(printf '%s\n' "${purging[@]}") | paste -sd' ')
            needs[$package]=$needed_by
            if [[ -z $needed_by ]]; then
                mapfile -t purging < <(printf '%s\n' "${purging[@]}" "$package" | sort)
                going=true
            fi
        done
    done
    mapfile -t kept < <(comm -23 <(printf '%s\n' "${ours[@]}") <(printf '%s\n' "${purging[@]}"))
    echo "Purging the ${#purging[@]} packages that set-up installed: $(some "${purging[@]}")"
    become_root
    # --allow-remove-essential for the protected ones, which set-up installed all the same.
    ((${#purging[@]} == 0)) || apt apt-get purge -y --allow-remove-essential "${purging[@]}"
    if ((${#kept[@]} > 0)); then
        # Named by the packages, installed since by someone else, that need them.
        local needers=()
        mapfile -t needers < <(for package in "${kept[@]}"; do tr ' ' '\n' <<<"${needs[$package]}"; done |
            sort -u | comm -12 - <(printf '%s\n' "${others[@]}"))
        echo "Kept ${#kept[@]} packages that set-up installed, which packages installed since need" \
            "(${needers[*]:-other packages}): $(some "${kept[@]}")"
        printf '%s\n' "${kept[@]}" | "${as_root[@]}" tee "$record" >/dev/null
    else
        "${as_root[@]}" rm -f "$record"
    fi
    if [[ -f $before_setup ]]; then
        local added=() gone=()
        mapfile -t added < <(comm -13 "$before_setup" <(present))
        mapfile -t gone < <(comm -23 "$before_setup" <(present))
        if ((${#added[@]} + ${#gone[@]} == 0)); then
            echo "The system holds the $(wc -l <"$before_setup") packages it held before set-up."
        else
            echo "Since set-up first ran, ${#added[@]} packages have come that it did not install" \
                "or could not remove${added:+ ($(some "${added[@]}"))}, and ${#gone[@]} have" \
                "gone${gone:+ ($(some "${gone[@]}"))}."
        fi
    fi
}
if $undo; then
    undo
    exit 0
fi

find_missing
((${#missing[@]} == 0)) && exit 0
echo "Installing the Debian packages that '$*' needs, with what they depend on"
become_root
updated=false
if $stale; then
    # apt's lists are missing or old: read them afresh, then ask again.
    apt apt-get update
    updated=true
    find_missing
    ((${#missing[@]} == 0)) && exit 0
fi
$updated || apt apt-get update
"${as_root[@]}" mkdir -p "$state"
[[ -f $before_setup ]] || present | "${as_root[@]}" tee "$before_setup" >/dev/null
present >"$scratch/before"
# Recorded however set-up ends, interrupted or not: what it installed is for --undo to purge.
record_installed() {
    comm -13 "$scratch/before" <(present) | "${as_root[@]}" tee -a "$record" >/dev/null
}
at_exit record_installed
for command in "${missing[@]}"; do
    words_for "$command"
    apt apt-get -y --no-install-recommends "${words[@]}"
done
echo "Installed $(comm -13 "$scratch/before" <(present) | wc -l) packages."
