#!/usr/bin/env bash
# Usage: install_test.sh INSTALLER VERSION HOMEPAGE   (under Wine, with WINEPREFIX set)
# Installs facteurs silently, as Windows users do, once for the current user (/S) and once for
# all users (/S /AllUsers); checks where each put the program, its Start-menu entry and its
# uninstall entry, with the fields and types that Windows documents; then uninstalls it with
# the command that the entry gives Windows (QuietUninstallString), and checks that the Wine
# prefix is as it was before: every file and folder of its drive, and every registry key and
# value of the machine and the user, compared.
. "$(dirname "$0")/../../scripts/libscript.sh"
takes 3 3 "$@"
installer=$1 version=$2 homepage=$3
make_scratch

# The prefix as a list of lines, one for each file or folder of its drive (its kind, size and
# path) and one for each registry value (its key, then the value as regedit writes it). Wine
# itself writes a few things into the registry when a program starts or ends: those are
# named in what_wine_changes and left out. Among them, the display's driver (Control\Video),
# which Wine records once a program first opens its display, whichever program it is.
what_wine_changes='\\Software\\Wine\\|\\Volatile Environment\]|\\Explorer\\(MountPoints2|StuckRects|UserAssist)|\\Control\\Video\\\{'
snapshot() {
    local root
    (cd "$WINEPREFIX" && find drive_c -printf 'file %y %s %p\n' | LC_ALL=C sort)
    for root in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
        rm -f "$scratch/export.reg"
        timeout 60 wine regedit /E "$(winepath -w "$scratch/export.reg")" "$root" >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r' | awk '
            /^\[/ { key = $0; print "key " key; next }
            /^$/ || !key { next }
            { line = $0
              while (line ~ /\\$/ && (getline more) > 0) { sub(/^ +/, "", more); line = substr(line, 1, length(line) - 1) more }
              print "value " key " " line }'
    done | grep -Ev "$what_wine_changes" | LC_ALL=C sort
}
# What is in the prefix now that was not at $1, and what was and is no longer.
changes() { diff <(echo "$1") <(snapshot) | sed -n 's/^> /  added: /p; s/^< /  removed: /p' || true; }
# Whether the prefix is as it was at $before; what is left, in $left.
nothing_left() { left=$(changes "$before") && [[ -z $left ]]; }
# A registry value of the uninstall entry, as regedit writes it.
entry_value() { grep -F "value [$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Facteurs] \"$2\"=" <<<"$3" | cut -d= -f2- || true; }

# Once before: a Wine prefix writes some keys of its own on the first programs it runs.
snapshot >/dev/null
for mode in CurrentUser AllUsers; do
    before=$(snapshot)
    if [[ $mode == CurrentUser ]]; then
        timeout 120 wine "$installer" /S
        hive=HKEY_CURRENT_USER hive_elsewhere=HKEY_LOCAL_MACHINE
        folder="drive_c/users/$(id -un)/AppData/Local/Programs/Facteurs"
        menu="drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Facteurs.lnk"
        elsewhere="drive_c/Program Files/Facteurs"
    else
        timeout 120 wine "$installer" /S /AllUsers
        hive=HKEY_LOCAL_MACHINE hive_elsewhere=HKEY_CURRENT_USER
        folder="drive_c/Program Files/Facteurs"
        menu="drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Facteurs.lnk"
        elsewhere="drive_c/users/$(id -un)/AppData/Local/Programs/Facteurs"
    fi
    installed=$(changes "$before")
    echo "Installed with /S${mode/CurrentUser/} ($mode):"
    echo "$installed"
    for wanted in "$folder/facteurs.exe" "$folder/LICENSE.txt" "$folder/Uninstall.exe" "$menu"; do
        grep -qF " $wanted" <<<"$installed" || fail "$mode: the installer put no $wanted"
    done
    ! grep -qF -e " $elsewhere" -e "[$hive_elsewhere\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" \
        <<<"$installed" || fail "$mode: the installer wrote where the other mode installs"

    # The entry of Settings' Apps: its texts, and its sizes and flags as DWORDs.
    location=$(winepath -w "$WINEPREFIX/$folder")
    location=${location//\\/\\\\}
    for field in "DisplayName=\"Facteurs\"" "DisplayVersion=\"$version\"" \
        "Publisher=\"The facteurs developers\"" "URLInfoAbout=\"$homepage\"" \
        "InstallLocation=\"$location\"" "NoModify=dword:00000001" "NoRepair=dword:00000001"; do
        [[ $(entry_value "$hive" "${field%%=*}" "$installed") == "${field#*=}" ]] ||
            fail "$mode: the uninstall entry's ${field%%=*} is not ${field#*=}:" \
                "'$(entry_value "$hive" "${field%%=*}" "$installed")'"
    done
    size=$(entry_value "$hive" EstimatedSize "$installed")
    [[ $size == dword:* ]] || fail "$mode: EstimatedSize is '$size', not a DWORD"
    kilobytes=$(find "$WINEPREFIX/$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    ((16#${size#dword:} > kilobytes * 95 / 100 && 16#${size#dword:} <= kilobytes + 10)) ||
        fail "$mode: EstimatedSize says $((16#${size#dword:})) kB for $kilobytes kB installed"
    echo "  the entry's EstimatedSize: $((16#${size#dword:})) kB, for $kilobytes kB of files"

    # Uninstalled as Windows does it, with the entry's own command line, run as it stands.
    quiet=$(entry_value "$hive" QuietUninstallString "$installed")
    quiet=${quiet#\"}
    quiet=${quiet%\"}
    quiet=${quiet//\\\\/\\}
    quiet=${quiet//\\\"/\"}
    [[ $quiet == *' /S '* ]] || fail "$mode: the entry's QuietUninstallString is '$quiet'"
    printf '@%s\r\n' "$quiet" >"$scratch/uninstall.bat"
    timeout 120 wine cmd /c "$(winepath -w "$scratch/uninstall.bat")"
    # The uninstaller leaves a hidden command prompt behind it, which removes it and its folder
    # once it has ended: its end is waited for, a minute and a half at most.
    read -r start _ </proc/uptime
    if ! wait_for 90 "$mode: the prefix as it was" nothing_left; then
        echo "$script_name: $mode: left after uninstalling:" >&2 && echo "$left" >&2 && exit 1
    fi
    read -r end _ </proc/uptime
    echo "Uninstalled with '$quiet', in $((${end%.*} - ${start%.*})) s: the prefix is as it was," \
        "every file and registry value"
done
