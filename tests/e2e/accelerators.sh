#!/usr/bin/env bash
# Every shortcut of the accelerator table reaches its command.
source "$(dirname "$0")/lib.sh"
e2e_init
# The machine's own printers stay out of it.
export CUPS_SERVER="$E2E_TMP/no-print-server.sock"
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
text() { e2e_editor_text; }

# Undo: Ctrl+Z and Alt+Backspace.
for undo in ctrl+z alt+BackSpace; do
  e2e_type 'abc'
  e2e_keys "$undo"
  e2e_type 'Z'
  e2e_expect_eq "text after typing and $undo" "Z" "$(text)"
  e2e_keys ctrl+Home ctrl+shift+End Delete
done

# Copy, cut and paste, both spellings of each.
for keys in "ctrl+c ctrl+x ctrl+v" "ctrl+Insert shift+Delete shift+Insert"; do
  read -r copy cut paste <<<"$keys"
  e2e_type 'one two'
  since=$(e2e_now)
  e2e_keys ctrl+Home ctrl+shift+End "$copy"
  e2e_expect_eq "clipboard after $copy" "one two" "$(e2e_clipboard "$since")"
  since=$(e2e_now)
  e2e_keys ctrl+End shift+ctrl+Left "$cut"
  e2e_expect_eq "clipboard after $cut" "two" "$(e2e_clipboard "$since")"
  e2e_keys ctrl+Home "$paste"
  e2e_expect_eq "text after $paste" "twoone " "$(text)"
  e2e_keys ctrl+Home ctrl+shift+End Delete
done

# F6 and Shift+F6: there is no other pane, so nothing changes.
e2e_type 'still here'
e2e_keys F6 shift+F6
e2e_type '!'
e2e_expect_eq "text after F6, Shift+F6" "still here!" "$(text)"

# Ctrl+S on a new document asks for a name; Ctrl+O asks for a file.
e2e_keys ctrl+s
e2e_wait_dialog '^Save As$' >/dev/null
e2e_keys Escape
e2e_wait_no_window '^Save As$'
e2e_focus "$win"
e2e_keys ctrl+o
e2e_wait_dialog '^Open$' >/dev/null
e2e_keys Escape
e2e_wait_no_window '^Open$'
# Ctrl+P shows the print dialog (no printer here: it still offers a PDF file); Escape prints
# nothing and leaves the text alone.
e2e_focus "$win"
e2e_keys ctrl+p
e2e_wait_dialog '^Print$' >/dev/null
e2e_keys Escape
e2e_wait_no_window '^Print$'
e2e_wait_focus "$win"
e2e_expect_eq "text after Ctrl+P, Escape" "still here!" "$(text)"

# Ctrl+N: the save prompt for the unsaved text, then an empty document.
e2e_focus "$win"
e2e_keys ctrl+n
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_title "$win" '^Untitled - tonvista$'
e2e_focus "$win"
e2e_type 'Z'
e2e_expect_eq "text after Ctrl+N" "Z" "$(text)"
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
