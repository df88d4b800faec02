#!/usr/bin/env bash
# Usage: install_test.sh SEQUENCE BUILD_FACTS HOMEPAGE VENDOR
#        (under Wine, with WINEPREFIX set, on an X server)
# Installs facteurs as Windows users do and uninstalls it with the commands that its entry gives
# Windows, comparing the Wine prefix with what it was: every file and folder of its drive, and
# every registry key and value of the machine and the user. SEQUENCE is one of:
#   both-modes  silently for the current user (/S), then for all users (/S /AllUsers): each must
#               put the program, its Start-menu entry and its uninstall entry, with the fields
#               and types that Windows documents, where that mode installs and nowhere else, and
#               the entry's QuietUninstallString must leave the prefix as it was when it returns;
#               then into a folder of the user's choosing, whose parent the installer makes,
#               which the uninstall removes too
#   open        with Facteurs open, the QuietUninstallString, waited for, must have removed
#               everything (files, folder, entry) or nothing, with a status that says which, and
#               five seconds later the prefix must be the same; once Facteurs is closed, it
#               removes everything
#   cancel      the uninstaller that the entry's UninstallString starts, cancelled on its first
#               page (Escape, then "Oui" to its question), must change nothing, so that the
#               entry can still uninstall, which the QuietUninstallString then does
#   reinstall   a silent install right after each of three uninstalls must be complete
. "$(dirname "$0")/../../scripts/libscript.sh"
takes 4 4 "$@"
sequence=$1 homepage=$3 vendor=$4
# shellcheck source=/dev/null # written by CMake, from cmake/build_facts.sh.in
. "$2"
installer=$FACTEURS_INSTALLER version=$FACTEURS_VERSION
[[ " both-modes open cancel reinstall " == *" $sequence "* ]] || refuse "no sequence '$sequence'"
make_scratch

