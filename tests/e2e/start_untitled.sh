#!/usr/bin/env bash
# No argument: an empty, unmodified document called Untitled; closing it asks nothing.
source "$(dirname "$0")/lib.sh"
e2e_init
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_shot started
e2e_expect_eq "text of a new document" "" "$(E2E_TIMEOUT=2 e2e_editor_text || true)"
e2e_expect_eq "title" "Untitled - tonvista" "$(e2e_title "$win")"
# Not modified: the window manager's close ends the program without a prompt.
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
