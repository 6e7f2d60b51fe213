# The installer under Wine, in a prefix made fresh for it: run silently
# (/S) it puts loxane.exe in the user's programs folder with a Start-menu
# shortcut and an uninstall entry that describes it; the installed tool
# starts and shows its window; the silent uninstaller then takes away every
# file, the shortcut and the entry.
source "$(dirname "$0")/lib.sh"
setup=$1
unset LOXANE_WINEPREFIX
wine_e2e_start

# The Unix path of a folder Windows names by the variable $1.
windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
folder=$(windows_folder LOCALAPPDATA)/Programs/Loxane
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Loxane.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Loxane'

# Prints the data of the value $1 of the uninstall entry.
entry_value() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' \
        | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

wine "$setup" /S || e2e_fail "the installer failed with status $?"
[[ -f $folder/loxane.exe && -f $folder/uninstall.exe ]] || e2e_fail "not installed in $folder: $(ls -A "$folder" 2>&1)"
[[ -f $shortcut ]] || e2e_fail "no Start-menu shortcut $shortcut"

for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize; do
    [[ -n $(entry_value "$name") ]] || e2e_fail "the uninstall entry has no $name"
done
[[ $(entry_value DisplayName) == Loxane ]] || e2e_fail "the uninstall entry is named $(entry_value DisplayName)"
icon=$(entry_value DisplayIcon)
[[ $(winepath -u "${icon%,*}") == "$folder/loxane.exe" ]] || e2e_fail "the entry's icon is $icon, not the installed tool"
# The size in KiB, as the files' own, give or take the rounding.
size=$(($(entry_value EstimatedSize)))
files=$(($(cat "$folder"/* | wc -c) / 1024))
((size >= files - 2 && size <= files + 2)) || e2e_fail "the entry says $size KiB, the files take $files KiB"

# The installed tool's caption carries the version the entry gives: the
# expected title is made from it as from a build's CMake cache.
version=$(entry_value DisplayVersion)
mkdir "$E2E_WORK/installed"
echo "CMAKE_PROJECT_VERSION:STATIC=$version" >"$E2E_WORK/installed/CMakeCache.txt"
E2E_BUILD=$E2E_WORK/installed wine_e2e_start_tool "$folder/loxane.exe"
wine_e2e_exit

# The uninstaller runs a copy of itself from a temporary folder and returns
# at once: wait for that copy's work.
wine "$folder/uninstall.exe" /S || e2e_fail "the uninstaller failed with status $?"
for _ in $(seq 100); do
    [[ ! -e $folder && ! -e $shortcut ]] && ! wine reg query "$key" >/dev/null 2>&1 && break
    sleep 0.2
done
[[ ! -e $folder ]] || e2e_fail "left behind in $folder: $(ls -A "$folder")"
[[ ! -e $shortcut ]] || e2e_fail "the Start-menu shortcut is left behind"
! wine reg query "$key" >/dev/null 2>&1 || e2e_fail "the uninstall entry is left behind"
echo "installer: Loxane $version installed silently with its shortcut and entry ($size KiB), started, and uninstalled without a trace"
