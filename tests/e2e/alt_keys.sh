#!/usr/bin/env bash
# Alt+letter that names no menu types nothing into the document; the menus' Alt keys still
# work; AltGr (a German keyboard's AltGr+Q is "@") still types.
source "$(dirname "$0")/lib.sh"
e2e_init
command -v setxkbmap >/dev/null || e2e_fail "setxkbmap is not installed"
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'x'
e2e_keys alt+a alt+q alt+shift+z alt+1 alt+space
e2e_expect_eq "text after Alt+letters" "x" "$(e2e_editor_text)"

setxkbmap -layout de
e2e_keys ctrl+End ISO_Level3_Shift+q
setxkbmap -layout us
e2e_expect_eq "text after AltGr+Q on a German keyboard" "x@" "$(e2e_editor_text)"

# The File menu by its mnemonic, then Exit: the save prompt shows, No ends the program.
e2e_keys alt+f x
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
