#!/usr/bin/env bash
# The file behind the window, in the real program: another program's change is not overwritten
# without a question, coming back to the window offers to reload, a name that is not UTF-8 saves
# to that same file, and a start after a killed in-place save offers the old file back.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init
export XDG_STATE_HOME="$HOME/.local/state"
: "${DOC_TOOL:?the doc-tool test program}"

wait_for_bytes() {  # FILE EXPECTED-FILE: until FILE holds those bytes
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until cmp -s "$1" "$2"; do
    [ $SECONDS -le $deadline ] || e2e_fail "$1 does not hold $(od -c "$2" | head -3)"
    sleep 0.1
  done
}

# Another program appends while the window has unsaved changes: Ctrl+S asks, and Enter (the
# default) keeps the other program's file; saving anyway is Alt+Y.
file="$HOME/notes.txt"
printf 'mine\r\n' >"$file"
e2e_open '^notes\.txt - tonvista$' "$file"
win=$E2E_WIN
e2e_keys ctrl+End
e2e_type 'x'
e2e_wait_title "$win" '^notes\.txt\* - tonvista$'
printf 'theirs\r\n' >>"$file"
cp "$file" "$E2E_TMP/theirs"
e2e_keys ctrl+s
e2e_wait_window '^tonvista$' >/dev/null
e2e_shot changed-on-disk
e2e_keys Return
e2e_wait_no_window '^tonvista$'
e2e_expect_same_file "$E2E_TMP/theirs" "$file"
e2e_wait_title "$win" '^notes\.txt\* - tonvista$'
e2e_focus "$win"
e2e_keys ctrl+s
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+y
printf 'mine\r\nx' >"$E2E_TMP/mine"
wait_for_bytes "$file" "$E2E_TMP/mine"
e2e_wait_title "$win" '^notes\.txt - tonvista$'

# Unmodified, the file changes again while the About box is up; back in the window the program
# offers to reload it, and Enter does. (Changed before the About box, the window's own return
# from the save's question could see it first, on a loaded machine.)
e2e_keys alt+h a
e2e_wait_dialog '^About ' >/dev/null
printf 'later\r\n' >>"$file"
e2e_keys Escape
e2e_wait_window '^tonvista$' >/dev/null
e2e_shot reload-offer
e2e_keys Return
e2e_wait_no_window '^tonvista$'
e2e_focus "$win"
e2e_expect_eq "text after reloading" "$(printf 'mine\nxlater\n')" "$(e2e_editor_text)"
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"

# A name that is not UTF-8: shown with a replacement character, saved to that very file.
odd="$HOME/caf"$'\xe9'".txt"
printf 'old\r\n' >"$odd"
e2e_open '^caf.+\.txt - tonvista$' "$odd"
win=$E2E_WIN
e2e_keys ctrl+End
e2e_type 'x'
e2e_wait_title "$win" '^caf.+\.txt\* - tonvista$'
e2e_keys ctrl+s
printf 'old\r\nx' >"$E2E_TMP/odd"
wait_for_bytes "$odd" "$E2E_TMP/odd"
e2e_expect_eq "files in the folder" "$(printf 'caf\xe9.txt\nnotes.txt')" "$(cd "$HOME" && ls -- *.txt)"
e2e_wm_close "$win"
e2e_wait_exit

# A save in place (the file has a second name) killed halfway: the next start asks first,
# naming the file, and Enter puts the old bytes back before the file opens.
if command -v strace >/dev/null; then
  big="$HOME/linked.txt"
  for _ in $(seq 40000); do printf 'the old file, which must survive\r\n'; done >"$E2E_TMP/old"
  cp "$E2E_TMP/old" "$E2E_TMP/probe.txt" && ln "$E2E_TMP/probe.txt" "$E2E_TMP/probe-link.txt"
  timeout 20 strace -f -qq -o "$E2E_TMP/probe" -e trace=pwrite64 -e signal=none "$DOC_TOOL" fill 1500000 "$E2E_TMP/probe.txt" >/dev/null 2>&1
  main=$(head -1 "$E2E_TMP/probe" | cut -d' ' -f1)
  n=$(grep "^$main " "$E2E_TMP/probe" | grep -n 'pwrite64([0-9]*, "line 000001.*, 1048576, 0) = 1048576' | head -1 | cut -d: -f1)
  [ -n "$n" ] || e2e_fail "could not find the document's first write"
  cp "$E2E_TMP/old" "$big" && ln "$big" "$HOME/other-name.txt"
  status=0
  timeout 20 strace -f -qq -o "$E2E_TMP/trace" -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=$((n + 1)) \
    "$DOC_TOOL" fill 1500000 "$big" >/dev/null 2>&1 || status=$?
  e2e_expect_eq "status of the killed save" 137 "$status"
  cmp -s "$big" "$E2E_TMP/old" && e2e_fail "the kill came before the file changed"
  e2e_start "$big"
  e2e_wait_window '^tonvista$' >/dev/null
  e2e_shot restore-offer
  e2e_keys Return
  win=$(e2e_wait_window '^linked\.txt - tonvista$')
  e2e_expect_same_file "$E2E_TMP/old" "$big"
  e2e_expect_same_file "$E2E_TMP/old" "$HOME/other-name.txt"
  e2e_expect_eq "journal entries left" "" "$(ls -A "$XDG_STATE_HOME/tonvista/inplace")"
  e2e_expect_eq "backups left" "" "$(find "$HOME" -mindepth 1 -maxdepth 1 -name '*backup*' -printf '%f\n')"
  e2e_wm_close "$win"
  e2e_wait_exit
else
  e2e_log "strace is missing: the killed in-place save is not tried"
fi
e2e_pass
