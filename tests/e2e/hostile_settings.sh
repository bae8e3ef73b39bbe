#!/usr/bin/env bash
# Whatever sits where the settings file or its lock should be, the window comes at once, the
# thing there is left as it was (its type, mode and bytes), and the program says once on
# standard error what it passed over; a text that does not read as settings is one such thing.
# A link to a settings file of the user's is written through.
source "$(dirname "$0")/lib.sh"
e2e_init

C="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
S="$C/tonvista.conf"
T="$E2E_TMP/targets"
printf 'some text\n' >"$HOME/doc.txt"

# What is at each name: its type and mode, a device's numbers, a regular file's bytes, a
# folder's entries, a link's target.
describe() {
  local p
  for p in "$@"; do
    if [ -L "$p" ]; then echo "$p -> $(readlink "$p")"
    elif [ -e "$p" ]; then
      echo "$p: $(stat -c '%F %a %t:%T' "$p")"
      if [ -f "$p" ]; then sha256sum <"$p"; elif [ -d "$p" ]; then ls -A "$p"; fi
    else echo "$p: absent"; fi
  done
}

big_file() {
  { printf '[Recent File List]\nFile1=/x\n'; head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' a | fold -w 99 | sed 's/^/K=/'; } >"$S"
}
big_entry() { printf '[Recent File List]\nFile1=/%s\n' "$(head -c 100000 /dev/zero | tr '\0' a)" >"$S"; }

# name | what to make | the names that must stay as they were
cases=(
  "device|mknod -m 600 \"\$T/zero\" c 1 5 && ln -s \"\$T/zero\" \"\$S\"|\$T/zero \$S"
  "read-only|printf '[Other]\nKey=data\n[Recent File List]\nFile1=/x\n' >\"\$T/ro\" && chmod 444 \"\$T/ro\" && ln -s \"\$T/ro\" \"\$S\"|\$T/ro \$S"
  "fifo|mkfifo \"\$S\"|\$S"
  "link-to-fifo|mkfifo \"\$T/fifo\" && ln -s \"\$T/fifo\" \"\$S\"|\$T/fifo \$S"
  "folder|mkdir \"\$S\"|\$S"
  "link-to-folder|mkdir \"\$T/dir\" && ln -s \"\$T/dir\" \"\$S\"|\$T/dir \$S"
  "lock-folder|mkdir \"\$S.lock\"|\$S.lock \$S"
  "foreign-lock|printf '99999\nsomehost\nsomeapp\n' >\"\$S.lock\"|\$S.lock \$S"
  "oversized-file|big_file|\$S"
  "oversized-entry|big_entry|\$S"
  "link-to-text|printf 'Shopping list\nmilk = 2 l\n' >\"\$T/notes.txt\" && ln -s \"\$T/notes.txt\" \"\$S\"|\$T/notes.txt \$S"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name make watched <<<"$row"
  if [ "$name" = device ] && [ "$(id -u)" -ne 0 ]; then
    e2e_log "$name: skipped (making a device node needs root)"
    continue
  fi
  rm -rf "$C" "$T"
  mkdir -p "$C" "$T"
  eval "$make" || e2e_fail "$name: could not set up"
  eval "set -- $watched"
  before=$(describe "$@")
  E2E_OUT="$E2E_ARTIFACTS/$name.log"
  : >"$E2E_OUT"
  e2e_start "$HOME/doc.txt"
  win=$(e2e_wait_window '^doc\.txt - tonvista$' 2) || e2e_fail "$name: no window within 2 s"
  e2e_wm_close "$win"
  E2E_TIMEOUT=5 e2e_wait_exit
  e2e_expect_eq "$name: exit status" 0 "$E2E_STATUS"
  e2e_expect_eq "$name: what is there afterwards" "$before" "$(describe "$@")"
  said=$(grep -c '^tonvista: settings not ' "$E2E_OUT" || true)
  e2e_expect_eq "$name: lines about the settings on stderr ($(cat "$E2E_OUT"))" 1 "$said"
  e2e_log "$name: $(grep '^tonvista: settings not ' "$E2E_OUT")"
done

# A link to a settings file of the user's, edited by hand: the list is written there, the link
# stays a link, and the lines that are not the list's stay as they stand.
rm -rf "$C" "$T"
mkdir -p "$C" "$T"
printf '; my own notes\n[Settings]\nPreviewPages=2 ; two\nwords without a key\n' >"$T/real.conf"
chmod 640 "$T/real.conf"
ln -s "$T/real.conf" "$S"
E2E_OUT="$E2E_ARTIFACTS/link-to-file.log"
: >"$E2E_OUT"
e2e_start "$HOME/doc.txt"
win=$(e2e_wait_window '^doc\.txt - tonvista$' 2)
e2e_wm_close "$win"
E2E_TIMEOUT=5 e2e_wait_exit
[ -L "$S" ] || e2e_fail "the link was replaced"
grep -qx "File1=$HOME/doc.txt" "$T/real.conf" || e2e_fail "the list was not written through the link: $(cat "$T/real.conf")"
for line in '; my own notes' 'PreviewPages=2 ; two' 'words without a key'; do
  grep -qxF "$line" "$T/real.conf" || e2e_fail "the line '$line' was lost: $(cat "$T/real.conf")"
done
e2e_expect_eq "mode of the linked file" 640 "$(stat -c %a "$T/real.conf")"
grep -q '^tonvista: settings' "$E2E_OUT" && e2e_fail "a message for a good file: $(cat "$E2E_OUT")"
e2e_pass
