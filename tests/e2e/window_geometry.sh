#!/usr/bin/env bash
# The window opens where and as large as it was left, across runs; a place given on the command
# line (-qwindowgeometry, -geometry) is used for that run alone and changes nothing kept.
source "$(dirname "$0")/lib.sh"
e2e_init
placed() { e2e_geometry "$1"; echo "${E2E_WIDTH}x$E2E_HEIGHT+$E2E_X+$E2E_Y"; }

# A first run: moved and resized, then closed.
e2e_open '^Untitled - tonvista$'
xdotool windowsize "$E2E_WIN" 520 360
xdotool windowmove "$E2E_WIN" 40 60
e2e_wait_eq "moved and resized" "520x360+40+60" placed "$E2E_WIN"
e2e_wm_close "$E2E_WIN"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"

# The next run opens there.
e2e_open '^Untitled - tonvista$'
e2e_wait_eq "the second start" "520x360+40+60" placed "$E2E_WIN"
e2e_shot second-start
e2e_wm_close "$E2E_WIN"
e2e_wait_exit

# A place from the command line wins, for this run only: moved again, it is not kept.
for option in -qwindowgeometry -geometry; do
  e2e_open '^Untitled - tonvista$' "$option" 300x200+5+7
  e2e_wait_eq "$option" "300x200+5+7" placed "$E2E_WIN"
  xdotool windowmove "$E2E_WIN" 90 90
  e2e_wait_eq "$option, moved" "300x200+90+90" placed "$E2E_WIN"
  e2e_wm_close "$E2E_WIN"
  e2e_wait_exit
  e2e_expect_eq "$option: exit status" 0 "$E2E_STATUS"
done
e2e_open '^Untitled - tonvista$'
e2e_wait_eq "after runs placed by the command line" "520x360+40+60" placed "$E2E_WIN"
e2e_wm_close "$E2E_WIN"
e2e_wait_exit
e2e_pass
