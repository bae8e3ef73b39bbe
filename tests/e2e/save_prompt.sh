#!/usr/bin/env bash
# Unsaved text and closing: the prompt "Save changes to TITLE?" and what each answer does,
# whichever way the window is closed (window manager, File > Exit).
source "$(dirname "$0")/lib.sh"
e2e_init

# Cancel keeps the program running with the text untouched; No then ends it without saving.
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'keep me'
e2e_wait_title "$win" '^Untitled\* - tonvista$'
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_shot prompt
e2e_keys Escape
e2e_wait_no_window '^tonvista$'
e2e_running
e2e_focus "$win"
e2e_expect_eq "text after Cancel" "keep me" "$(e2e_editor_text)"
e2e_wait_title "$win" '^Untitled\* - tonvista$'
e2e_keys alt+f x  # File > Exit
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "exit status after No" 0 "$E2E_STATUS"
[ -z "$(find "$HOME" -mindepth 1 -maxdepth 1 ! -name .config)" ] || e2e_fail "No saved something: $(ls -A "$HOME")"

# Yes asks for a name (the document has none yet), saves, then ends.
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'save me'
e2e_wait_title "$win" '^Untitled\* - tonvista$'
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+y
dialog=$(e2e_wait_window '^Save As$')
e2e_focus "$dialog"
e2e_keys ctrl+a
e2e_type "$HOME/saved.txt"
e2e_keys Return
e2e_wait_exit
e2e_expect_eq "exit status after Yes" 0 "$E2E_STATUS"
[ -f "$HOME/saved.txt" ] || e2e_fail "Yes did not save $HOME/saved.txt"
e2e_expect_eq "saved text" "save me" "$(cat "$HOME/saved.txt")"
e2e_pass
