# The Windows build under Wine starts as designed in French and in English:
# found by its exact caption, with its client area, the rose at 10 knots and
# the spots in place, and readouts written with the locale's decimal
# separator (German like French, US English otherwise). Every scale button
# then draws the rose anew and the tool lives on: a crash in antialiased
# drawing is what MinGW builds of Qt are known for.
source "$(dirname "$0")/lib.sh"
exe=$1
wine_e2e_start

# Starts the tool in the locale $1, checks its window and diagram, and keeps
# its readouts as $E2E_WORK/$2.ppm.
start_in() {
    wine_e2e_start_tool "$exe" "$1"
    # The window was found by its exact caption, trailing spaces and all.
    [[ $E2E_W -eq 468 && $E2E_H -eq 449 ]] || e2e_fail "$1: client area ${E2E_W}x${E2E_H}, expected 468x449"
    local shot="$E2E_WORK/$2-start.ppm"
    e2e_shot "$shot"
    wine_e2e_expect_diagram "$shot" 10
    wine_e2e_keep_readouts "$E2E_WORK/$2.ppm"
}

# How many pixels differ between two kept readout panels.
differing_pixels() { compare -metric AE "$E2E_WORK/$1.ppm" "$E2E_WORK/$2.ppm" null: 2>&1 | awk '{ print int($1) }' || true; }

start_in fr_FR.UTF-8 french
wine_e2e_exit
start_in de_DE.UTF-8 german
wine_e2e_exit
start_in en_US.UTF-8 english
wine_e2e_expect_every_scale
wine_e2e_exit

german=$(differing_pixels french german)
[[ $german -eq 0 ]] || e2e_fail "under German $german pixels of the readouts differ from French"
english=$(differing_pixels french english)
[[ $english -gt 0 ]] || e2e_fail "under US English the readouts look as under French"
echo "startup: \"$E2E_TITLE\" ${E2E_W}x${E2E_H}, rose and spots in place in French, German and English;" \
    "German readouts as French, English ones differ ($english pixels); every scale drawn"
