# shellcheck shell=bash
# What every script of the project has in common, sourced first by each, by its path from the
# script's own folder, which is how shellcheck finds it too (.shellcheckrc):
#   . "$(dirname "$0")/libscript.sh"
# It starts the script again under bash when sh runs it, sets -euo pipefail, and answers -h or
# --help, as the first argument, with the script's header: its comment lines from the second
# down to the first line that is not a comment. Then the script has:
#   $checkout                         the checkout's top folder
#   refuse MESSAGE                    an argument refused: says why, and ends with status 2
#   takes LEAST MOST ARGUMENT...      refuses an option, and fewer or more arguments
#   set_up GROUP...                   scripts/setup.sh; then, as root in a user's checkout, the
#                                     rest as that user
#   make_scratch                      a scratch folder, $scratch, removed when the script ends
#   at_exit FUNCTION                  runs it when the script ends, however it ends
#   fail MESSAGE, skip REASON         how a script gives up: status 1, or 77 for skipped
#   wait_for SECONDS WHAT COMMAND...  every wait is bounded; ended PID: that process is gone
#   fault MESSAGE                     a check that failed: says so, and the script goes on
#   check_equal WHAT GOT EXPECTED     a fault unless GOT is EXPECTED
#   conclude                          ends the script: status 1 after a fault, else 0
if [ -z "${BASH_VERSION:-}" ]; then exec bash "$0" "$@"; fi # started by sh: bash, as written for
set -euo pipefail

checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
script_path=$(realpath "$0")
script_name=${script_path#"$checkout"/} # as in the messages: scripts/setup.sh
script_arguments=("$@")

case ${1:-} in
-h | --help)
    awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"
    exit 0
    ;;
esac

refuse() {
    echo "$script_name: $* (see $0 --help)" >&2
    exit 2
}

# takes LEAST MOST ARGUMENT...: refuses an argument that starts with "-", as an option the
# script does not know, and fewer than LEAST or more than MOST arguments.
takes() {
    local least=$1 most=$2 argument
    shift 2
    for argument; do
        [[ $argument != -* ]] || refuse "unknown option '$argument'"
    done
    if (($# < least || $# > most)); then
        ((most > 0)) || refuse "takes no arguments, not '$*'"
        local count="$least to $most"
        ((least > 0)) || count="at most $most"
        ((least < most)) || count=$most
        refuse "takes $count argument$( ((most == 1)) || echo s), not $#${*:+: '$*'}"
    fi
}

# The functions that at_exit named, the last named first, run when the script ends: at its end,
# at an exit or a failure, or when a signal ends it. Their own failures are ignored.
exit_functions=()
at_exit() {
    exit_functions=("$1" "${exit_functions[@]}")
}
end_script() {
    local status=$?
    trap - EXIT INT TERM HUP
    for function in "${exit_functions[@]}"; do
        "$function" || true
    done
    exit "$status"
}
trap end_script EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

# Ends the script with status 77, which CTest counts as skipped. The reason goes to standard
# output on a line of its own, which CTest's summary repeats (tests/skip_reasons.cmake).
skip() {
    echo "skipped: $script_name: $*"
    exit 77
}

# A scratch folder, $scratch, named after the script; it and all it holds are removed when the
# script ends.
scratch=
make_scratch() {
    local name=${script_name%.sh}
    scratch=$(mktemp -d --tmpdir "facteurs-${name//\//-}.XXXXXX")
    at_exit remove_scratch
}
remove_scratch() {
    rm -rf "$scratch"
}

# set_up GROUP...: installs what those groups of scripts/setup.sh need. Root in a checkout that
# a user owns (the user ran the script with sudo, or as root at set-up's bidding) goes on as
# that user, the script started again: whatever it builds stays the user's, for their next run.
set_up() {
    "$checkout/scripts/setup.sh" "$@"
    local owner
    owner=$(stat -c %u "$checkout")
    if [[ $(id -u) -eq 0 && $owner -ne 0 ]]; then
        local user
        user=$(id -nu "$owner") || fail "the checkout's owner, user $owner, has no name here"
        echo "$script_name: the packages are installed; going on as $user, who owns $checkout"
        exec runuser -u "$user" -- "$script_path" "${script_arguments[@]}"
    fi
}

# Runs COMMAND every 50 ms until it succeeds, for at most SECONDS; past that, says that WHAT did
# not happen in time and returns 1. Timed by the seconds since boot, which a change of the clock
# does not move, as it moves bash's SECONDS.
wait_for() {
    local seconds=$1 what=$2 now
    shift 2
    read -r now _ </proc/uptime # in seconds and hundredths
    local deadline=$((10#${now/./} + seconds * 100))
    until "$@"; do
        read -r now _ </proc/uptime
        if ((10#${now/./} >= deadline)); then
            echo "$script_name: $what: not within $seconds s" >&2
            return 1
        fi
        sleep 0.05
    done
}

ended() {
    ! kill -0 "$1" 2>/dev/null
}

# The first two processors that this script may run on, as taskset -c takes them ("4,5"; "4,4"
# where it has one): where a benchmark measures, so that a busy machine's other work disturbs
# it less.
first_two_processors() {
    local ranges range processors=()
    IFS=, read -ra ranges <<<"$(taskset -pc $$ | sed 's/.*: //')"
    for range in "${ranges[@]}"; do
        mapfile -t -O "${#processors[@]}" processors < <(seq "${range%-*}" "${range#*-}")
    done
    echo "${processors[0]},${processors[1]:-${processors[0]}}"
}

# mmdebstrap's options for a pristine Debian of SUITE, one a line. A mirror that no longer follows
# the archive serves a suite's Release past its Valid-Until, which apt refuses: apt is then told
# not to check it, for that system alone, and the script says so.
mmdebstrap_options() {
    local release until
    release=$(mktemp)
    if /usr/lib/apt/apt-helper download-file "http://deb.debian.org/debian/dists/$1/InRelease" \
        "$release" >/dev/null 2>&1; then
        until=$(sed -n 's/^Valid-Until: //p' "$release")
        if [[ -n $until ]] && (($(date -d "$until" +%s) < $(date +%s))); then
            echo "$script_name: Debian $1's Release at this mirror expired on $until: apt checks" \
                "no expiry for it in the system made here" >&2
            echo '--aptopt=Acquire::Check-Valid-Until "false"'
        fi
    fi
    rm -f "$release"
}

faults=0
fault() {
    echo "$script_name: $*" >&2
    faults=$((faults + 1))
}

check_equal() {
    [[ $2 == "$3" ]] || fault "$1: '$2', where '$3' was expected"
}

conclude() {
    exit $((faults > 0))
}
