# The end-to-end steps of e2e/lib.sh for the Windows build, run under Wine
# in a private Xvfb: the tests' Wine prefix, the tool started in a locale
# Wine honours, and the look of the diagram that several tests check.
# Source it, then call wine_e2e_start and wine_e2e_start_tool.
#
# The prefix is $LOXANE_WINEPREFIX, shared by the tests of a run (made once,
# about 15 s), or without it one of the test's own. The version in the
# expected title is read from the CMake build that holds the .exe, or from
# the build folder $E2E_BUILD.
# shellcheck source=e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
# shellcheck source=scripts/wine-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-session.sh"

# Ends the tool, and waits for the prefix's Wine server to end with its last
# program, before the X server goes: no process of the test outlives it. A
# prefix of the test's own is ended outright; a shared one may be serving
# another program, which runs on.
wine_e2e_cleanup() {
    if [[ -n ${WINEPREFIX:-} ]]; then
        [[ -z ${E2E_TOOL_PID:-} ]] || kill "$E2E_TOOL_PID" 2>/dev/null || true
        [[ $WINEPREFIX != "$E2E_WORK"/* ]] || wineserver -k 2>/dev/null || true
        timeout 10 wineserver -w 2>/dev/null || true
    fi
    e2e_cleanup
}
trap wine_e2e_cleanup EXIT

# Starts Xvfb and readies the prefix. With $1, the screen has that many dots
# per inch, in a prefix of its own beside the shared one; twips then map to
# pixels at that density.
wine_e2e_start() {
    local dpi=${1:-}
    e2e_start_display
    # Wine's server leaves a folder in the temporary one.
    export TMPDIR=$E2E_WORK/tmp
    mkdir "$TMPDIR"
    local prefix=${LOXANE_WINEPREFIX:-$E2E_WORK/wine-prefix}
    if [[ -n $dpi ]]; then
        prefix+=-${dpi}dpi
        E2E_TWIPS_PER_PIXEL=$((1440 / dpi))
    fi
    wine_prefix "$prefix" "$dpi"
}

# Starts the tool $1 under Wine in the Unix locale $2 (French by default), as
# e2e_start_tool starts the Linux build, and waits until its window is drawn.
# E2E_X, E2E_Y, E2E_W and E2E_H are its client area.
wine_e2e_start_tool() {
    local exe=$1 locale=${2:-fr_FR.UTF-8} locales
    locales=$(wine_unix_locale "$locale") || e2e_fail "no Unix locale $locale for Wine"
    # e2e_start_tool runs env with the environment changes and then the
    # binary: the last change named is Wine, the binary its argument.
    E2E_LOCALE=$locale e2e_start_tool "$exe" LOCPATH="$locales" wine
    wine_e2e_settle
    e2e_window_geometry
}

# Waits, up to 10 s, until two screenshots a moment apart are the same: Wine
# maps a window before the program has painted all of it.
wine_e2e_settle() {
    local before after=""
    for _ in $(seq 20); do
        before=$after
        sleep 0.25
        after=$(import -window root -depth 8 ppm:- | md5sum)
        [[ $after != "$before" ]] || return 0
    done
    e2e_fail "the screen kept changing"
}

# Fails unless the tool is still running, saying $1 and what it printed.
wine_e2e_expect_running() {
    kill -0 "$E2E_TOOL_PID" 2>/dev/null || e2e_fail "the tool ended $1: $(cat "$E2E_WORK/tool.log")"
}

# Brings the main window to the front and reads its place anew: with no
# window manager a click raises nothing, and the help window may cover the
# button strip.
wine_e2e_raise_main() {
    xdotool windowraise "$E2E_WINDOW"
    wine_e2e_settle
    e2e_window_geometry
}

# Clicks "Exit" and fails unless the tool then ends with status 0.
wine_e2e_exit() {
    e2e_click 3786 4926
    e2e_wait_tool_exit
    [[ $E2E_TOOL_STATUS -eq 0 ]] || e2e_fail "the tool ended with status $E2E_TOOL_STATUS"
}

# The rose's centre and radius in window twips, and the spots as the tool
# places them at start and after a change of scale: the boat at (-0.5R,
# -0.5R) from the centre, the current at (0.2R, -0.2R), the ground track at
# their sum.
WINE_E2E_CENTRE=(2436 2526)
WINE_E2E_RADIUS=2269
WINE_E2E_BOAT=(1301 1391)
WINE_E2E_CURRENT=(2890 2072)
WINE_E2E_GROUND=(1755 938)

# Fails unless the ring of $2 knots, with the outer ring standing for $3, is
# drawn in the colour $4 in the screenshot $1. Sampled at bearing 165
# degrees, between two spokes and clear of the spots and their tags at
# every scale: sin 165 = 0.2588, cos 165 = -0.9659.
wine_e2e_expect_ring() {
    local r=$((WINE_E2E_RADIUS * $2 / $3))
    e2e_expect_colour "$1" $((WINE_E2E_CENTRE[0] + r * 2588 / 10000)) $((WINE_E2E_CENTRE[1] + r * 9659 / 10000)) \
        "$4" 1 "ring $2 of $3 knots is not $4"
}

# Fails unless the screenshot $1 shows the rose at the scale of $2 knots
# (the outer ring green, the one inside it grey, the one of 5 knots green)
# and the three spots where they start.
wine_e2e_expect_diagram() {
    local shot=$1 knots=$2
    wine_e2e_expect_ring "$shot" "$knots" "$knots" green
    wine_e2e_expect_ring "$shot" $((knots - 1)) "$knots" grey
    wine_e2e_expect_ring "$shot" 5 "$knots" green
    e2e_expect_colour "$shot" "${WINE_E2E_BOAT[@]}" blue 2 "no blue boat spot at $knots knots"
    e2e_expect_colour "$shot" "${WINE_E2E_CURRENT[@]}" red 2 "no red current spot at $knots knots"
    e2e_expect_colour "$shot" "${WINE_E2E_GROUND[@]}" green 2 "no green ground spot at $knots knots"
}

# Clicks each scale button, "5", "10", "15" and "20", and fails unless the
# tool lives on, the button turns green and the rose and spots are drawn
# anew at that scale.
wine_e2e_expect_every_scale() {
    local i knots shot
    for i in 0 1 2 3; do
        knots=$((5 * (i + 1)))
        e2e_click $((156 + 300 * i)) 4926
        wine_e2e_settle
        wine_e2e_expect_running "on a click on the scale $knots"
        shot="$E2E_WORK/scale-$knots.ppm"
        e2e_shot "$shot"
        # Left of the caption, on the button's face.
        e2e_expect_colour "$shot" $((40 + 300 * i)) 4926 green 1 "the button $knots is not green once chosen"
        wine_e2e_expect_diagram "$shot" "$knots"
    done
}

# Keeps the readout panel under the diagram, 4872 x 1572 twips from (60,
# 5100), as the image $1.
wine_e2e_keep_readouts() {
    local shot="$E2E_WORK/readouts-screen.ppm"
    e2e_shot "$shot"
    convert "$shot" -crop "$((4872 / E2E_TWIPS_PER_PIXEL))x$((1572 / E2E_TWIPS_PER_PIXEL))+$(e2e_screen_x 60)+$(e2e_screen_y 5100)" \
        +repage "$1"
}
