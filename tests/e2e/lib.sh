# End-to-end test harness: tonvista in a private X server, driven as a user would drive it.
# shellcheck shell=bash
#
# A scenario is a bash script that sources this file, calls e2e_init, then drives the program:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init                              # private Xvfb, HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR
#   e2e_open 'some-file.txt - tonvista$' some-file.txt   # start, wait for the window, focus it
#   win=$E2E_WIN
#   e2e_keys ctrl+s                       # xdotool key, to the focused window
#   e2e_type 'hello'                      # xdotool type (outside ASCII: see e2e_keyboard_has)
#   e2e_wait_title "$win" '\* - tonvista$'
#   e2e_shot after-save                   # screenshot into $E2E_ARTIFACTS
#   e2e_wm_close "$win"                   # the window manager's close (WM_DELETE_WINDOW)
#   e2e_wait_exit                         # the program's exit status in $E2E_STATUS
#
# Environment (set by tests/e2e/CMakeLists.txt; defaults for running a scenario by hand):
#   TONVISTA       the program (default: build/bin/tonvista of this checkout)
#   E2E_X11        the e2e-x11 helper (WM close, clipboard)
#   E2E_ARTIFACTS  where screenshots and the program's output go (default: a folder in $E2E_TMP)
#   E2E_TIMEOUT    seconds every wait may take at most (default 15)
#
# Every wait is bounded; a failed check prints what was expected and what was there, takes a
# screenshot and ends the scenario with status 1. Cleanup (the program, Xvfb, the temporary
# folder unless E2E_KEEP=1) runs on any exit. Nothing here uses a fixed display number.

set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
: "${TONVISTA:=$E2E_ROOT/build/bin/tonvista}"
: "${E2E_X11:=$E2E_ROOT/build/bin/e2e-x11}"
: "${E2E_TIMEOUT:=15}"
E2E_NAME=$(basename "$0" .sh)
E2E_PID=
E2E_XVFB_PID=

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_shot "failure" || true
  if [ -n "${E2E_OUT:-}" ] && [ -s "$E2E_OUT" ]; then
    e2e_log "the program said:"
    sed 's/^/    /' "$E2E_OUT" >&2 || true
  fi
  exit 1
}

e2e_cleanup() {
  local status=$?
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then kill -KILL "$E2E_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; wait "$E2E_XVFB_PID" 2>/dev/null || true; fi
  if [ "${E2E_KEEP:-0}" != 1 ] && [ -n "${E2E_TMP:-}" ]; then rm -rf "$E2E_TMP"; fi
  exit "$status"
}

# Starts the private X server and the private home. Call once, first.
e2e_init() {
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
  [ -x "$TONVISTA" ] || e2e_fail "no program at $TONVISTA"
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-e2e.XXXXXX")
  trap e2e_cleanup EXIT
  : "${E2E_ARTIFACTS:=$E2E_TMP/artifacts}"
  E2E_ARTIFACTS="$E2E_ARTIFACTS/$E2E_NAME"
  mkdir -p "$E2E_ARTIFACTS"
  export HOME="$E2E_TMP/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_RUNTIME_DIR="$E2E_TMP/run"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  # Recovery files of their own, kept out of HOME (scenarios check what a run left there).
  export XDG_STATE_HOME="$E2E_TMP/state"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
  export LC_ALL=C.UTF-8 QT_ACCESSIBILITY=0

  # A cookie only this test knows: the server reads it from its -auth file, the clients from
  # XAUTHORITY once the display number is known.
  export XAUTHORITY="$E2E_TMP/xauth"
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : >"$E2E_TMP/server-auth"
  xauth -q -f "$E2E_TMP/server-auth" add :0 . "$cookie" 2>/dev/null

  local fifo="$E2E_TMP/displayfd"
  mkfifo "$fifo"
  # -noreset: the server keeps its keyboard map (e2e_keyboard_has) while no client is connected.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp -auth "$E2E_TMP/server-auth" \
    3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local number
  number=$(timeout "$E2E_TIMEOUT" head -n1 "$fifo") || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$number"
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  E2E_OUT="$E2E_ARTIFACTS/program.log"
  e2e_log "display $DISPLAY, home $HOME"
}

