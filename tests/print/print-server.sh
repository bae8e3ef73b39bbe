#!/usr/bin/env bash
# A private print server for the tests: cupsd on a unix socket of its own, in a private mount
# namespace where its own folder stands in for /etc/cups (cups-pdf reads its configuration
# only from there), so nothing outside the test's folder changes and the mount goes with cupsd.
#
#   print-server.sh COMMAND [ARGS...]
#
# starts the server with no queue, runs COMMAND with these set, then stops the server and
# removes everything:
#   CUPS_SERVER            the server's socket (the print client of Qt and lp* read it)
#   TONVISTA_PRINT_BASE    the server's folder; printed PDFs land in $TONVISTA_PRINT_BASE/out
#   TONVISTA_PRINT_HELPERS this file, for COMMAND to source (add_pdf_queue, wait_job_pdf)
# Exits 77 (the tests' "skipped") when it cannot run here: not root, no cupsd, no cups-pdf,
# or no private mount namespace.
#
# Sourced (TONVISTA_PRINT_SOURCE=1) it only defines the functions.
set -euo pipefail

PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
JOB_TIMEOUT=${JOB_TIMEOUT:-30}

skip() { echo "SKIPPED: $*" >&2; exit 77; }

# add_pdf_queue NAME [default]: a cups-pdf queue; with "default" it becomes the default.
add_pdf_queue() {
    local name=$1 err
    # pdftocairo: the default renderer loses the text layer; TitlePref: the PDF is named after
    # the job (the document's name).
    err=$(lpadmin -p "$name" -E -v cups-pdf:/ -P "$PPD" \
        -o printer-error-policy=abort-job -o printer-is-shared=false \
        -o TitlePref=1 -o pdftops-renderer-default=pdftocairo 2>&1) \
        || { echo "lpadmin failed: $err" >&2; return 1; }
    if [[ ${2:-} == default ]]; then lpadmin -d "$name"; fi
}

# wait_job_pdf QUEUE: waits for the newest job on QUEUE to complete; prints its PDF's path.
wait_job_pdf() {
    local queue=$1 job i pdf
    job=$(lpstat -W all -o "$queue" | awk '{sub(/.*-/,"",$1); print $1}' | sort -n | tail -1)
    [[ -n $job ]] || { echo "no job reached $queue" >&2; return 1; }
    for ((i = 0; i < JOB_TIMEOUT * 20; i++)); do
        # The file appears before it is complete: wait until the job leaves the queue.
        if ! lpstat -o "$queue" | grep -q "^$queue-$job "; then
            grep -q "\[Job $job\] Job completed\." "$TONVISTA_PRINT_BASE/log/error_log" \
                || { echo "job $job did not complete" >&2; return 1; }
            pdf=$(find "$TONVISTA_PRINT_BASE/out" -maxdepth 1 -name "*-job_$job.pdf" | head -1)
            [[ -n $pdf ]] || { echo "job $job completed without a PDF" >&2; return 1; }
            echo "$pdf"
            return 0
        fi
        if grep -q "\[Job $job\] Job stopped" "$TONVISTA_PRINT_BASE/log/error_log"; then
            echo "job $job stopped" >&2; return 1
        fi
        sleep 0.05
    done
    echo "job $job still pending after ${JOB_TIMEOUT}s" >&2
    return 1
}

# job_document QUEUE: the document of QUEUE's newest job as the program sent it (the server keeps
# it), before any filter: its page size and orientation are the program's own.
job_document() {
    local job
    job=$(lpstat -W all -o "$1" | awk '{sub(/.*-/,"",$1); print $1}' | sort -n | tail -1)
    [[ -n $job ]] || return 1
    printf '%s/spool/d%05d-001\n' "$TONVISTA_PRINT_BASE" "$job"
}

[[ -n ${TONVISTA_PRINT_SOURCE:-} ]] && return 0

[[ $(id -u) == 0 ]] || skip "the print server tests need root (cupsd and the cups-pdf backend)"
command -v cupsd >/dev/null || skip "cupsd is not installed (package cups)"
command -v lpadmin >/dev/null || skip "lpadmin is not installed (package cups-client)"
[[ -e /usr/lib/cups/backend/cups-pdf && -e $PPD ]] || skip "cups-pdf is not installed (package printer-driver-cups-pdf)"
unshare -m --propagation private true 2>/dev/null || skip "no private mount namespace here (unshare -m)"
(($# > 0)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

BASE=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-print.XXXXXX")
CUPSD_PID=
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    if [[ -n $CUPSD_PID ]]; then
        kill -TERM "$CUPSD_PID" 2>/dev/null || true
        wait "$CUPSD_PID" 2>/dev/null || true
    fi
    if [[ -z ${KEEP:-} ]]; then rm -rf "$BASE"; else echo "kept $BASE" >&2; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$BASE"/{etc/ppd,etc/ssl,spool,cache,run,log,out,gstmp,xdg}
chmod 755 "$BASE"         # filters run as 'lp' and must get through
chmod 700 "$BASE/xdg"
chmod 1777 "$BASE/gstmp"
cp /etc/cups/raw.convs /etc/cups/raw.types "$BASE/etc/" 2>/dev/null || true
cat >"$BASE/etc/cups-files.conf" <<CONF
ServerRoot $BASE/etc
RequestRoot $BASE/spool
CacheDir $BASE/cache
StateDir $BASE/run
ErrorLog $BASE/log/error_log
AccessLog $BASE/log/access_log
PageLog $BASE/log/page_log
Printcap $BASE/run/printcap
SystemGroup root
FileDevice No
CONF
cat >"$BASE/etc/cupsd.conf" <<CONF
Listen $BASE/run/cups.sock
LogLevel debug
MaxLogSize 0
PreserveJobFiles Yes
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$BASE/etc/cups-pdf.conf" <<CONF
Out $BASE/out
AnonDirName $BASE/out
Spool $BASE/spool-cups-pdf
Log $BASE/log
LogType 7
Grp lp
UserUMask 0022
GSTmp $BASE/gstmp
CONF

# shellcheck disable=SC2016  # the inner shell expands its own $1 and $@
unshare -m --propagation private -- sh -c \
    'mount --bind "$1/etc" /etc/cups && shift && exec cupsd "$@"' sh "$BASE" \
    -f -c "$BASE/etc/cupsd.conf" -s "$BASE/etc/cups-files.conf" >"$BASE/log/cupsd.out" 2>&1 &
CUPSD_PID=$!

export CUPS_SERVER=$BASE/run/cups.sock TONVISTA_PRINT_BASE=$BASE
TONVISTA_PRINT_HELPERS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
export TONVISTA_PRINT_HELPERS
for ((i = 0; i < 200; i++)); do
    lpstat -r 2>/dev/null | grep -q 'scheduler is running' && break
    kill -0 "$CUPSD_PID" 2>/dev/null || break
    sleep 0.05
done
if ! lpstat -r 2>/dev/null | grep -q 'scheduler is running'; then
    echo "the print server did not start:" >&2
    tail -20 "$BASE/log/cupsd.out" "$BASE/log/error_log" 2>/dev/null >&2 || true
    exit 1
fi

# The command must not pick a printer from the caller's environment.
set +e
env -u PRINTER -u LPDEST XDG_RUNTIME_DIR="$BASE/xdg" "$@"
status=$?
set -e
if ((status != 0 && status != 77)); then
    echo "--- print server log (last lines)" >&2
    tail -15 "$BASE/log/error_log" >&2 || true
fi
exit $status
