#!/usr/bin/env bash
# Usage: install_test.sh INSTALLER   (under Wine, with WINEPREFIX set)
# Installs facteurs silently with its installer, checks that it is in Program Files, in the
# Start menu and in the registry, uninstalls it silently, and checks that nothing of it is left
# in any of the three.
. "$(dirname "$0")/../../scripts/libscript.sh"
takes 1 1 "$@"
installer=$1
make_scratch
drive=$WINEPREFIX/drive_c

# Each line of a list, indented, after a word that says what it is.
show() { while IFS= read -r line; do [[ -z $line ]] || echo "  $1: $line"; done <<<"$2"; }
# The files and folders of the Windows drive named after the program.
files() { find "$drive" -iname '*facteurs*' | sed "s|^$drive/||" | sort; }
# The registry's keys and values that name the program: the machine's and the user's software.
registry() {
    local root
    for root in 'HKEY_LOCAL_MACHINE\Software' 'HKEY_CURRENT_USER\Software'; do
        rm -f "$scratch/export.reg"
        timeout 60 wine regedit /E "$(winepath -w "$scratch/export.reg")" "$root" >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r' | grep -i 'facteurs' || true
    done
}

before_files=$(files) before_registry=$(registry)
timeout 120 wine "$installer" /S
installed_files=$(comm -13 <(echo "$before_files") <(files))
installed_registry=$(comm -13 <(echo "$before_registry" | sort) <(registry | sort))
echo "Installed:"
show file "$installed_files"
show registry "$installed_registry"
for wanted in 'Program Files/Facteurs/facteurs.exe' 'Programs/Facteurs/Facteurs.lnk'; do
    [[ $installed_files == *"$wanted"* ]] ||
        { echo "install_test.sh: the installer put no $wanted" >&2 && exit 1; }
done
[[ $installed_registry == *'Uninstall\Facteurs]'* ]] ||
    { echo "install_test.sh: the installer registered no uninstaller" >&2 && exit 1; }

# The uninstaller copies itself out of the folder it removes and goes on from there: its end is
# waited for, a minute at most.
timeout 60 wine "C:\\Program Files\\Facteurs\\Uninstall.exe" /S
for ((second = 0; second < 60; ++second)); do
    left_files=$(comm -13 <(echo "$before_files") <(files))
    [[ -z $left_files ]] && break
    sleep 1
done
left_registry=$(comm -13 <(echo "$before_registry" | sort) <(registry | sort))
if [[ -n $left_files || -n $left_registry ]]; then
    echo "install_test.sh: left after uninstalling:" >&2
    show file "$left_files" >&2
    show registry "$left_registry" >&2
    exit 1
fi
echo "Uninstalled: nothing left in Program Files, the Start menu or the registry"
