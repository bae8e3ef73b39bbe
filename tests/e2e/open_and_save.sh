#!/usr/bin/env bash
# A file named on the command line: its name in the caption, its text in the editor, and Save
# writes the very same bytes back.
source "$(dirname "$0")/lib.sh"
e2e_init
file="$HOME/C major.txt"
printf 'Scale: C D E F G A B\r\nChords:\tC Dm Em\r\nlf only\nno final end: \xc3\xa9\xe2\x99\xaf' >"$file"
cp "$file" "$E2E_TMP/original"
e2e_open '^C major\.txt - tonvista$' "$file"
win=$E2E_WIN
e2e_shot opened
# The clipboard holds the text with plain line ends; the bytes on disk are checked below.
expected=$(printf 'Scale: C D E F G A B\nChords:\tC Dm Em\nlf only\nno final end: \xc3\xa9\xe2\x99\xaf')
e2e_expect_eq "text shown" "$expected" "$(e2e_editor_text)"
e2e_keys ctrl+End
before=$(stat -c %y "$file")  # to the nanosecond: a save a moment later shows
e2e_keys ctrl+s
deadline=$((SECONDS + E2E_TIMEOUT))
until [ "$(stat -c %y "$file")" != "$before" ]; do
  [ $SECONDS -le $deadline ] || e2e_fail "Ctrl+S did not write the file"
  sleep 0.1
done
e2e_expect_same_file "$E2E_TMP/original" "$file"
e2e_expect_eq "title after saving" "C major.txt - tonvista" "$(e2e_title "$win")"
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
