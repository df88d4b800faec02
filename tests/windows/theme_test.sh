#!/usr/bin/env bash
# Usage: theme_test.sh THEME_TEST_EXE FOLDER   (under Wine, with WINEPREFIX set, on an X server)
# Sets Windows to dark apps, then to light apps, as the Settings app does (AppsUseLightTheme),
# and runs the theme test once in each, on Qt's Windows platform; their screenshots are left in
# FOLDER, theme-dark.png and theme-light.png. Windows' setting is put back as it was.
. "$(dirname "$0")/../../scripts/libscript.sh"
takes 2 2 "$@"
program=$1 folder=$2
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
before=$(timeout 60 wine reg query "$key" /v AppsUseLightTheme 2>/dev/null | tr -d '\r' |
    awk '$1 == "AppsUseLightTheme" { print $3 }') || true
restore() {
    if [[ -n $before ]]; then
        timeout 60 wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d "$((before))" /f
    else
        timeout 60 wine reg delete "$key" /v AppsUseLightTheme /f
    fi >/dev/null 2>&1 || true
}
at_exit restore

status=0
for theme in dark light; do
    light=$([[ $theme == light ]] && echo 1 || echo 0)
    timeout 60 wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null 2>&1
    png=$folder/theme-$theme.png
    rm -f "$png"
    timeout 60 python3 "$(dirname "$0")/on_wine.py" "$program" "$theme" "$(winepath -w "$png")" \
        -platform windows || status=1
    [[ -s $png ]] || { echo "theme_test.sh: no screenshot in $png" >&2 && status=1; }
done
restore
exit "$status"
