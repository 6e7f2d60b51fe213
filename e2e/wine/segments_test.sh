# Under Wine the hour buttons record and erase as on X11: two hours, each
# with its own current, bring up the row texts, the integrated current
# (pale pink ring), the mean ground track (pale green ring), the legends and
# the dark readouts; erasing both hours takes them all away again.
source "$(dirname "$0")/lib.sh"
wine_e2e_start
wine_e2e_start_tool "$1"

heure() { e2e_click 5076 $((216 + 240 * $1)); }
raz() { e2e_click 6816 $((216 + 240 * $1)); }

# $1 shown|gone, $2 rows: the rows' texts, the means at the ends of the mean
# current (3110, 2446) and of the mean ground track (1975, 1311), their
# legends and their readouts. The hours' currents are (454, -454) and
# (894, 294) from the centre, the boat (-1134, -1134); the ends lie clear
# of the live spots, the spokes and the green rings.
expect_hours() {
    local shot="$E2E_WORK/hours-$1.ppm" check row
    wine_e2e_settle
    e2e_shot "$shot"
    [[ $1 == shown ]] && check=e2e_expect_colour || check=e2e_expect_no_colour
    for row in $2; do
        # some red glyph of the row's text, near its left end
        $check "$shot" 5310 $((240 + 240 * row)) red 6 "text of hour $row not $1"
    done
    $check "$shot" 3110 2446 palepink 9 "mean current ring not $1"
    $check "$shot" 1975 1311 palegreen 9 "mean ground ring not $1"
    $check "$shot" 90 6456 dark 1 "mean ground readout not $1"
    $check "$shot" 5010 6126 dark 1 "integrated current readout not $1"
    $check "$shot" 246 546 red 2 "legend's red disc not $1"
    $check "$shot" 4730 546 palepink 2 "legend's pink ring not $1"
}

expect_hours gone "0 1"
heure 0
e2e_drag "${WINE_E2E_CURRENT[@]}" 3336 2826
heure 1
expect_hours shown "0 1"
raz 1
raz 0
expect_hours gone "0 1"
wine_e2e_exit
echo "segments: two hours recorded bring up the means; erased, they go"
