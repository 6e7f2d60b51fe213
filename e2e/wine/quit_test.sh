# Under Wine "Exit" ends the tool with both of its windows: the help window
# open beside it goes too, and the process ends with status 0.
source "$(dirname "$0")/lib.sh"
wine_e2e_start
wine_e2e_start_tool "$1"

e2e_click 4476 4926 # "Aide"
e2e_wait_window Aide >/dev/null || e2e_fail "no help window after a click on Aide"
wine_e2e_raise_main
wine_e2e_exit
[[ $(e2e_window_count "$E2E_TITLE") -eq 0 && $(e2e_window_count Aide) -eq 0 ]] || e2e_fail "a window outlived the tool"
echo "quit: Exit ends the tool and closes the help window with it"