# The prefix as a list of lines, one for each file or folder of its drive (its kind, size and
# path) and one for each registry value (its key, then the value as regedit writes it). Wine
# itself writes a few things into the registry when a program starts or ends: those are
# named in what_wine_changes and left out. Among them, the display's driver and monitor
# (Control\Video, Control\DeviceClasses), which Wine records when a program opens its display,
# whichever program it is.
what_wine_changes='\\Software\\Wine\\|\\Volatile Environment\]|\\Explorer\\(MountPoints2|StuckRects|UserAssist)|\\Control\\(Video\\\{|DeviceClasses\\)'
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
# A registry value of the uninstall entry, as regedit writes it.
entry_value() { grep -F "value [$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Facteurs] \"$2\"=" <<<"$3" | cut -d= -f2- || true; }
# A string value of the entry, as Windows reads it: regedit's quotes and escapes undone.
entry_string() {
    local value
    value=$(entry_value "$@")
    value=${value#\"}
    value=${value%\"}
    value=${value//\\\\/\\}
    echo "${value//\\\"/\"}"
}
user_folder="drive_c/users/$(id -un)"
folder="$user_folder/AppData/Local/Programs/Facteurs"
hive=HKEY_CURRENT_USER

# A command of the entry run as it stands, as Windows runs it, its status in $status.
run_entry_command() {
    printf '@%s\r\n' "$1" >"$scratch/command.bat"
    status=0
    timeout 120 wine cmd /c "$(winepath -w "$scratch/command.bat")" || status=$?
}
# The entry's QuietUninstallString, run and waited for; how long it took, in $took.
uninstall_quietly() {
    local quiet start end
    quiet=$(entry_string "$hive" QuietUninstallString "$(snapshot)")
    [[ -n $quiet ]] || fail "$sequence: the entry has no QuietUninstallString"
    read -r start _ </proc/uptime
    run_entry_command "$quiet"
    read -r end _ </proc/uptime
    took=$(awk -v start="$start" -v end="$end" 'BEGIN { printf "%.1f", end - start }')
}
# Fails unless the prefix is as it was at $1, saying what differs.
expect_as_at() {
    local left
    left=$(changes "$1")
    [[ -z $left ]] || fail "$2:"$'\n'"$left"
}

# Once before: a Wine prefix writes some keys of its own on the first programs it runs.
snapshot >/dev/null
before=$(snapshot)

case $sequence in
both-modes)
    for mode in CurrentUser AllUsers; do
        if [[ $mode == CurrentUser ]]; then
            timeout 120 wine "$installer" /S
            hive=HKEY_CURRENT_USER hive_elsewhere=HKEY_LOCAL_MACHINE
            folder="$user_folder/AppData/Local/Programs/Facteurs"
            menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Facteurs.lnk"
            elsewhere="drive_c/Program Files/Facteurs"
        else
            timeout 120 wine "$installer" /S /AllUsers
            hive=HKEY_LOCAL_MACHINE hive_elsewhere=HKEY_CURRENT_USER
            folder="drive_c/Program Files/Facteurs"
            menu="drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Facteurs.lnk"
            elsewhere="$user_folder/AppData/Local/Programs/Facteurs"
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
            "Publisher=\"$vendor\"" "URLInfoAbout=\"$homepage\"" \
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
        # The uninstaller says what it is, as the installer does.
        "$DEBIAN_PYTHON3" "$(dirname "$0")/properties_test.py" "$WINEPREFIX/$folder/Uninstall.exe" \
            "Désinstallation de Facteurs" "$version" "$vendor" ||
            fail "$mode: the uninstaller's properties are not its own"

        # Uninstalled as Windows does it, with the entry's own command line, run as it stands:
        # the prefix is as it was as soon as the command returns.
        uninstall_quietly
        ((status == 0)) || fail "$mode: the QuietUninstallString ended with status $status"
        expect_as_at "$before" "$mode: left once the QuietUninstallString returned"
        echo "Uninstalled with the QuietUninstallString, which returned in $took s:" \
            "the prefix is as it was, every file and registry value"
    done
    # A folder chosen by the user, whose parent the installer makes too: both go. /D= comes
    # last and unquoted, as NSIS wants it, which a command line of Wine's own would quote.
    hive=HKEY_CURRENT_USER
    run_entry_command "\"$(winepath -w "$installer")\" /S /D=C:\\Mes logiciels a moi\\Facteurs"
    [[ -e "$WINEPREFIX/drive_c/Mes logiciels a moi/Facteurs/facteurs.exe" ]] ||
        fail "a chosen folder: the installer put no facteurs.exe in C:\\Mes logiciels a moi\\Facteurs"
    uninstall_quietly
    ((status == 0)) || fail "a chosen folder: the QuietUninstallString ended with status $status"
    expect_as_at "$before" "a chosen folder: left once the QuietUninstallString returned"
    echo "Installed into C:\\Mes logiciels a moi\\Facteurs, which it made, and uninstalled:" \
        "the prefix is as it was"
    ;;

open)
    timeout 120 wine "$installer" /S
    installed=$(snapshot)
    program=$(winepath -w "$WINEPREFIX/$folder/facteurs.exe")
    wine "$program" >"$scratch/program.log" 2>&1 &
    facteurs=$!
    window_up() { wmctrl -l | grep -qF "$FACTEURS_CAPTION"; }
    wait_for 60 "Facteurs' window" window_up || fail "open: Facteurs did not start"
    uninstall_quietly
    after=$(snapshot)
    if [[ $after == "$installed" ]]; then
        ((status != 0)) || fail "open: nothing was removed, yet the QuietUninstallString says 0"
        echo "With Facteurs open, the QuietUninstallString removed nothing, and said so:" \
            "status $status"
    elif [[ $after == "$before" ]]; then
        ((status == 0)) || fail "open: everything was removed, yet the status is $status"
        echo "With Facteurs open, the QuietUninstallString removed everything"
    else
        expect_as_at "$installed" "open: the QuietUninstallString removed part of Facteurs"
    fi
    # Nothing that it left behind goes on after it has returned: a wait for what must not come.
    sleep 5
    [[ $(snapshot) == "$after" ]] ||
        expect_as_at "$after" "open: the prefix changed in the five seconds after the command"
    echo "  and five seconds later the prefix is the same"
    wmctrl -c "$FACTEURS_CAPTION"
    wait_for 60 "Facteurs' end once its window was closed" ended "$facteurs" ||
        fail "open: Facteurs did not end"
    if [[ $after != "$before" ]]; then
        uninstall_quietly
        ((status == 0)) || fail "open: once Facteurs was closed, the status is $status"
    fi
    expect_as_at "$before" "open: left once Facteurs was closed and uninstalled"
    echo "Once Facteurs was closed, the QuietUninstallString removed everything"
    ;;

cancel)
    timeout 120 wine "$installer" /S
    installed=$(snapshot)
    # The copy of itself that the uninstaller runs from %TEMP%, and its removal at the next
    # restart (MoveFileEx), which is written where Wine runs it as an administrator: what NSIS
    # leaves, each time the uninstaller runs, and what this test then removes.
    copies='AppData/Local/Temp/~nsu|\\Session Manager\] "PendingFileRenameOperations"'
    without_copies() { grep -Ev "$copies" <<<"$1" || true; }
    command=$(entry_string "$hive" UninstallString "$installed")
    [[ -n $command ]] || fail "cancel: the entry has no UninstallString"
    run_entry_command "$command" # which starts the copy, and ends
    caption="Désinstallation de Facteurs"
    uninstaller_up() { xdotool search --name "^$caption" >/dev/null; }
    wait_for 60 "the uninstaller's window" uninstaller_up || fail "cancel: no uninstaller window"
    window=$(xdotool search --name "^$caption" | head -n 1)
    xdotool windowactivate --sync "$window" key Escape
    question_up() { [[ $(xdotool search --name "^$caption" | wc -l) -gt 1 ]]; }
    wait_for 30 "the question whether to leave the uninstaller" question_up ||
        fail "cancel: Escape asked nothing"
    xdotool key Return # "Oui", the question's first button
    uninstaller_gone() { ! uninstaller_up; }
    wait_for 60 "the uninstaller's end" uninstaller_gone || fail "cancel: the uninstaller goes on"
    [[ $(without_copies "$(snapshot)") == "$(without_copies "$installed")" ]] ||
        expect_as_at "$installed" "cancel: the cancelled uninstaller changed Facteurs"
    echo "Cancelled on its first page, the uninstaller changed nothing but its own copy in %TEMP%"
    uninstall_quietly
    ((status == 0)) || fail "cancel: the entry's QuietUninstallString then ended with $status"
    [[ $(without_copies "$(snapshot)") == "$(without_copies "$before")" ]] ||
        expect_as_at "$before" "cancel: the entry did not uninstall once cancelled"
    echo "and the entry then uninstalled Facteurs"
    rm -rf "$WINEPREFIX/$user_folder/AppData/Local/Temp/"~nsu*
    timeout 60 wine reg delete 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations /f >/dev/null 2>&1 || true
    expect_as_at "$before" "cancel: left once NSIS's copies are removed"
    ;;

reinstall)
    timeout 120 wine "$installer" /S
    installed=$(snapshot)
    for round in 1 2 3; do
        uninstall_quietly
        ((status == 0)) || fail "reinstall: the QuietUninstallString ended with $status"
        timeout 120 wine "$installer" /S
        expect_as_at "$installed" "reinstall: the install right after uninstall $round is not complete"
        echo "Installed right after uninstall $round: every file and registry value as the first time"
    done
    uninstall_quietly
    expect_as_at "$before" "reinstall: left after the last uninstall"
    ;;
esac
