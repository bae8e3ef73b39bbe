#!/usr/bin/env bash
# Another program writes the open file while a big one is being opened, and the window loses
# the keyboard and gets it back. Nothing is asked while the big file comes in (its input gate
# would swallow the answer): opened, it replaced the changed file and nothing is asked at all;
# cancelled with Escape, the changed file is back and the program offers to reload it then.
source "$(dirname "$0")/lib.sh"
e2e_init

# Lines of text, enough that opening them takes a few seconds: more of them in an optimised
# build, fewer under the sanitizers, whose exit after a big load is slow.
lines=8000000
[ -n "${ASAN_OPTIONS:-}" ] && lines=3000000
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "line %d of a big file, with some words in it\n", i }' >"$HOME/big.txt"

# Out of the window and back in, as switching to another program and back does.
focus_out_and_in() {
  local root
  root=$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -n1 || true)
  [ -n "$root" ] || e2e_fail "no root window to give the keyboard to"
  xdotool windowfocus "$root"
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "the keyboard did not leave window $1"
    sleep 0.1
  done
  e2e_focus "$1"
}

# Ctrl+O the big file; returns once the file dialog has gone (the load is under way).
open_big() {
  local dialog
  e2e_keys ctrl+o
  dialog=$(e2e_wait_window '^Open$')
  e2e_focus "$dialog"
  e2e_type "$HOME/big.txt"
  e2e_keys Return
  e2e_wait_no_window '^Open$'
}

no_box() {  # WHAT: no message box of the program is up
  xdotool search --onlyvisible --name '^tonvista$' >/dev/null 2>&1 && { e2e_shot "box-$1"; e2e_fail "$1: a message box is up"; }
  return 0
}

for ending in opened cancelled; do
  printf 'first\n' >"$HOME/doc1.txt"
  e2e_open '^doc1\.txt - tonvista$' "$HOME/doc1.txt"
  win=$E2E_WIN
  open_big
  printf 'first, then theirs\n' >"$HOME/doc1.txt"
  focus_out_and_in "$win"
  # Time for a question to come up, were one asked now (the load goes on for seconds).
  sleep 0.5
  no_box "while $ending"
  e2e_title "$win" | grep -q '^doc1\.txt - tonvista$' || e2e_fail "the big file was already open: make it bigger"
  if [ "$ending" = cancelled ]; then
    e2e_keys Escape
    # Over now, and the file that changed is back: the program offers to reload it.
    e2e_wait_dialog '^tonvista$' >/dev/null
    e2e_shot reload-after-cancel
    e2e_keys Return
    e2e_wait_no_window '^tonvista$'
    e2e_focus "$win"
    e2e_expect_eq "doc1 reloaded" 'first, then theirs' "$(e2e_editor_text)"
    e2e_title "$win" | grep -q '^doc1\.txt - tonvista$' || e2e_fail "title after the reload: $(e2e_title "$win")"
  else
    e2e_wait_title "$win" '^big\.txt - tonvista$' 120
    sleep 0.5
    no_box "after the big file came in"
    # The window answers: a key types.
    e2e_focus "$win"
    e2e_keys ctrl+End
    e2e_type 'x'
    e2e_wait_title "$win" '^big\.txt\* - tonvista$'
    e2e_keys BackSpace
  fi
  kill -TERM "$E2E_PID"
  e2e_wait_exit
  rm -rf "$XDG_STATE_HOME"
done
e2e_pass
