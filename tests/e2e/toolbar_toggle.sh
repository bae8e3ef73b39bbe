#!/usr/bin/env bash
# View > Toolbar hides the toolbar and shows it again; View > Status Bar does the same for the
# status bar. Read from the screen: the strip under the menu bar (the bottom strip) changes
# when the bar goes and comes back pixel for pixel when it returns.
source "$(dirname "$0")/lib.sh"
e2e_init
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_geometry "$win"

top="300x26+$E2E_X+$((E2E_Y + 22))"
# Opens the View menu (it drops over the strip under the menu bar) and takes a screenshot of it.
view_menu() {
  e2e_grab_settled "$1-closed" "$top"
  e2e_keys alt+v
  e2e_wait_picture "$1" "$top" differs "$1-closed" "Alt+V showed no View menu"
  e2e_shot "$1"
}
bottom="300x20+$E2E_X+$((E2E_Y + E2E_HEIGHT - 20))"
for bar in toolbar:t:$top statusbar:s:$bottom; do
  IFS=: read -r name key region <<<"$bar"
  e2e_grab_settled "$name-shown" "$region"
  view_menu "$name-menu-checked"
  e2e_keys "$key"
  e2e_wait_picture "$name-hidden" "$region" differs "$name-shown" "View > $name did not hide it"
  view_menu "$name-menu-unchecked"
  e2e_keys "$key"
  e2e_wait_picture "$name-back" "$region" same "$name-shown" "View > $name did not bring it back"
done
e2e_wm_close "$win"
e2e_wait_exit
e2e_pass
