#!/usr/bin/env bash
# Unsaved text survives the program's end: after kill -9 and after SIGTERM the next start offers
# the kept text, Enter recovers it as a modified document bound to its file, and Save writes it
# there. The recovery folder is the user's own and is empty again once the text is saved.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init
folder="$XDG_STATE_HOME/tonvista/recovery"

# Waits until a recovery file holds this text.
wait_kept() {
  local text=$1 deadline=$((SECONDS + E2E_TIMEOUT)) f
  while [ $SECONDS -le $deadline ]; do
    for f in "$folder"/*.recovery; do
      [ -f "$f" ] && grep -qF -- "$text" "$f" && return 0
    done
    sleep 0.1
  done
  e2e_fail "no recovery file with '$text' in $folder: $(ls -la "$folder" 2>&1)"
}

# Waits until no recovery file is left; fails with the message after E2E_TIMEOUT s. (The program
# deletes a kept copy just after it shows what made it needless.)
wait_none_kept() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ -n "$(ls "$folder"/*.recovery 2>/dev/null)" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "$1: $(ls "$folder")"
    sleep 0.1
  done
}

# This instance's window with this title, into win: another instance may have the same title.
instance_window() {
  local title=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  until win=$(xdotool search --all --onlyvisible --pid "$E2E_PID" --name "$title" 2>/dev/null | head -n1) && [ -n "$win" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "no window '$title' of the new instance (windows: $(e2e_titles))"
    sleep 0.1
  done
}

# A window titled so, other than the one given: the message box that follows another.
next_window() {
  local pattern=$1 old=$2 deadline=$((SECONDS + E2E_TIMEOUT)) id
  while [ $SECONDS -le $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -vx "$old" | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no window '$pattern' after window $old (windows: $(e2e_titles))"
}

# Starts the program, which offers the kept text; Enter takes it.
recover() {
  local title=$1 prompt
  e2e_start
  prompt=$(e2e_wait_window '^tonvista$')
  e2e_shot "offer-$2"
  e2e_focus "$prompt"
  e2e_keys Return
  e2e_wait_no_window '^tonvista$'
  instance_window "$title"
}

# --- kill -9 while a file has unsaved changes (LF line ends, kept as they are) -------------------
printf 'first line\nsecond\n' >"$HOME/notes.txt"
e2e_open '^notes.txt - tonvista$' "$HOME/notes.txt"
win=$E2E_WIN
e2e_keys ctrl+End
e2e_type 'added'
e2e_keys Return
e2e_type 'last'
e2e_wait_title "$win" '^notes.txt\* - tonvista$'
wait_kept 'last'
e2e_expect_eq "folder mode" 700 "$(stat -c %a "$folder")"
for f in "$folder"/*.recovery; do e2e_expect_eq "mode of $(basename "$f")" 600 "$(stat -c %a "$f")"; done
kill -KILL "$E2E_PID"
e2e_wait_exit

recover '^notes.txt\* - tonvista$' kill
e2e_focus "$win"
e2e_expect_eq "recovered text" "$(printf "first line\nsecond\nadded\nlast")" "$(e2e_editor_text)"
e2e_keys ctrl+s
e2e_wait_title "$win" '^notes.txt - tonvista$'
printf "first line\nsecond\nadded\nlast" >"$E2E_TMP/expected"
e2e_expect_same_file "$E2E_TMP/expected" "$HOME/notes.txt"
wait_none_kept "saved, but recovery files stay"
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
[ -z "$(ls -A "$folder")" ] || e2e_fail "the recovery folder is not empty after a clean end: $(ls -A "$folder")"

# --- kill -9, then another program appends to the file before the next start: the recovered
# text is told of the change and does not overwrite it without a question (No is the default) --
printf 'mine\n' >"$HOME/shared.txt"
e2e_open '^shared.txt - tonvista$' "$HOME/shared.txt"
win=$E2E_WIN
e2e_keys ctrl+End
e2e_type 'unsaved'
e2e_wait_title "$win" '^shared.txt\* - tonvista$'
wait_kept 'unsaved'
kill -KILL "$E2E_PID"
e2e_wait_exit
printf 'theirs\n' >>"$HOME/shared.txt"
cp "$HOME/shared.txt" "$E2E_TMP/theirs"

e2e_open '^tonvista$'
prompt=$E2E_WIN
e2e_keys Return
# Back in the window the change is told: as soon as the offer is gone where a window manager
# hands the focus back, once the window gets it here.
deadline=$((SECONDS + E2E_TIMEOUT))
while xdotool search --onlyvisible --name '^tonvista$' 2>/dev/null | grep -qx "$prompt"; do
  [ $SECONDS -le $deadline ] || e2e_fail "the offer is still there"
  sleep 0.1
done
instance_window '^shared.txt\* - tonvista$'
e2e_focus "$win"
warning=$(next_window '^tonvista$' "$prompt")
e2e_shot changed-after-crash
e2e_focus "$warning"
e2e_keys Return
e2e_wait_no_window '^tonvista$'
e2e_focus "$win"
e2e_keys ctrl+s
question=$(e2e_wait_window '^tonvista$')
e2e_shot save-over-their-change
e2e_focus "$question"
e2e_keys Escape
e2e_wait_no_window '^tonvista$'
e2e_expect_same_file "$E2E_TMP/theirs" "$HOME/shared.txt"
e2e_wait_title "$win" '^shared.txt\* - tonvista$'
e2e_focus "$win"
e2e_expect_eq "recovered text, not saved" "$(printf 'mine\nunsaved')" "$(e2e_editor_text)"
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
e2e_expect_same_file "$E2E_TMP/theirs" "$HOME/shared.txt"
[ -z "$(ls -A "$folder")" ] || e2e_fail "recovery files left after No: $(ls -A "$folder")"

# --- SIGTERM on an untitled document, with text typed just before -------------------------------
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'kept early'
wait_kept 'kept early'
e2e_type ' and late'
kill -TERM "$E2E_PID"
e2e_wait_exit
e2e_expect_eq "status after SIGTERM" 143 "$E2E_STATUS"
grep -qF 'kept early and late' "$folder"/*.recovery || e2e_fail "SIGTERM did not keep the latest text"

recover '^Untitled\* - tonvista$' term
e2e_focus "$win"
e2e_expect_eq "recovered untitled text" "kept early and late" "$(e2e_editor_text)"
# No at the save prompt lets the text go, kept copy and all.
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
[ -z "$(ls -A "$folder")" ] || e2e_fail "No left recovery files: $(ls -A "$folder")"

# --- SIGHUP and SIGINT keep the text the same way; No at the offer deletes it -------------------
for sig in HUP INT; do
  # A background job of a script starts with SIGINT ignored, and the program leaves it so: this
  # one starts as a terminal would start it.
  env --default-signal="$sig" "$TONVISTA" >>"$E2E_OUT" 2>&1 </dev/null &
  E2E_PID=$!
  win=$(e2e_wait_window '^Untitled - tonvista$')
  e2e_focus "$win"
  e2e_type "before $sig"
  e2e_wait_title "$win" '^Untitled\* - tonvista$'
  kill -"$sig" "$E2E_PID"
  e2e_wait_exit
  e2e_expect_eq "status after SIG$sig" $((128 + $(kill -l "$sig"))) "$E2E_STATUS"
  grep -qF "before $sig" "$folder"/*.recovery || e2e_fail "SIG$sig did not keep the text"
  e2e_open '^tonvista$'
  prompt=$E2E_WIN
  e2e_keys alt+n
  win=$(e2e_wait_window '^Untitled - tonvista$')
  wait_none_kept "refused, but kept"
  e2e_wm_close "$win"
  e2e_wait_exit
done

# --- a start that names a file shows that file: an untitled document's kept text is left for a
# later start without a file, and the status bar says so ------------------------------------------
e2e_open '^Untitled - tonvista$'
win=$E2E_WIN
e2e_type 'kept untitled'
wait_kept 'kept untitled'
kill -KILL "$E2E_PID"
e2e_wait_exit
printf 'the file\n' >"$HOME/named.txt"
e2e_open '^named.txt - tonvista$' "$HOME/named.txt"
win=$E2E_WIN
e2e_shot named-file-start
# The keys reach the file, not an offer.
e2e_keys ctrl+End
e2e_type 'typed'
e2e_wait_title "$win" '^named.txt\* - tonvista$'
e2e_expect_eq "the named file's text" "$(printf 'the file\ntyped')" "$(e2e_editor_text)"
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit
grep -qF 'kept untitled' "$folder"/*.recovery || e2e_fail "the untitled text is no longer kept"
recover '^Untitled\* - tonvista$' after-named
e2e_focus "$win"
e2e_expect_eq "untitled text recovered later" "kept untitled" "$(e2e_editor_text)"
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_keys alt+n
e2e_wait_exit

# Two running instances keep apart: the second is not offered the first one's text, and once
# the first is killed a third start offers its text, not the second's.
e2e_start
first=$E2E_PID
win=$(e2e_wait_window '^Untitled - tonvista$')
e2e_focus "$win"
e2e_type 'from the first'
wait_kept 'from the first'
e2e_start
second=$E2E_PID
win2=$(e2e_wait_window '^Untitled - tonvista$')
e2e_focus "$win2"
e2e_type 'from the second'  # reaches the editor only with no offer in the way
e2e_wait_title "$win2" '^Untitled\* - tonvista$'
wait_kept 'from the second'
kill -KILL "$first"
wait "$first" 2>/dev/null || true
recover '^Untitled\* - tonvista$' live
e2e_focus "$win"
e2e_expect_eq "text offered after the first was killed" "from the first" "$(e2e_editor_text)"
kill -KILL "$second" "$E2E_PID"
wait "$second" "$E2E_PID" 2>/dev/null || true
E2E_PID=
rm -rf "$folder"

# Started with SIGHUP ignored (nohup), the program leaves it ignored.
(trap '' HUP; exec "$TONVISTA" >>"$E2E_OUT" 2>&1 </dev/null) &
E2E_PID=$!
win=$(e2e_wait_window '^Untitled - tonvista$')
kill -HUP "$E2E_PID"
e2e_running
e2e_wm_close "$win"
e2e_wait_exit
e2e_pass
