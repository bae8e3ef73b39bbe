#!/usr/bin/env bash
# The recent-file list lasts across runs, holds four files newest first, and a file that has
# gone since is explained and leaves the list.
source "$(dirname "$0")/lib.sh"
e2e_init
conf=$(e2e_settings_file)
for name in one two three four five; do
  printf '%s\n' "$name" >"$HOME/$name.txt"
  e2e_start "$HOME/$name.txt"
  win=$(e2e_wait_window "^$name\\.txt - tonvista\$")
  e2e_wm_close "$win"
  e2e_wait_exit
  e2e_expect_eq "exit status" 0 "$E2E_STATUS"
done
[ -f "$conf" ] || e2e_fail "no settings file at $conf"
entries=$(sed -n 's/^File\([0-9]*\)=\(.*\)$/\1 \2/p' "$conf")
e2e_expect_eq "recent files" "1 $HOME/five.txt
2 $HOME/four.txt
3 $HOME/three.txt
4 $HOME/two.txt" "$entries"
# The desktop's list holds all five, for file choosers, with the command that opens each.
xbel="$XDG_DATA_HOME/recently-used.xbel"
[ -f "$xbel" ] || e2e_fail "no desktop list at $xbel"
for name in one two three four five; do
  grep -qF "href=\"file://$HOME/$name.txt\"" "$xbel" || e2e_fail "$name.txt is not in the desktop's list: $(cat "$xbel")"
done
grep -qF 'name="tonvista" exec="&apos;tonvista %f&apos;"' "$xbel" || e2e_fail "the desktop's list: $(cat "$xbel")"

# Through the menu: the third entry opens three.txt; it then leads the list.
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_keys alt+f
e2e_shot file-menu
e2e_keys 3
e2e_wait_title "$win" '^three\.txt - tonvista$'
e2e_wait_title "$win" '^three\.txt - tonvista$'
# The list is written a moment after the title changes.
first_entry() { grep -m1 '^File1=' "$conf" || true; }
e2e_wait_eq "the first entry" "File1=$HOME/three.txt" first_entry

# A recent file that is gone: a message, the document stays, and the entry leaves the list.
rm "$HOME/five.txt"
e2e_keys alt+f 2  # five.txt is second now
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_shot missing-file
e2e_keys Return
e2e_wait_no_window '^tonvista$'
e2e_wait_title "$win" '^three\.txt - tonvista$'
times_listed() { grep -c 'five\.txt' "$conf" || true; }
e2e_wait_eq "times five.txt is listed" 0 times_listed
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
