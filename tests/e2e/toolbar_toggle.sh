#!/usr/bin/env bash
# View > Toolbar hides the toolbar and shows it again; View > Status Bar does the same for the
# status bar. Read from the screen: the strip under the menu bar (the bottom strip) changes
# when the bar goes and comes back pixel for pixel when it returns.
source "$(dirname "$0")/lib.sh"
e2e_init
e2e_start
win=$(e2e_wait_window '^Untitled - tonvista$')
e2e_focus "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"

top="300x26+$X+$((Y + 22))"
bottom="300x20+$X+$((Y + HEIGHT - 20))"
for bar in toolbar:t:$top statusbar:s:$bottom; do
  IFS=: read -r name key region <<<"$bar"
  e2e_grab_settled "$name-shown" "$region"
  e2e_keys alt+v
  e2e_shot "$name-menu-checked"
  e2e_keys "$key"
  e2e_wait_picture "$name-hidden" "$region" differs "$name-shown" "View > $name did not hide it"
  e2e_keys alt+v
  e2e_shot "$name-menu-unchecked"
  e2e_keys "$key"
  e2e_wait_picture "$name-back" "$region" same "$name-shown" "View > $name did not bring it back"
done
e2e_wm_close "$win"
e2e_wait_exit
e2e_pass
