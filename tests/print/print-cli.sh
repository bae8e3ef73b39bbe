#!/usr/bin/env bash
# The command line's print switches, end to end: the real program prints files through a private
# print server (run me through print-server.sh) and ends, with no window shown; the printed PDFs
# are read back. Failures end with a message on standard error and a non-zero status.
#   TONVISTA  the program (set by CTest)
set -uo pipefail
: "${TONVISTA:?set TONVISTA to the program}"
[[ -n ${TONVISTA_PRINT_HELPERS:-} ]] || { echo "run me through print-server.sh" >&2; exit 2; }
# Only its functions (print-server.sh); followed whole, its own run, which ends in exit, would
# make all below look unreachable to shellcheck.
# shellcheck source=/dev/null
TONVISTA_PRINT_SOURCE=1 source "$TONVISTA_PRINT_HELPERS"
TIMEOUT=${TIMEOUT:-30}

FAILED=0
fail() { echo "FAIL: $*" >&2; FAILED=$((FAILED + 1)); }

TMP=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-print-cli.XXXXXX")
XVFB_PID='' XEV_PID=''
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    [[ -n $XEV_PID ]] && kill "$XEV_PID" 2>/dev/null
    [[ -n $XVFB_PID ]] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; }
    rm -rf "$TMP"
}
trap cleanup EXIT
export HOME=$TMP/home XDG_CONFIG_HOME=$TMP/home/.config XDG_DATA_HOME=$TMP/home/.local/share
mkdir -p "$XDG_CONFIG_HOME"

# A private X server, and a log of every window mapped on it: printing must map none.
exec 3>"$TMP/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for ((i = 0; i < 100; i++)); do [[ -s $TMP/display ]] && break; sleep 0.05; done
[[ -s $TMP/display ]] || { echo "Xvfb did not start: $(cat "$TMP/xvfb.log")" >&2; exit 1; }
DISPLAY=:$(head -1 "$TMP/display")
export DISPLAY QT_QPA_PLATFORM=xcb
xev -root -event substructure >"$TMP/xev.log" 2>&1 &
XEV_PID=$!
sleep 0.2

# The file: CR LF line ends, a tab, letters beyond ASCII, no ligature-prone letter pairs.
FILE=$TMP/scale-notes.txt
printf 'Dorian on D: D E F G A B C\r\n\tindented second line\r\nGr\xc3\xbc\xc3\x9fe, na\xc3\xafve caf\xc3\xa9\r\n' >"$FILE"
EXPECTED=$'Dorian on D: D E F G A B C\nindented second line\nGrüße, naïve café'

# run NAME ARGS...: the program's status in $STATUS, its standard error in $ERR.
run() {
    local name=$1
    shift
    STATUS=0
    timeout "$TIMEOUT" "$TONVISTA" "$@" >"$TMP/$name.out" 2>"$TMP/$name.err" || STATUS=$?
    ERR=$(cat "$TMP/$name.err")
}

# printed QUEUE LABEL: the newest job of QUEUE came out holding the file's lines.
printed() {
    local pdf got
    pdf=$(wait_job_pdf "$1") || { fail "$2: no PDF came out of $1"; return; }
    got=$(pdftotext "$pdf" - | sed 's/^[[:space:]]*//; /^[[:space:]]*$/d; s/\f//g')
    [[ $got == "$EXPECTED" ]] || fail "$2: printed text differs:"$'\n'"$got"
    [[ $(basename "$pdf") == scale-notes* ]] || fail "$2: the job is not named after the file: $(basename "$pdf")"
}

# expect_failure LABEL TEXT: a non-zero status and TEXT in one line on standard error.
expect_failure() {
    ((STATUS != 0)) || fail "$1: exit status 0"
    ((STATUS != 124)) || fail "$1: timed out"
    grep -qF -- "$2" <<<"$ERR" || fail "$1: standard error lacks '$2': $ERR"
    [[ $(wc -l <<<"$ERR") == 1 ]] || fail "$1: more than one line on standard error: $ERR"
}

# No printer at all.
run noqueue /p "$FILE"
expect_failure "/p with no printer" "tonvista: No printer is installed."

# A queue but no default printer.
add_pdf_queue Second || exit 1
run nodefault -p "$FILE"
expect_failure "-p with no default printer" "No default printer is set."

# The default printer.
add_pdf_queue PDF default || exit 1
run print /p "$FILE"
((STATUS == 0)) || fail "/p: exit status $STATUS: $ERR"
[[ -z $ERR ]] || fail "/p: standard error: $ERR"
printed PDF "/p"

# A named printer, both spellings.
run printto /pt "$FILE" PDF
((STATUS == 0)) || fail "/pt PDF: exit status $STATUS: $ERR"
printed PDF "/pt PDF"
run printto2 --print-to "$FILE" Second
((STATUS == 0)) || fail "--print-to Second: exit status $STATUS: $ERR"
printed Second "--print-to Second"
# The older form names the printer's driver and port too; the printer alone decides.
run printto4 /pt "$FILE" PDF winspool LPT1:
((STATUS == 0)) || fail "/pt PDF DRIVER PORT: exit status $STATUS: $ERR"
[[ -z $ERR ]] || fail "/pt PDF DRIVER PORT: standard error: $ERR"
printed PDF "/pt PDF DRIVER PORT"

# A printer that is not there, and one that refuses jobs.
run missing /pt "$FILE" Nowhere
expect_failure "/pt to a missing printer" "The printer \"Nowhere\" is not installed."
cupsreject PDF
run rejecting --print "$FILE"
expect_failure "--print to a queue refusing jobs" "The printer \"PDF\" is not accepting print jobs."
cupsaccept PDF

# None of these runs showed a window.
sleep 0.2
if grep -q MapNotify "$TMP/xev.log"; then
    fail "a window was shown while printing from the command line: $(grep -c MapNotify "$TMP/xev.log") map(s)"
fi
grep -q CreateNotify "$TMP/xev.log" || fail "the window log saw nothing at all (is xev working?)"

((FAILED == 0)) && echo "print-cli: all checks passed"
exit $((FAILED > 0))
