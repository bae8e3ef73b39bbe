#!/usr/bin/env bash
# Closing a message box, a file dialog or the print dialog gives the keyboard back to the main
# window: its shortcuts work again at once, with no click. Here with no window manager, which
# otherwise leaves no window active. Along the way: a Windows-1252 file that gets a character
# it cannot hold, saved as UTF-8 only when the user says so.
source "$(dirname "$0")/lib.sh"
e2e_init
export CUPS_SERVER="$E2E_TMP/no-print-server.sock"  # nobody listens: no real printer is asked

file="$HOME/ansi.txt"
printf 'caf\xe9 \x80\r\n' >"$file"
cp "$file" "$E2E_TMP/original"
e2e_keyboard_has Greek_lambda
e2e_open '^ansi.txt - tonvista$' "$file"
win=$E2E_WIN
e2e_keys ctrl+End
e2e_type 'λ'
e2e_wait_title "$win" '^ansi.txt\* - tonvista$'

# Cancel: nothing written, still modified, and Ctrl+S asks again.
e2e_keys ctrl+s
e2e_wait_window '^tonvista$' >/dev/null
e2e_shot utf8-question
e2e_keys Escape
e2e_wait_no_window '^tonvista$'
e2e_expect_same_file "$E2E_TMP/original" "$file"
e2e_wait_focus "$win"
e2e_wait_title "$win" '^ansi.txt\* - tonvista$'
e2e_keys ctrl+s
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys Return
e2e_wait_title "$win" '^ansi.txt - tonvista$'
printf 'caf\xc3\xa9 \xe2\x82\xac\r\n\xce\xbb' >"$E2E_TMP/expected"
e2e_expect_same_file "$E2E_TMP/expected" "$file"

# Each dialog closed with Escape; its shortcut opens it again straight away.
for step in 'ctrl+o ^Open$' 'ctrl+p ^Print$'; do
  read -r keys title <<<"$step"
  e2e_keys "$keys"
  e2e_wait_dialog "$title" >/dev/null
  e2e_keys Escape
  e2e_wait_no_window "$title"
  e2e_wait_focus "$win"
  e2e_keys "$keys"
  e2e_wait_dialog "$title" >/dev/null
  e2e_keys Escape
  e2e_wait_no_window "$title"
  e2e_wait_focus "$win"
done

# And typing lands in the text.
e2e_type 'x'
e2e_wait_title "$win" '^ansi.txt\* - tonvista$'
e2e_expect_eq "text" "$(printf 'café €\nλx')" "$(e2e_editor_text | tr -d '\r')"
# A menu left with Escape keeps the menu bar in keyboard mode; a dialog opened from it next
# must still hand the keyboard back to the text, not to the menu bar.
e2e_keys alt+f Escape alt+h a
e2e_wait_dialog '^About tonvista$' >/dev/null
e2e_keys Escape
e2e_wait_no_window '^About tonvista$'
e2e_wait_focus "$win"
e2e_keys ctrl+End
e2e_type 'y'
e2e_expect_eq "text after About from the menu bar" "$(printf 'café €\nλxy')" "$(e2e_editor_text | tr -d '\r')"
e2e_pass
