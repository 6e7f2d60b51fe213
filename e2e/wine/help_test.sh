# Under Wine "Aide" opens the help window: its French text legible as
# written (accents and the degree sign), in a label as wide as designed and
# tall enough for every line, and the window sized to it. A second click
# keeps the one window.
source "$(dirname "$0")/lib.sh"
wine_e2e_start
wine_e2e_start_tool "$1"

e2e_click 4476 4926 # "Aide"
help=$(e2e_wait_window Aide) || e2e_fail "no window titled 'Aide' after a click on Aide"
wine_e2e_settle
shot="$E2E_WORK/help.ppm"
e2e_shot "$shot"
e2e_window_geometry "$help"
[[ $E2E_W -eq 880 ]] || e2e_fail "help client width $E2E_W, expected 880"

# The label: the block unlike the dark blue ground from (4, 4).
read -r top bottom <<<"$(e2e_run_in_column "$shot" $((E2E_X + 20)) $((E2E_Y + 10)) 1,0,66)"
label=$((bottom - top + 1))
[[ $top -eq $((E2E_Y + 4)) ]] || e2e_fail "help label starts at row $((top - E2E_Y)), expected 4"
# 22 lines of at least 16 pixels, some of them wrapped.
((label >= 352)) || e2e_fail "help label $label pixels high, too short for the text"
# Label height + 1000 twips, title bar and border included. With no window
# manager Wine draws no frame but lays out Windows' own at 96 dpi: a 19-pixel
# title bar and 4-pixel sizing borders. Qt counts the frame as Windows 10
# shows it, the title bar and the border above it: its side and bottom
# sizing borders are invisible there.
frame=$((19 + 4))
[[ $E2E_H -eq $((label + 67 - frame)) ]] \
    || e2e_fail "help client area $E2E_H pixels high, label $label: frame $((label + 67 - E2E_H)), expected $frame"

# Read back, the text holds phrases from its start, middle and end, each on
# one line whatever the wrapping.
convert "$shot" -crop "$((E2E_W - 8))x$label+$((E2E_X + 4))+$top" +repage -colorspace Gray -resize 300% "$E2E_WORK/label.png"
text=$(tesseract "$E2E_WORK/label.png" - -l fra --psm 6 2>/dev/null | tr -s ' \n' ' ' | sed "s/[‘’]/'/g")
for phrase in "Mouvoir la souris dans le cercle" "Les résultats affichés sont:" "plus petit que 45°." \
    "Evidemment il n'y a dans le calcul ni polaires"; do
    [[ $text == *"$phrase"* ]] || e2e_fail "the help text has no \"$phrase\"; read: $text"
done

first="$E2E_W $E2E_H"
wine_e2e_raise_main
e2e_click 4476 4926
[[ $(e2e_window_count Aide) -eq 1 ]] || e2e_fail "$(e2e_window_count Aide) help windows after a second click"
e2e_window_geometry "$help"
[[ "$E2E_W $E2E_H" == "$first" ]] || e2e_fail "the second click made the help window $E2E_W x $E2E_H, first $first"
echo "help: one help window, $E2E_W x $E2E_H, its label $label pixels high with the text legible"
