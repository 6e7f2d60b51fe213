# At Wine's 144 dots per inch (Windows' 150 %) the whole window scales: the
# client area half as large again, the rose and spots where they belong at
# that scale, and every scale button drawing without a crash, as fractional
# scaling is where antialiased drawing goes through its hardest paths.
source "$(dirname "$0")/lib.sh"
wine_e2e_start 144
wine_e2e_start_tool "$1"

# 468 x 449 pixels at 96 dpi; 449 x 1.5 falls between two pixels.
[[ $E2E_W -eq 702 && ($E2E_H -eq 673 || $E2E_H -eq 674) ]] \
    || e2e_fail "client area ${E2E_W}x${E2E_H} at 144 dpi, expected 702x674"
shot="$E2E_WORK/start.ppm"
e2e_shot "$shot"
wine_e2e_expect_diagram "$shot" 10
wine_e2e_expect_every_scale
wine_e2e_exit
echo "dpi: at 144 dpi the client area is ${E2E_W}x${E2E_H}, the rose and spots in place at every scale"
