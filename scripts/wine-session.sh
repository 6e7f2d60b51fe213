# A private Wine prefix for running the Windows build on Debian. Sourced by
# the Windows tests; scripts/wine.sh runs one program in it.
#
# The prefix is the tests' own (never ~/.wine), made once and reused: Wine's
# first start takes about 15 s. Wine draws "Arial" in a serif fallback unless
# told to stand Liberation Sans, its metric twin, in for it.

export WINEDEBUG=-all
# No window of Wine's own asks to install Mono or Gecko, which the tool
# never uses.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Makes the prefix $1 unless it is there, and exports WINEPREFIX. With $2,
# its screen has that many dots per inch (Windows' 100 % is 96, 150 % is
# 144): the value is the prefix's for good, so a prefix serves one only.
# Tests run side by side: the first makes it, the others wait for it.
wine_prefix() {
    export WINEPREFIX=$1
    [[ -f $WINEPREFIX/.loxane-ready ]] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [[ -f $WINEPREFIX/.loxane-ready ]] && exit 0
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
        # A program that crashes ends at once, its fault told on stderr, instead of
        # waiting behind a dialog that no one will close.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        if [[ -n ${2:-} ]]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
        fi
        wineserver -w
        touch "$WINEPREFIX/.loxane-ready"
    ) 9>"$WINEPREFIX.lock"
}

# Wine gives a program the Windows locale of LC_ALL or LANG only when the C
# library has that Unix locale; a minimal system has none but C. Compiles
# the locale $1 (such as fr_FR.UTF-8) beside the prefix once, and prints the
# folder to hand to Wine as LOCPATH.
wine_unix_locale() {
    local folder=$WINEPREFIX.locales
    (
        flock 9
        [[ -f $folder/$1/LC_CTYPE ]] && exit 0
        mkdir -p "$folder"
        localedef -i "${1%%.*}" -f "${1#*.}" "$folder/$1" >/dev/null 2>&1 || true
        [[ -f $folder/$1/LC_CTYPE ]]
    ) 9>"$folder.lock" || { echo "localedef could not compile $1" >&2; return 1; }
    echo "$folder"
}
