#!/usr/bin/env bash
# X11's PRIMARY selection: what is selected with the keys or the mouse is offered to other
# programs at once, and a middle click pastes it, in the same window or in another one.
source "$(dirname "$0")/lib.sh"
e2e_init
word=pearpearpearpearpearpearpearpearpearpearpearpearpearpearpearpearpearpearpearpear  # one word a line
file="$HOME/pears.txt"
for _ in $(seq 59); do printf '%s\n' "$word"; done >"$file"
printf '%s' "$word" >>"$file"  # no final line end: Shift+Left at the end selects letters
e2e_open '^pears\.txt - tonvista$' "$file"
win=$E2E_WIN

# Shift and the arrows select; the selection is PRIMARY's, not the clipboard's.
since=$(e2e_now)
e2e_keys ctrl+Home shift+Right shift+Right shift+Right shift+Right
e2e_expect_eq "PRIMARY after Shift+Right x4" pear "$(e2e_primary "$since")"

# A double click selects the word under the mouse: here a whole line.
e2e_geometry "$win"
cx=$((E2E_X + E2E_WIDTH / 2)) cy=$((E2E_Y + E2E_HEIGHT / 2))
since=$(e2e_now)
xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 80 1
e2e_expect_eq "PRIMARY after a double click" "$word" "$(e2e_primary "$since")"
sleep 1  # past the double-click time: the next press is no triple click

# Dragging with the left button selects what it passes over.
since=$(e2e_now)
xdotool mousemove "$cx" "$cy" mousedown 1 mousemove $((cx - 120)) "$cy" sleep 0.2 mouseup 1
dragged=$(e2e_primary "$since")
[[ ${#dragged} -ge 8 && $word == *"$dragged"* ]] || e2e_fail "PRIMARY after a drag: \"$dragged\", not a piece of a line"

# A middle click in another window pastes it there.
"$TONVISTA" >>"$E2E_OUT" 2>&1 </dev/null &
other_pid=$!
other=$(e2e_wait_window '^Untitled - tonvista$')
e2e_geometry "$other"
xdotool mousemove $((E2E_X + E2E_WIDTH / 2)) $((E2E_Y + E2E_HEIGHT / 2)) click 2
e2e_wait_title "$other" '^Untitled\* - tonvista$'
e2e_focus "$other"
e2e_expect_eq "text pasted into the other window" "$dragged" "$(e2e_editor_text)"
e2e_keys ctrl+z
e2e_wait_title "$other" '^Untitled - tonvista$'
e2e_wm_close "$other"
wait "$other_pid" || e2e_fail "the other window's program ended with status $?"

# And in the same window, where the mouse is: the selection (the last 4 letters) goes in there.
e2e_focus "$win"
since=$(e2e_now)
e2e_keys ctrl+End shift+Left shift+Left shift+Left shift+Left
e2e_expect_eq "PRIMARY after Shift+Left x4" pear "$(e2e_primary "$since")"
e2e_geometry "$win"
xdotool mousemove $((E2E_X + E2E_WIDTH / 2)) $((E2E_Y + E2E_HEIGHT / 3)) click 2
e2e_wait_title "$win" '^pears\.txt\* - tonvista$'
text=$(e2e_editor_text)
longer=$(printf '%s\n' "$text" | awk -v n=${#word} 'length($0) == n + 4' | wc -l)
same=$(printf '%s\n' "$text" | awk -v n=${#word} 'length($0) == n' | wc -l)
e2e_expect_eq "lines four letters longer" 1 "$longer"
e2e_expect_eq "lines as they were" 59 "$same"
e2e_expect_eq "letters p" $((60 * 20 + 1)) "$(printf '%s' "$text" | tr -cd p | wc -c)"
e2e_pass
