#!/usr/bin/env bash
# Help > About (menu and the question-mark button): the box shows, and OK, Enter, Escape and the
# close box each close it, leaving the document as it was.
source "$(dirname "$0")/lib.sh"
e2e_init
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'untouched'
e2e_wait_title "$win" '^Untitled\* - tonvista$'

# Clicks the box's OK button: the template puts it at 205,7 (50 x 14) of 262 x 126 units.
click_ok() {
  e2e_geometry "$1"
  xdotool mousemove $((E2E_X + E2E_WIDTH * 230 / 262)) $((E2E_Y + E2E_HEIGHT * 14 / 126)) click 1
}

for how in OK Enter Escape close-box; do
  if [ "$how" = Enter ] || [ "$how" = close-box ]; then
    e2e_click_toolbar_face "$win" 7  # the question mark
  else
    e2e_keys alt+h Return  # Help > About tonvista...
  fi
  box=$(e2e_wait_dialog '^About tonvista$')
  [ "$how" = OK ] && e2e_shot about-box
  case $how in
    OK) click_ok "$box" ;;
    Enter) e2e_keys Return ;;
    Escape) e2e_keys Escape ;;
    close-box) e2e_wm_close "$box" ;;
  esac
  e2e_wait_no_window '^About tonvista$'
  e2e_wait_focus "$win"
  e2e_running
  e2e_expect_eq "title after closing with $how" 'Untitled* - tonvista' "$(e2e_title "$win")"
done
e2e_expect_eq "text after the About box" 'untouched' "$(e2e_editor_text)"
e2e_keys alt+f x  # File > Exit: the save prompt; No
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
