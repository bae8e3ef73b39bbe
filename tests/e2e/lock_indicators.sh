#!/usr/bin/env bash
# Caps Lock (and Num Lock) on: their status-bar panes show "CAP" ("NUM"); off: blank again.
# The panes are read from the screen: the status bar's right end must change when a lock goes
# on and come back pixel for pixel when it goes off.
source "$(dirname "$0")/lib.sh"
e2e_init
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_geometry "$win"
# The right end of the status bar, where the three indicator panes are.
region="220x18+$((E2E_X + E2E_WIDTH - 240))+$((E2E_Y + E2E_HEIGHT - 20))"

e2e_grab_settled off "$region"
for key in Caps_Lock Num_Lock; do
  e2e_keys "$key"
  e2e_wait_picture "$key-on" "$region" differs off "$key on changed nothing in the status bar"
  e2e_keys "$key"
  e2e_wait_picture "$key-off" "$region" same off "$key off did not bring the status bar back"
done
e2e_keys Caps_Lock
e2e_wait_picture caps-on-again "$region" differs off "Caps Lock on changed nothing in the status bar"
e2e_shot caps-on
e2e_keys Caps_Lock
e2e_wait_picture caps-off-again "$region" same off "Caps Lock off did not bring the status bar back"
e2e_wm_close "$win"
e2e_wait_exit
e2e_pass