# The settings file tonvista keeps its recent-file list in.
e2e_settings_file() { printf '%s\n' "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/tonvista.conf"; }

# Starts tonvista with these arguments in the background (output into $E2E_OUT).
e2e_start() {
  "$TONVISTA" "$@" >>"$E2E_OUT" 2>&1 </dev/null &
  E2E_PID=$!
}

# The usual opening of a scenario: starts tonvista with ARGS, waits for its main window (title
# matching PATTERN), gives it the keyboard; its id goes to E2E_WIN. (Not printed, like
# e2e_wait_exit: the program must be started by this shell, not a command substitution's.)
e2e_open() {
  local pattern=$1
  shift
  e2e_start "$@"
  E2E_WIN=$(e2e_wait_window "$pattern")
  e2e_focus "$E2E_WIN"
}

# Runs tonvista in the foreground with these arguments; its status on stdout, output in the
# files $E2E_TMP/stdout and $E2E_TMP/stderr.
e2e_run() {
  local status=0
  timeout "$E2E_TIMEOUT" "$TONVISTA" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" </dev/null || status=$?
  echo "$status"
}

# The id of a visible window of the program whose title matches the regular expression.
e2e_wait_window() {
  local pattern=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT})) id
  while [ $SECONDS -le $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    if [ -n "$E2E_PID" ] && ! kill -0 "$E2E_PID" 2>/dev/null; then e2e_fail "the program ended while waiting for a window '$pattern'"; fi
    sleep 0.1
  done
  e2e_fail "no window titled '$pattern' within ${2:-$E2E_TIMEOUT} s (windows: $(e2e_titles))"
}

# The id of a dialog (title matching the regular expression) once it shows and has the
# keyboard: keys sent earlier would go to the window under it.
e2e_wait_dialog() {
  local id
  id=$(e2e_wait_window "$@")
  e2e_wait_focus "$id"
  echo "$id"
}

# Titles of every visible window, for messages.
e2e_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"; done
}

e2e_title() { xdotool getwindowname "$1"; }

# Waits until the window's title matches the regular expression.
e2e_wait_title() {
  local id=$1 pattern=$2 deadline=$((SECONDS + ${3:-$E2E_TIMEOUT})) title=
  while [ $SECONDS -le $deadline ]; do
    title=$(xdotool getwindowname "$id" 2>/dev/null || true)
    if [[ $title =~ $pattern ]]; then return 0; fi
    sleep 0.1
  done
  e2e_fail "title of window $id is '$title', expected /$pattern/"
}

# Waits until no visible window matches the regular expression.
e2e_wait_no_window() {
  local pattern=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $deadline ]; do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  e2e_fail "a window titled '$pattern' is still there"
}

# Puts these keysyms (Greek_lambda, EuroSign, ...) on free keys of the keyboard, as a user's
# layout would have them. Call before e2e_start for every character outside ASCII that a
# scenario types: xdotool would otherwise map such a character onto a spare key for one
# keystroke and map it away again, and a program busy at that moment reads the map after it
# has changed back and types nothing.
e2e_keyboard_has() { "$E2E_X11" bind "$@" || e2e_fail "cannot put $* on the keyboard"; }

# Waits until the X keyboard focus is on the window (after a dialog goes it comes back a moment
# later, on a loaded machine more than a moment).
e2e_wait_focus() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "the keyboard did not come to window $1 (it is on $(xdotool getwindowfocus))"
    sleep 0.1
  done
}

# Gives the window the keyboard; --sync returns once the focus was there (a dialog the program
# opens just then may take it away again at once).
e2e_focus() {
  timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$1" 2>/dev/null || {
    xdotool windowfocus "$1"
    e2e_wait_focus "$1"
  }
}

