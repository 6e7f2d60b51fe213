#!/usr/bin/env bash
# Checks the two Windows files as a user receives them:
#   packaging/windows/files_test.sh LOXANE_EXE SETUP_EXE VERSION
# loxane.exe stands alone, importing only DLLs that Windows itself ships;
# both are small enough for a quick download; both carry the tool's icon
# and version where Explorer reads them; and the program runs as the user.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/x-session.sh
. "$here/../../scripts/x-session.sh"

[ $# -eq 3 ] || { echo "usage: $0 LOXANE_EXE SETUP_EXE VERSION" >&2; exit 2; }
exe=$1 setup=$2 version=$3
[ -f "$exe" ] || fail "no $exe"
[ -f "$setup" ] || fail "no $setup: build the installer target"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

at_most_mb() {
    local bytes
    bytes=$(stat -c %s "$1")
    [ "$bytes" -le $(($2 * 1000 * 1000)) ] || fail "$1 is $bytes bytes, more than $2 MB"
}
at_most_mb "$exe" 20
at_most_mb "$setup" 10

# Wine carries its own build of every DLL Windows ships, and of none that
# comes with a compiler or a library (Qt, libstdc++, libgcc, libwinpthread):
# what it has is what any Windows has. API sets (api-ms-win-*) are names the
# Windows loader itself maps to its DLLs; there is no file of that name.
windows_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
[ -d "$windows_dlls" ] || fail "no $windows_dlls: install wine64"
x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' >"$work/imports"
[ -s "$work/imports" ] || fail "no DLL Name in the import table of $exe"
while read -r dll; do
    [[ ${dll,,} == api-ms-win-* || -f $windows_dlls/${dll,,} ]] ||
        fail "$exe imports $dll, which Windows does not ship"
done <"$work/imports"

# Explorer's icon: the tool's own, in every size Windows picks from.
has_tool_icon() {
    wrestool --extract --type=14 "$1" >"$work/icon.ico" 2>/dev/null
    [ -s "$work/icon.ico" ] || fail "no icon in $1"
    for size in 16 32 48 256; do
        rm -f "$work/found.png" "$work/tool.png"
        icotool --extract --width="$size" --output="$work/found.png" "$work/icon.ico" 2>/dev/null || true
        icotool --extract --width="$size" --output="$work/tool.png" "$here/loxane.ico"
        cmp -s "$work/found.png" "$work/tool.png" || fail "the $size-pixel icon of $1 is not the tool's"
    done
}
# The Details tab: the version resource, decompiled to text.
has_version_entry() {
    x86_64-w64-mingw32-windres --input "$1" --output-format rc | grep -F "VALUE \"$2\", \"$3\"" >/dev/null ||
        fail "$1 has no version entry $2 = $3"
}
# Windows' four-number form of the version: 3.33 is 3.33.0.0.
IFS=. read -r -a numbers <<<"$version"
while [ ${#numbers[@]} -lt 4 ]; do numbers+=(0); done
file_version=$(IFS=.; echo "${numbers[*]}")
for file in "$exe" "$setup"; do
    has_tool_icon "$file"
    has_version_entry "$file" ProductName Loxane
    has_version_entry "$file" ProductVersion "$version"
    has_version_entry "$file" FileVersion "$file_version"
    has_version_entry "$file" CompanyName "The Loxane developers"
done
has_version_entry "$exe" OriginalFilename loxane.exe
# Windows runs it as the user who starts it, never asking for an administrator.
wrestool --extract --raw --type=24 "$exe" | grep -q 'level="asInvoker"' || fail "$exe has no manifest running it as the user"
echo "PASS: $(basename "$exe") $(stat -c %s "$exe") bytes, $(basename "$setup") $(stat -c %s "$setup") bytes," \
    "imports $(paste -sd' ' "$work/imports")"
