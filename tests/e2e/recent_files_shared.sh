#!/usr/bin/env bash
# Two instances open files in turn: the recent-file list holds the four opened last, whichever
# instance opened them, and neither undoes the other's entries when it ends.
source "$(dirname "$0")/lib.sh"
e2e_init
conf=$(e2e_settings_file)
for i in 0 1 2 3 4 5 6 7; do printf 'f%s\n' "$i" >"$HOME/f$i.txt"; done

# The second instance is ours to end; lib.sh ends the first.
B_PID=
trap 'status=$?; [ -n "$B_PID" ] && kill -KILL "$B_PID" 2>/dev/null; (exit $status); e2e_cleanup' EXIT

e2e_start "$HOME/f0.txt"
a=$(e2e_wait_window '^f0\.txt - tonvista$')
"$TONVISTA" "$HOME/f1.txt" >"$E2E_ARTIFACTS/second.log" 2>&1 </dev/null &
B_PID=$!
b=$(e2e_wait_window '^f1\.txt - tonvista$')

open_in() {  # WINDOW FILE-NUMBER: File > Open in that instance
  e2e_focus "$1"
  e2e_keys ctrl+o
  local dialog
  dialog=$(e2e_wait_window '^Open$')
  e2e_focus "$dialog"
  e2e_type "$HOME/f$2.txt"
  e2e_keys Return
  e2e_wait_title "$1" "^f$2\\.txt - tonvista\$"
}
for i in 2 3 4 5 6 7; do
  if [ $((i % 2)) = 0 ]; then open_in "$a" "$i"; else open_in "$b" "$i"; fi
done
entries() { sed -n 's/^File\([0-9]*\)=.*\/\(f[0-9]\)\.txt$/\2/p' "$conf" | tr '\n' ' '; }
# The title changes as a file opens; the list is written right after it.
e2e_wait_eq "recent files while both run" "f7 f6 f5 f4 " entries

# Both end, the first after the second: the list stays as it is.
e2e_wm_close "$b"
deadline=$((SECONDS + E2E_TIMEOUT))
while kill -0 "$B_PID" 2>/dev/null; do
  [ $SECONDS -le $deadline ] || e2e_fail "the second instance did not end"
  sleep 0.1
done
wait "$B_PID" || e2e_fail "the second instance ended with status $?"
B_PID=
e2e_wm_close "$a"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_expect_eq "recent files after both ended" "f7 f6 f5 f4 " "$(entries)"
e2e_pass