# Keys as xdotool names them (ctrl+s, alt+f, Escape), one after another. The program takes its
# input in order: a scenario waits for what the keys show (a title, a window, a picture, the
# clipboard), not for a time.
e2e_keys() { xdotool key --delay 60 "$@"; }
e2e_type() { xdotool type --delay 30 -- "$1"; }

# Where the window is on the screen, into E2E_X, E2E_Y, E2E_WIDTH, E2E_HEIGHT.
e2e_geometry() {
  local key value
  E2E_X='' E2E_Y='' E2E_WIDTH='' E2E_HEIGHT=''
  while IFS='=' read -r key value; do
    case $key in
      X) E2E_X=$value ;;
      Y) E2E_Y=$value ;;
      WIDTH) E2E_WIDTH=$value ;;
      HEIGHT) E2E_HEIGHT=$value ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1")
  [[ $E2E_X =~ ^-?[0-9]+$ && $E2E_Y =~ ^-?[0-9]+$ && $E2E_WIDTH =~ ^[0-9]+$ && $E2E_HEIGHT =~ ^[0-9]+$ ]] ||
    e2e_fail "no geometry for window $1"
}

# The window manager's close: what the title bar's close button sends.
e2e_wm_close() { "$E2E_X11" close "$1"; }

# The X server's time now; give it to e2e_clipboard before keys that copy.
e2e_now() { "$E2E_X11" now; }

# The clipboard's text. With a time from e2e_now: once the clipboard was taken at that time or
# later (waiting at most E2E_TIMEOUT s), so that a program still busy with the keystrokes that
# copy is not read too early.
e2e_clipboard() { "$E2E_X11" clipboard "$@" ${1:+"$E2E_TIMEOUT"}; }

# The same for the PRIMARY selection: what is selected, which a middle click pastes.
e2e_primary() { "$E2E_X11" primary "$@" ${1:+"$E2E_TIMEOUT"}; }

# Selects all the editor's text and copies it; prints it. The editor must have the focus. An
# empty editor copies nothing: for one, shorten the wait for a copy (E2E_TIMEOUT=2
# e2e_editor_text; then it prints nothing and fails).
e2e_editor_text() {
  local since
  since=$(e2e_now)
  xdotool key --delay 60 ctrl+Home ctrl+shift+End ctrl+c
  "$E2E_X11" clipboard "$since" "$E2E_TIMEOUT"
}

e2e_shot() {
  import -window root "$E2E_ARTIFACTS/$1.png" 2>/dev/null || e2e_log "no screenshot $1"
}

# Waits for the program to end (at most E2E_TIMEOUT s); its exit status goes to E2E_STATUS. (Not
# printed: a command substitution's subshell cannot wait for the program.) E2E_STATUS is for the
# scenarios, which shellcheck does not see from here:
# shellcheck disable=SC2034
e2e_wait_exit() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while kill -0 "$E2E_PID" 2>/dev/null; do
    [ $SECONDS -le $deadline ] || e2e_fail "the program is still running after $E2E_TIMEOUT s"
    sleep 0.1
  done
  E2E_STATUS=0
  wait "$E2E_PID" || E2E_STATUS=$?
  E2E_PID=
}

# Checks that the program is still running.
e2e_running() {
  if [ -z "$E2E_PID" ] || ! kill -0 "$E2E_PID" 2>/dev/null; then e2e_fail "the program is not running"; fi
}

e2e_expect_eq() {
  local what=$1 expected=$2 actual=$3
  [ "$expected" == "$actual" ] || e2e_fail "$what: expected '$expected', got '$actual'"
}

# Waits until COMMAND... prints EXPECTED (what another process writes shows a moment after the
# window says it is done).
e2e_wait_eq() {
  local what=$1 expected=$2 deadline=$((SECONDS + E2E_TIMEOUT)) actual=
  shift 2
  until actual=$("$@"); [ "$expected" == "$actual" ]; do
    [ $SECONDS -le $deadline ] || e2e_fail "$what: expected '$expected', got '$actual'"
    sleep 0.1
  done
}

