#!/usr/bin/env bash
# Print Preview by keyboard alone, against the real program in a private X server: File > Print
# Preview, Next Page and Prev Page, Two Page, Close and Escape back to the editor with the text
# untouched, and the page count coming back next run. No printer is needed: CUPS_SERVER points
# at a socket nobody listens on, so the host's printers never show up.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_init
export CUPS_SERVER="$E2E_TMP/no-print-server.sock"
unset PRINTER LPDEST

file="$HOME/long report.txt"
for i in $(seq 1 240); do printf 'Row %03d: C E G B D F A\r\n' "$i"; done >"$file"
cp "$file" "$E2E_TMP/original"

# The colour at a point of the window, as "R,G,B"; X and Y may be fractions of its size.
pixel() {
  local win=$1 fx=$2 fy=$3
  import -window "$win" "$E2E_TMP/pixel.png"
  convert "$E2E_TMP/pixel.png" -format "%[fx:int(255*p{w*$fx,h*$fy}.r+.5)],%[fx:int(255*p{w*$fx,h*$fy}.g+.5)],%[fx:int(255*p{w*$fx,h*$fy}.b+.5)]" info:
}
# What the window shows, by its look: the preview's grey surround at the left edge of the pages'
# area, and at its centre a page (one page) or the gap between two.
showing() {
  local win=$1 left centre
  left=$(pixel "$win" 0.01 0.5)
  centre=$(pixel "$win" 0.5 0.5)
  if [ "$left" != "128,128,128" ]; then echo editor
  elif [ "$centre" == "128,128,128" ]; then echo two-pages
  else echo one-page
  fi
}
# Waits until the window shows that (or, given as !that, anything else).
wait_showing() {
  local win=$1 expected=$2 deadline=$((SECONDS + E2E_TIMEOUT)) now
  while now=$(showing "$win"); if [[ $expected == !* ]]; then [ "$now" == "${expected#!}" ]; else [ "$now" != "$expected" ]; fi; do
    [ $SECONDS -le $deadline ] || e2e_fail "the window shows $now, expected $expected"
    sleep 0.1
  done
}

# Saves with Ctrl+S and checks the file is still the original, byte for byte.
save_and_compare() {
  local before
  before=$(stat -c %y "$file")  # to the nanosecond: a save a moment later shows
  e2e_keys ctrl+s
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(stat -c %y "$file")" != "$before" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "Ctrl+S did not write the file ($1)"
    sleep 0.1
  done
  e2e_expect_same_file "$E2E_TMP/original" "$file"
}

e2e_open '^long report\.txt - tonvista$' "$file"
win=$E2E_WIN
wait_showing "$win" editor

# File > Print Preview, by its letters.
e2e_keys alt+f v
wait_showing "$win" one-page
e2e_grab_settled page-1 "$win"

# Next Page shows another page; Prev Page the first again.
e2e_keys alt+n
e2e_wait_picture page-2 "$win" differs page-1 "Next Page (Alt+N) showed the same page"
e2e_keys alt+r
e2e_wait_picture page-1-again "$win" same page-1 "Prev Page (Alt+R) did not come back to the first page"

# Two pages side by side; the settings keep it at once.
e2e_keys alt+t
wait_showing "$win" two-pages
e2e_shot two-pages
settings=$(e2e_settings_file)
grep -qx 'PreviewPages=2' "$settings" || e2e_fail "the settings do not keep two pages: $(cat "$settings" 2>&1)"

# Zoomed in, the pages leave the window; zoomed out, they fit again as before.
e2e_keys alt+i
wait_showing "$win" '!two-pages'
e2e_shot zoomed
e2e_keys alt+u
wait_showing "$win" two-pages

# Close gives the editor back, the keyboard in it and the text untouched.
e2e_keys alt+c
wait_showing "$win" editor
e2e_keys ctrl+End x
e2e_wait_title "$win" '^long report\.txt\* - tonvista$'
e2e_keys BackSpace
save_and_compare "after Close"
e2e_wait_title "$win" '^long report\.txt - tonvista$'

# Escape does the same.
e2e_keys alt+f v
wait_showing "$win" two-pages
e2e_keys Escape
wait_showing "$win" editor
save_and_compare "after Escape"

# File > Exit.
e2e_keys alt+f x
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"

# Next run: the preview opens with two pages side by side.
e2e_open '^long report\.txt - tonvista$' "$file"
win=$E2E_WIN
e2e_keys alt+f v
wait_showing "$win" two-pages
e2e_shot two-pages-next-run
e2e_keys Escape
wait_showing "$win" editor
e2e_wm_close "$win"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
