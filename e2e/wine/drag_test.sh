# Under Wine a real pointer drags the diagram as on X11: a drag on open
# water sets the wind, and the wind window turns from green to red once the
# wind comes within 45 degrees of the boat's heading (315 at start), with
# the close-hauled VMG readout; the boat spot and then the current spot
# follow the pointer, and the green ground spot, their sum, follows both.
source "$(dirname "$0")/lib.sh"
wine_e2e_start
wine_e2e_start_tool "$1"

# $1 stage; then x y colour what, for each spot or panel expected.
expect_after() {
    local stage=$1 shot="$E2E_WORK/$1.ppm"
    shift
    wine_e2e_settle
    e2e_shot "$shot"
    while (($# > 0)); do
        e2e_has_colour_near "$shot" "$1" "$2" "$3" 2 || e2e_fail "$stage: no $3 $4 near ($1, $2)"
        shift 4
    done
}
expect_none() { # stage x y colour what
    ! e2e_has_colour_near "$E2E_WORK/$1.ppm" "$2" "$3" "$4" 2 || e2e_fail "$1: still $4 $5 near ($2, $3)"
}

# The wind: down a line 1500 twips west of the centre, clear of the spots;
# the wind window (2820, 5160) and the VMG readout (120, 5160) sampled near
# their left ends, clear of their centred text.
x=$((WINE_E2E_CENTRE[0] - 1500)) y=${WINE_E2E_CENTRE[1]}
e2e_drag "$x" $((y + 900)) "$x" $((y + 300)) 10
expect_after abeam 2900 5220 green "wind window, wind 56 degrees off the bow" 200 5220 grey "VMG readout"
e2e_drag "$x" $((y + 300)) "$x" $((y - 1500)) 30
expect_after head-to-wind 2900 5220 red "wind window, head to wind" 200 5220 green "VMG readout"

# The boat: up and to the left by 300 twips each way, 4 pixels a step,
# within half a spot's width a move. It lands on (-1431, -1431) from the
# centre; the current (454, -454) puts the ground spot at (1459, 641).
e2e_drag "$((WINE_E2E_BOAT[0] + 4))" "$((WINE_E2E_BOAT[1] + 4))" 1005 1095 5
expect_after boat-dragged 1005 1095 blue "boat spot" 1459 641 green "ground spot"
expect_none boat-dragged "${WINE_E2E_BOAT[@]}" blue "boat spot at its old place"
expect_none boat-dragged "${WINE_E2E_GROUND[@]}" green "ground spot at its old place"

# The current: to (894, 294) from the centre, which puts the ground spot at
# (-537, -1137) from it.
e2e_drag "${WINE_E2E_CURRENT[@]}" 3336 2826
expect_after current-dragged 3330 2820 red "current spot" 1899 1389 green "ground spot" 1005 1095 blue "boat spot"
expect_none current-dragged "${WINE_E2E_CURRENT[@]}" red "current spot at its old place"
expect_none current-dragged 1459 641 green "ground spot at its place before"
wine_e2e_exit
echo "drag: the wind turns the wind window red when ahead; the boat and the current follow the pointer, the ground spot both"
