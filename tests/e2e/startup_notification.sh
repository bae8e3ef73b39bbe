#!/usr/bin/env bash
# Started by a launcher with a startup id (the desktop entry says StartupNotify=true), the
# program ends the launcher's feedback once its window shows: a "remove" message with that id.
source "$(dirname "$0")/lib.sh"
e2e_init
log="$E2E_TMP/startup.log"
"$E2E_X11" startup-messages "$E2E_TIMEOUT" >"$log" &
listener=$!
for ((i = 0; i < 100; i++)); do grep -qx ready "$log" && break; sleep 0.05; done
grep -qx ready "$log" || e2e_fail "the message listener did not start"
DESKTOP_STARTUP_ID=tonvista-e2e-launch_TIME0 e2e_open '^Untitled - tonvista$'
deadline=$((SECONDS + E2E_TIMEOUT))
until grep -qx 'remove: ID=tonvista-e2e-launch_TIME0' "$log" || [ $SECONDS -gt $deadline ]; do sleep 0.1; done
kill "$listener" 2>/dev/null || true
e2e_expect_eq "startup messages" "ready
remove: ID=tonvista-e2e-launch_TIME0" "$(cat "$log")"
e2e_wm_close "$E2E_WIN"
e2e_wait_exit
e2e_expect_eq "exit status" 0 "$E2E_STATUS"
e2e_pass
