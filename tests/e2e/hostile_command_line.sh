#!/usr/bin/env bash
# Arguments an adversary would try: names after "--" that Qt would take for its options, Qt's
# own options, printing a file that is not there, control characters, and no usable display.
# Each gets a file opened, or one line on standard error and a failure status: never a hang,
# an abort or a terminal driven by what was typed.
source "$(dirname "$0")/lib.sh"
e2e_init
cd "$HOME"

# After "--", a name is a file for tonvista, even one Qt would read as its option.
for name in -reverse -title -platform; do
  printf 'x\r\n' >"./$name"
  e2e_start -- "$name"
  win=$(e2e_wait_window "^$name - tonvista\$")
  e2e_wm_close "$win"
  e2e_wait_exit
  e2e_expect_eq "exit status after -- $name" 0 "$E2E_STATUS"
done

# Qt's own options are Qt's: tonvista never refuses them.
for options in "-testability" "-reverse" "-style Fusion" "-name tonvista-test"; do
  # shellcheck disable=SC2086
  e2e_start $options
  win=$(e2e_wait_window '^Untitled - tonvista$')
  e2e_wm_close "$win"
  e2e_wait_exit
  e2e_expect_eq "exit status with $options" 0 "$E2E_STATUS"
done

# A name that is not UTF-8 is the file of those bytes.
printf 'caf\n' >"$HOME/caf"$'\xe9'".txt"
e2e_start "$HOME/caf"$'\xe9'".txt"
win=$(e2e_wait_window '^caf.*\.txt - tonvista$')
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status for a name that is not UTF-8" 0 "$E2E_STATUS"

# One line on standard error, nothing on standard output, no window, this status.
expect_one_line() {  # WHAT STATUS EXPECTED-STATUS PATTERN
  e2e_expect_eq "$1: exit status ($(cat "$E2E_TMP/stderr"))" "$3" "$2"
  e2e_expect_eq "$1: lines on stderr ($(cat "$E2E_TMP/stderr"))" 1 "$(wc -l <"$E2E_TMP/stderr")"
  grep -q -- "$4" "$E2E_TMP/stderr" || e2e_fail "$1: stderr says: $(cat "$E2E_TMP/stderr")"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$E2E_TMP/stderr" && e2e_fail "$1: control characters on stderr"
  [ -s "$E2E_TMP/stdout" ] && e2e_fail "$1: printed on stdout: $(cat "$E2E_TMP/stdout")"
  xdotool search --onlyvisible --name 'tonvista' >/dev/null 2>&1 && e2e_fail "$1: a window is left"
  return 0
}

# Printing a file that cannot be opened: said at once, no box to wait on.
for switch in --print -p /p; do
  expect_one_line "$switch nothere.txt" "$(E2E_TIMEOUT=10 e2e_run "$switch" "$HOME/nothere.txt")" 1 \
    "^tonvista: Cannot open $HOME/nothere.txt"
done
expect_one_line "--print-to nothere.txt" "$(E2E_TIMEOUT=10 e2e_run --print-to "$HOME/nothere.txt" somewhere)" 1 \
  "^tonvista: Cannot open $HOME/nothere.txt"
# A line break in the name is the name's: escaped, not a space.
expect_one_line "--print a name with a line break" "$(E2E_TIMEOUT=10 e2e_run --print "$HOME/not"$'\n'"here.txt")" 1 \
  "^tonvista: Cannot open $HOME/not\\\\nhere.txt\. The file does not exist\.$"

# Control characters in arguments are echoed escaped.
expect_one_line "an escape sequence" "$(e2e_run $'-\e[2J\e]0;x\a')" 2 "^tonvista: unknown option '-\\\\x1b\[2J\\\\x1b\]0;x\\\\x07'"
expect_one_line "a line break" "$(e2e_run a.txt $'C\nD')" 2 "^tonvista: unexpected argument 'C\\\\nD'"

# No display, one that cannot be opened, no such platform: one line naming the cause.
expect_one_line "no display" "$(DISPLAY='' e2e_run)" 1 '^tonvista: cannot start: no display'
expect_one_line "a display that is not there" "$(e2e_run -display :987)" 1 '^tonvista: cannot start: cannot open display :987$'
expect_one_line "an unknown platform" "$(e2e_run -platform bogus)" 1 \
  '^tonvista: cannot start: unknown platform plugin "bogus" (there are: .*xcb.*)$'
expect_one_line "an unknown platform from the environment" "$(QT_QPA_PLATFORM=$'bo\ngus' e2e_run)" 1 \
  '^tonvista: cannot start: unknown platform plugin "bo\\ngus"'
# Wayland asked for where no compositor runs: said so, not Qt's advice to reinstall.
expect_one_line "Wayland without a compositor" "$(QT_QPA_PLATFORM=wayland e2e_run)" 1 \
  '^tonvista: cannot start: no Wayland compositor was found (WAYLAND_DISPLAY is not set)$'
expect_one_line "Wayland at a display no compositor serves" "$(WAYLAND_DISPLAY=wayland-e2e e2e_run -platform wayland)" 1 \
  '^tonvista: cannot start: no Wayland compositor was found at "wayland-e2e"$'
e2e_pass
