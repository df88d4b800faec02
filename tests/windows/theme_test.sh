#!/usr/bin/env bash
# Usage: theme_test.sh THEME_TEST_EXE FOLDER   (under Wine, with WINEPREFIX set, on an X server)
# Sets Windows to dark apps, then to light apps, as the Settings app does (AppsUseLightTheme),
# and runs the theme test once in each, on Qt's Windows platform, as Windows 10 and then as
# Windows 11 (Wine's version for the test's program alone, so that Qt takes its windows11
# style); their screenshots are left in FOLDER: theme-dark.png, theme-light.png,
# theme-win11-dark.png, theme-win11-light.png, each with a -results.png beside it, the results
# box focused. Windows' settings are put back as they were.
. "$(dirname "$0")/../../scripts/libscript.sh"
takes 2 2 "$@"
program=$1 folder=$2
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
before=$(timeout 60 wine reg query "$key" /v AppsUseLightTheme 2>/dev/null | tr -d '\r' |
    awk '$1 == "AppsUseLightTheme" { print $3 }') || true
app="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")"
# shellcheck disable=SC2317,SC2329 # called at exit
restore() {
    timeout 60 wine reg delete "$app" /f >/dev/null 2>&1 || true
    if [[ -n $before ]]; then
        timeout 60 wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d "$((before))" /f
    else
        timeout 60 wine reg delete "$key" /v AppsUseLightTheme /f
    fi >/dev/null 2>&1 || true
}
at_exit restore

for version in win10 win11; do
    timeout 60 wine reg add "$app" /v Version /d "$version" /f >/dev/null 2>&1
    for theme in dark light; do
        light=$([[ $theme == light ]] && echo 1 || echo 0)
        timeout 60 wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null 2>&1
        tag=${version#win10} # Windows 10's screenshots have no tag, Windows 11's have theirs
        png=$folder/theme-${tag:+$tag-}$theme.png
        rm -f "$png"
        echo "As Windows ${version#win}, $theme apps:"
        timeout 60 python3 "$(dirname "$0")/on_wine.py" "$program" "$theme" "$(winepath -w "$png")" \
            -platform windows || fault "as Windows ${version#win}, $theme apps, the theme test failed"
        [[ -s $png ]] || fault "no screenshot in $png"
    done
done
conclude
