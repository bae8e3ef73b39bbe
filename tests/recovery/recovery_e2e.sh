#!/usr/bin/env bash
# The recovery folder in the real program: a FIFO under a kept copy's name or a lock's does not
# hold the start up, and a copy beside them is still offered and recovered.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init
folder="$XDG_STATE_HOME/tonvista/recovery"
mkdir -p "$folder"
chmod 700 "$XDG_STATE_HOME/tonvista" "$folder"
mkfifo "$folder/1-aaaa.recovery" "$folder/2-bbbb.lock"
printf 'recovery-file 1\npid 1\ntime 0\npath \nsize 9\n\nkept text' >"$folder/3-cccc.recovery"

e2e_start
prompt=$(e2e_wait_window '^tonvista$')
e2e_focus "$prompt"
e2e_keys Return
e2e_wait_no_window '^tonvista$'
win=$(e2e_wait_window '^Untitled\* - tonvista$')
e2e_focus "$win"
e2e_expect_eq "recovered text" "kept text" "$(e2e_editor_text)"
for fifo in "$folder/1-aaaa.recovery" "$folder/2-bbbb.lock"; do
  [ -p "$fifo" ] || e2e_fail "$fifo did not stay as it was"
done

# No at the save prompt: the recovered text goes, and the program ends.
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "status" 0 "$E2E_STATUS"
e2e_pass
