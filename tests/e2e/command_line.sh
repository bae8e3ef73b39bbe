#!/usr/bin/env bash
# The command line's answers and exit statuses; refusals show no window.
source "$(dirname "$0")/lib.sh"
e2e_init

status=$(DISPLAY='' e2e_run --help)  # no display needed for these
e2e_expect_eq "--help status" 0 "$status"
grep -q '^Usage: tonvista' "$E2E_TMP/stdout" || e2e_fail "--help printed: $(cat "$E2E_TMP/stdout")"
status=$(DISPLAY='' e2e_run --version)
e2e_expect_eq "--version status" 0 "$status"
grep -qx 'tonvista 1\.0\.0\.1' "$E2E_TMP/stdout" || e2e_fail "--version printed: $(cat "$E2E_TMP/stdout")"
if [ -w /dev/full ]; then
  status=0
  timeout "$E2E_TIMEOUT" "$TONVISTA" --help >/dev/full 2>"$E2E_TMP/stderr" || status=$?
  e2e_expect_eq "--help to a full disk" 1 "$status"
fi

for bad in "--bogus" "-x file" "a.txt b.txt" "-p" "--print-to a.txt"; do
  # shellcheck disable=SC2086
  status=$(e2e_run $bad)
  e2e_expect_eq "status of '$bad'" 2 "$status"
  e2e_expect_eq "lines on stderr for '$bad'" 1 "$(wc -l <"$E2E_TMP/stderr")"
  grep -q '^tonvista: ' "$E2E_TMP/stderr" || e2e_fail "stderr of '$bad': $(cat "$E2E_TMP/stderr")"
  [ -s "$E2E_TMP/stdout" ] && e2e_fail "'$bad' printed on stdout: $(cat "$E2E_TMP/stdout")"
done

# A file that cannot be opened: a message naming it, no main window, a failure status.
e2e_start "$HOME/no such file.txt"
box=$(e2e_wait_window '^tonvista$')
e2e_shot cannot-open
xdotool search --onlyvisible --name ' - tonvista$' >/dev/null 2>&1 && e2e_fail "a main window is shown"
e2e_focus "$box"
e2e_keys Return
e2e_wait_exit
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "exit status 0 after a file that cannot be opened"
grep -q . "$E2E_OUT" && e2e_log "output: $(cat "$E2E_OUT")"

# Escape while the file named comes in: an empty untitled window stays (the status bar says
# the open was cancelled), and the program ends as usual.
awk 'BEGIN { for (i = 0; i < 1500000; i++) printf "line %d of a big file, with some words in it\n", i }' >"$HOME/big.txt"
e2e_start "$HOME/big.txt"
win=$(e2e_wait_window 'tonvista$')
e2e_focus "$win"
e2e_keys Escape
win=$(e2e_wait_window '^Untitled - tonvista$')
e2e_shot open-cancelled
e2e_running
e2e_focus "$win"
e2e_type 'typed'
e2e_wait_title "$win" '^Untitled\* - tonvista$'
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_eq "exit status after a cancelled open" 0 "$E2E_STATUS"
rm -f "$HOME/big.txt"

# A name that starts like an option, after "--".
printf 'dash\n' >"$HOME/-p"
cd "$HOME"
e2e_start -- -p
win=$(e2e_wait_window '^-p - tonvista$')
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
