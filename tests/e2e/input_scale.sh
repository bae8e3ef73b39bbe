#!/usr/bin/env bash
# The main road: a file opened, Action > Input Scale (menu, then the toolbar's clef button), F
# major ticked with the keyboard, OK, Ctrl+S: the file holds exactly the report tool's bytes.
# Cancel and Escape leave the text alone; the dialog reopens with the last OK's selection.
source "$(dirname "$0")/lib.sh"
e2e_init
REPORT_TOOL=$(dirname "$TONVISTA")/tonvista-report
[ -x "$REPORT_TOOL" ] || e2e_fail "no report tool at $REPORT_TOOL"
"$REPORT_TOOL" F G A Bb C D E >"$E2E_TMP/expected"

# Ticks F G A A#/Bb C D E/Fb from the dialog's first state, keyboard only: the focus starts on
# OK, Tab goes OK, Cancel, then the boxes from C up; Space ticks; Enter on a box presses OK.
tick_f_major_and_ok() {
  local dialog
  dialog=$(e2e_wait_window '^Input Scale$')
  e2e_focus "$dialog"
  #          Cancel C          C#  D           D#  E           F           F#  G           G#  A           A#/Bb
  e2e_keys Tab Tab space Tab Tab space Tab Tab space Tab space Tab Tab space Tab Tab space Tab space
  e2e_shot input-scale-f-major
  e2e_keys Return
  e2e_wait_no_window '^Input Scale$'
}

# The file's inode, modification time (to the nanosecond) and size: a save changes one of them.
file_state() { stat -c '%i %.9Y %s' "$1"; }

# Ctrl+S, then waits until the file is written and checks it holds exactly the expected report.
save_and_expect_report() {
  local file=$1 before deadline=$((SECONDS + E2E_TIMEOUT))
  e2e_wait_focus "$win"  # the keys go to the window under a dialog just closed
  before=$(file_state "$file")
  e2e_keys ctrl+s
  until [ "$(file_state "$file")" != "$before" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "Ctrl+S did not write $file"
    sleep 0.1
  done
  e2e_expect_same_file "$E2E_TMP/expected" "$file"
}

# ---- the menu road, on a file opened with File > Open ----------------------------------------
file="$HOME/f major.txt"
printf 'my notes, soon replaced\n' >"$file"
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_keys ctrl+o
open=$(e2e_wait_window '^Open$')
e2e_focus "$open"
e2e_type "$file"
e2e_keys Return
e2e_wait_title "$win" '^f major\.txt - tonvista$'
e2e_focus "$win"

# Cancel, Escape: nothing changes, the modified mark stays off.
e2e_keys alt+h Left Return  # Help, then the menu to its left: Action > Input Scale
e2e_wait_dialog '^Input Scale$' >/dev/null
e2e_keys Tab Tab space Escape
e2e_wait_no_window '^Input Scale$'
e2e_wait_focus "$win"
e2e_expect_eq "title after Escape" "f major.txt - tonvista" "$(e2e_title "$win")"
e2e_expect_eq "text after Escape" "my notes, soon replaced" "$(e2e_editor_text)"

e2e_keys alt+h Left Return
tick_f_major_and_ok
e2e_wait_title "$win" '^f major\.txt\* - tonvista$'
e2e_shot main-window-report
save_and_expect_report "$file"
e2e_wait_title "$win" '^f major\.txt - tonvista$'

# Typed text goes; the dialog reopens with F major still ticked, so OK alone brings it back.
e2e_keys ctrl+End
e2e_type 'my own line'
e2e_keys alt+h Left Return
e2e_wait_dialog '^Input Scale$' >/dev/null
e2e_keys Return
e2e_wait_no_window '^Input Scale$'
save_and_expect_report "$file"
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"

# ---- the toolbar road, on a file named on the command line -------------------------------------
file="$HOME/toolbar.txt"
printf 'old text\r\n' >"$file"
e2e_open '^toolbar\.txt - tonvista$' "$file"
win=$E2E_WIN
e2e_click_toolbar_face "$win" 8  # the clef, the last button
tick_f_major_and_ok
e2e_wait_title "$win" '^toolbar\.txt\* - tonvista$'
e2e_focus "$win"
save_and_expect_report "$file"
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