# Compares two files byte for byte.
e2e_expect_same_file() {
  cmp -s "$1" "$2" || e2e_fail "$2 differs from $1: $(cmp "$1" "$2" 2>&1 | head -n1)"
}

e2e_pass() { e2e_log "passed"; }

# Pictures of part of the screen, for checks a user makes by eye: e2e_grab NAME WHERE saves one
# of WHERE (WxH+X+Y of the screen, or a window id) into $E2E_ARTIFACTS; e2e_same_picture NAME1
# NAME2 succeeds when the two match pixel for pixel.
e2e_grab() {
  if [[ $2 == *x*+*+* ]]; then import -window root -crop "$2" +repage "$E2E_ARTIFACTS/$1.png"
  else import -window "$2" "$E2E_ARTIFACTS/$1.png"; fi
}
e2e_same_picture() {
  [ "$(compare -metric AE "$E2E_ARTIFACTS/$1.png" "$E2E_ARTIFACTS/$2.png" null: 2>&1 || true)" == 0 ]
}
# Grabs NAME once WHERE has stopped changing (two grabs a moment apart match): the picture to
# compare later ones with.
e2e_grab_settled() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  e2e_grab "$1" "$2"
  while sleep 0.2; e2e_grab "$1-settling" "$2"; ! e2e_same_picture "$1" "$1-settling"; do
    [ $SECONDS -le $deadline ] || e2e_fail "$2 kept changing for ${E2E_TIMEOUT} s"
    cp "$E2E_ARTIFACTS/$1-settling.png" "$E2E_ARTIFACTS/$1.png"
  done
}
# e2e_wait_picture NAME WHERE same|differs OTHER MESSAGE: grabs NAME until it matches (or
# differs from) the picture OTHER; after E2E_TIMEOUT s fails with MESSAGE. A busy program may
# paint late, so a change is waited for, never looked for once.
e2e_wait_picture() {
  local name=$1 where=$2 how=$3 other=$4 message=$5 deadline=$((SECONDS + E2E_TIMEOUT)) same
  while :; do
    e2e_grab "$name" "$where"
    if e2e_same_picture "$name" "$other"; then same=same; else same=differs; fi
    [ "$same" != "$how" ] || return 0
    [ $SECONDS -le $deadline ] || e2e_fail "$message"
    sleep 0.1
  done
}

# Clicks the toolbar button whose face is number INDEX of the toolbar strip (res/images/toolbar.bmp:
# 0 New, 1 Open, 2 Save, 3 Cut, 4 Copy, 5 Paste, 6 Print, 7 About, 8 Input Scale), found as a
# user finds it: by its look, in a picture of the window.
e2e_click_toolbar_face() {
  local win=$1 index=$2 bg match x y
  import -window "$win" "$E2E_TMP/window.png"
  convert "$E2E_TMP/window.png" -crop 100%x90+0+0 +repage "$E2E_TMP/top.png"
  # The strip's button-face grey is transparent on screen: the toolbar's own colour shows.
  bg=$(convert "$E2E_TMP/top.png" -format '%[pixel:p{w-3,h/2}]' info:)
  convert "$E2E_ROOT/res/images/toolbar.bmp" -crop "16x15+$((index * 16))+0" +repage \
    -fill "$bg" -opaque 'srgb(192,192,192)' "$E2E_TMP/face.png"
  match=$(compare -metric RMSE -subimage-search "$E2E_TMP/top.png" "$E2E_TMP/face.png" null: 2>&1 || true)
  [[ $match =~ \(([0-9.e-]+)\)\ @\ ([0-9]+),([0-9]+) ]] || e2e_fail "toolbar face $index not found: $match"
  awk -v e="${BASH_REMATCH[1]}" 'BEGIN { exit !(e < 0.05) }' || e2e_fail "toolbar face $index: best match poor: $match"
  x=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]}
  e2e_geometry "$win"
  xdotool mousemove $((E2E_X + x + 8)) $((E2E_Y + y + 7)) click 1
}
