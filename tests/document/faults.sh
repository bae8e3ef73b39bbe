#!/usr/bin/env bash
# Saving under faults the operating system really produces: a full disk, no permission, a
# read-only file system, failing system calls, a short write, and kill -9 in the middle. Each
# case first makes sure its fault really happened, then that the old file is whole and the
# user was told.
#
#   faults.sh CASE DOC_TOOL [SHIM]
set -u
CASE=$1
TOOL=$2
SHIM=${3:-}
W=$(mktemp -d)
trap 'umount -l "$W/mnt" 2>/dev/null; rm -rf "$W"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$W/run HOME=$W/home XDG_STATE_HOME=$W/state
mkdir -p "$W/run" "$W/home" && chmod 700 "$W/run"

fail() { echo "FAIL ($CASE): $*" >&2; exit 1; }
skip() { echo "SKIP ($CASE): $*" >&2; exit 77; }
need_root() { [ "$(id -u)" -eq 0 ] || skip "needs root"; }
run() { timeout -k 1 5 "$@"; }
expect_message() {  # FILE WORDS: the tool showed a message naming the file, with these words
  { grep -q "^message: Cannot save /" "$1" && grep -q -- "$2" "$1"; } || { cat "$1" >&2; fail "no message saying '$2'"; }
  grep -q "modified=1" "$1" || fail "the document no longer counts as modified"
}
# Runs as the unprivileged user 65534. It must reach what it runs: a checkout in a private folder
# (root's home, mode 0700) is closed to it, so the tool runs from a copy in this case's folder.
# Sets nobody (the command prefix) and NOBODY_TOOL; arguments: more NAME=VALUE for its environment.
drop_root() {
  nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_RUNTIME_DIR= "$@")
  [ "$("${nobody[@]}" id -u)" = 65534 ] || fail "could not drop root"
  { mkdir -p "$W/bin" && cp "$TOOL" "$W/bin/"; } || fail "could not copy $TOOL"
  NOBODY_TOOL=$W/bin/$(basename "$TOOL")
  chmod 755 "$W" "$W/bin" "$NOBODY_TOOL"
  "${nobody[@]}" test -x "$NOBODY_TOOL" || skip "the user 65534 cannot reach $W (TMPDIR in a private folder?)"
}
old_file() { printf 'the old file, which must survive\r\n%.0s' $(seq 1 "$1") ; }
# Written in place (the file has a second name), a failed save must leave the old bytes whole,
# both names on the one file, and no backup copy behind.
#   in_place_kept ROW OLD FILE INODE LINKS LEFT: LINKS is "stat -c '%i %h'" of both names after the
#   save, LEFT is "ls -A" of the folder; names other than the two and "filler" are left-overs.
in_place_kept() {
  cmp -s "$2" "$3" || fail "$1: the file does not hold its old bytes"
  [ "$(cat "$5")" = "$(printf '%s 2\n%s 2' "$4" "$4")" ] || fail "$1: the two names no longer share one file: $(cat "$5")"
  grep -qv -e '^doc.txt$' -e '^other-name.txt$' -e '^filler$' "$6" && fail "$1: left behind: $(cat "$6")"
  return 0
}

case $CASE in
full-disk)
  need_root
  old_file 200 >"$W/old"  # about 7 KiB
  # 64 KiB of tmpfs in a private mount namespace; the second run leaves 8 KiB free for a
  # 12 KiB document, which fits the write buffer and fails only when flushed.
  cat >"$W/inner.sh" <<'INNER'
set -u
W=$1 TOOL=$2
mount -t tmpfs -o size=64k tmpfs "$W/mnt" || exit 90
[ "$(stat -f -c %T "$W/mnt")" = tmpfs ] || exit 91
for size in 204800 12288; do
  rm -f "$W/mnt/"* "$W/mnt/".??* 2>/dev/null
  cp "$W/old" "$W/mnt/doc.txt"
  if [ $size = 12288 ]; then
    head -c $((64 * 1024 - 8 * 1024 - 8 * 1024)) /dev/zero >"$W/mnt/filler" || exit 92
  fi
  timeout -k 1 5 "$TOOL" fill $size "$W/mnt/doc.txt" >"$W/out.$size" 2>&1
  echo $? >"$W/rc.$size"
  cp "$W/mnt/doc.txt" "$W/after.$size"
  ls -A "$W/mnt" >"$W/left.$size"
done
INNER
  mkdir "$W/mnt"
  unshare --mount --propagation private bash "$W/inner.sh" "$W" "$TOOL"
  rc=$?
  [ $rc -eq 0 ] || fail "could not set up the small file system ($rc)"
  for size in 204800 12288; do
    [ "$(cat "$W/rc.$size")" = 1 ] || { cat "$W/out.$size" >&2; fail "saving $size bytes did not fail cleanly"; }
    expect_message "$W/out.$size" "not enough free space"
    cmp -s "$W/old" "$W/after.$size" || fail "the old file changed when saving $size bytes"
    grep -qv -e '^doc.txt$' -e '^filler$' "$W/left.$size" && fail "left behind: $(cat "$W/left.$size")"
  done
  ;;
no-permission)
  need_root
  mkdir -p "$W/closed" && chmod 755 "$W" "$W/closed"
  old_file 3 >"$W/closed/doc.txt"
  old_file 3 >"$W/secret.txt" && chmod 600 "$W/secret.txt"
  drop_root
  "${nobody[@]}" test -w "$W/closed" && fail "the folder is writable after dropping root"
  run "${nobody[@]}" "$NOBODY_TOOL" edit-save "$W/closed/doc.txt" >"$W/out" 2>&1
  [ $? = 1 ] || { cat "$W/out" >&2; fail "saving into a closed folder did not fail cleanly"; }
  expect_message "$W/out" "permission"
  cmp -s "$W/closed/doc.txt" <(old_file 3) || fail "the old file changed"
  run "${nobody[@]}" "$NOBODY_TOOL" open "$W/secret.txt" >"$W/out2" 2>&1
  [ $? = 1 ] || fail "opening an unreadable file did not fail cleanly"
  { grep -q "^message: Cannot open $W/secret.txt" "$W/out2" && grep -q permission "$W/out2"; } ||
    { cat "$W/out2" >&2; fail "no message for the unreadable file"; }
  ;;
read-only)
  need_root
  mkdir "$W/src" "$W/mnt"
  old_file 3 >"$W/src/doc.txt"
  # shellcheck disable=SC2016  # the inner shell expands its own $1 and $2
  unshare --mount --propagation private bash -c '
    mount --bind "$1/src" "$1/mnt" && mount -o remount,ro,bind "$1/mnt" || exit 90
    touch "$1/mnt/probe" 2>/dev/null && exit 91
    timeout -k 1 5 "$2" edit-save "$1/mnt/doc.txt" >"$1/out" 2>&1
    echo $? >"$1/rc"' _ "$W" "$TOOL" || fail "the read-only mount did not hold"
  [ "$(cat "$W/rc")" = 1 ] || { cat "$W/out" >&2; fail "saving did not fail cleanly"; }
  expect_message "$W/out" "read-only"
  cmp -s "$W/src/doc.txt" <(old_file 3) || fail "the old file changed"
  ;;
fsync-eio | rename-exdev | write-enospc)
  command -v strace >/dev/null || skip "strace is missing"
  old_file 3 >"$W/doc.txt"
  cp "$W/doc.txt" "$W/old"
  case $CASE in
  fsync-eio) args=(-e 'trace=fsync,fdatasync' -e 'inject=fsync,fdatasync:error=EIO'); words="input/output error" ;;
  rename-exdev) args=(-e 'trace=rename,renameat,renameat2' -e 'inject=rename,renameat,renameat2:error=EXDEV'); words="could not take the old one.s place" ;;
  write-enospc)
    # when= counts the calls of each thread: find the document's first write in the main thread.
    run strace -f -qq -o "$W/probe" -e trace=write -e signal=none "$TOOL" fill 50000 "$W/probe.txt" >/dev/null 2>&1
    main=$(head -1 "$W/probe" | cut -d' ' -f1)
    n=$(grep "^$main " "$W/probe" | grep -n 'write([0-9]*, "line 000001' | head -1 | cut -d: -f1)
    [ -n "$n" ] || fail "could not find the document's first write"
    args=(-e trace=write -e "inject=write:error=ENOSPC:when=$n"); words="not enough free space" ;;
  esac
  if [ "$CASE" = write-enospc ]; then
    run strace -f -qq -o "$W/trace" "${args[@]}" "$TOOL" fill 50000 "$W/doc.txt" >"$W/out" 2>&1
  else
    run strace -f -qq -o "$W/trace" "${args[@]}" "$TOOL" edit-save "$W/doc.txt" >"$W/out" 2>&1
  fi
  rc=$?
  grep -q INJECTED "$W/trace" || fail "the fault was not injected"
  [ $rc = 1 ] || { cat "$W/out" >&2; fail "saving did not fail cleanly (status $rc)"; }
  expect_message "$W/out" "$words"
  cmp -s "$W/doc.txt" "$W/old" || fail "the old file changed"
  [ "$(find "$W" -mindepth 1 -maxdepth 1 -name 'doc.txt*' | wc -l)" = 1 ] || fail "a temporary file was left: $(ls -A "$W")"
  ;;
short-write)
  [ -n "$SHIM" ] || skip "no shim"
  mkdir "$W/d"
  old_file 300 >"$W/d/doc.txt"
  cp "$W/d/doc.txt" "$W/old"
  SHIM_DIR=$W/d SHIM_LIMIT=57344 LD_PRELOAD=$SHIM run "$TOOL" fill 204800 "$W/d/doc.txt" >"$W/out" 2>"$W/err"
  rc=$?
  grep -q "shim: write shortened at 57344" "$W/err" || { cat "$W/err" >&2; fail "the write was not shortened"; }
  [ $rc = 1 ] || { cat "$W/out" >&2; fail "saving did not fail cleanly (status $rc)"; }
  expect_message "$W/out" "not enough free space"
  cmp -s "$W/d/doc.txt" "$W/old" || fail "the old file changed"
  ;;
kill-mid-save)
  size=100000000
  timeout -k 1 30 "$TOOL" write-bytes $size "$W/new" >/dev/null || fail "could not make the new file"
  head -c $size /dev/zero | tr '\0' 'o' >"$W/old"
  killed=0
  for delay in 0.05 0.15 0.3 0.5; do
    cp "$W/old" "$W/doc.txt"
    "$TOOL" write-bytes $size "$W/doc.txt" >"$W/out" 2>&1 &
    pid=$!
    for _ in $(seq 100); do grep -q saving "$W/out" && break; sleep 0.02; done
    sleep $delay
    kill -9 $pid 2>/dev/null
    wait $pid
    rc=$?
    if [ $rc = 137 ] && ! grep -q saved "$W/out"; then killed=$((killed + 1)); fi
    if cmp -s "$W/doc.txt" "$W/old"; then :; elif cmp -s "$W/doc.txt" "$W/new"; then :; else
      fail "after kill -9 (delay $delay) the file is neither the old nor the new one"
    fi
  done
  [ $killed -gt 0 ] || fail "no save was killed in the middle"
  echo "$killed of 4 saves killed in the middle"
  ;;
inplace-full-disk)
  # A 204800-byte document over a file with a second name, on 64 KiB of tmpfs. Either the space
  # reservation refuses it, or (where the file system cannot reserve, or grants a reservation it
  # does not keep) the disk fills while the file is being written.
  need_root
  rows=reserve-refused
  command -v strace >/dev/null && rows="$rows no-reservation unkept-reservation"
  old_file 200 >"$W/old"  # about 7 KiB
  cat >"$W/inner.sh" <<'INNER'
set -u
W=$1 TOOL=$2 ROWS=$3
mount -t tmpfs -o size=64k tmpfs "$W/mnt" || exit 90
[ "$(stat -f -c %T "$W/mnt")" = tmpfs ] || exit 91
for row in $ROWS; do
  rm -f "$W/mnt/"* "$W/mnt/".??* 2>/dev/null
  cp "$W/old" "$W/mnt/doc.txt" && ln "$W/mnt/doc.txt" "$W/mnt/other-name.txt" || exit 92
  stat -c %i "$W/mnt/doc.txt" >"$W/inode.$row"
  stat -f -c '%a %S' "$W/mnt" >"$W/free.$row"
  case $row in
  reserve-refused) pre=() ;;
  no-reservation) pre=(strace -f -qq -o "$W/trace.$row" -e trace=fallocate,pwrite64 -e inject=fallocate:error=EOPNOTSUPP) ;;
  unkept-reservation) pre=(strace -f -qq -o "$W/trace.$row" -e trace=fallocate,pwrite64 -e inject=fallocate:retval=0) ;;
  esac
  timeout -k 1 5 "${pre[@]}" "$TOOL" fill 204800 "$W/mnt/doc.txt" >"$W/out.$row" 2>&1
  echo $? >"$W/rc.$row"
  cp "$W/mnt/doc.txt" "$W/after.$row"
  stat -c '%i %h' "$W/mnt/doc.txt" "$W/mnt/other-name.txt" >"$W/links.$row"
  ls -A "$W/mnt" >"$W/left.$row"
done
INNER
  mkdir "$W/mnt"
  unshare --mount --propagation private bash "$W/inner.sh" "$W" "$TOOL" "$rows"
  rc=$?
  [ $rc -eq 0 ] || fail "could not set up the small file system ($rc)"
  read -r -a row_list <<<"$rows"
  for row in "${row_list[@]}"; do
    read -r blocks bsize <"$W/free.$row"
    [ $((blocks * bsize)) -lt 204800 ] || fail "$row: the disk had room for the document"
    if [ "$row" != reserve-refused ]; then
      grep -q INJECTED "$W/trace.$row" || fail "$row: the fault was not injected"
      grep -q 'pwrite64(.* = -1 ENOSPC' "$W/trace.$row" || { cat "$W/trace.$row" >&2; fail "$row: the disk did not fill while writing"; }
    fi
    [ "$(cat "$W/rc.$row")" = 1 ] || { cat "$W/out.$row" >&2; fail "$row: saving did not fail cleanly"; }
    expect_message "$W/out.$row" "not enough free space"
    in_place_kept "$row" "$W/old" "$W/after.$row" "$(cat "$W/inode.$row")" "$W/links.$row" "$W/left.$row"
  done
  echo "rows: $rows"
  ;;
inplace-write-eio)
  # A failing write after the first MiB of a 1.5 MB document has already gone over the old
  # bytes. The old bytes go back; if putting them back fails too, the backup copy stays and the
  # message names it.
  command -v strace >/dev/null || skip "strace is missing"
  old_file 200 >"$W/old"
  cp "$W/old" "$W/probe.txt" && ln "$W/probe.txt" "$W/probe-link.txt"
  # when= counts the calls of each thread: find the document's second write in the main thread.
  run strace -f -qq -o "$W/probe" -e trace=pwrite64 -e signal=none "$TOOL" fill 1500000 "$W/probe.txt" >/dev/null 2>&1
  main=$(head -1 "$W/probe" | cut -d' ' -f1)
  n=$(grep "^$main " "$W/probe" | grep -n 'pwrite64([0-9]*, "line 000001.*, 1048576, 0) = 1048576' | head -1 | cut -d: -f1)
  [ -n "$n" ] || { cat "$W/probe" >&2; fail "could not find the document's first write"; }
  mkdir "$W/d"
  for row in restored kept; do
    rm -f "$W/d/"* "$W/d/".??* 2>/dev/null
    cp "$W/old" "$W/d/doc.txt" && ln "$W/d/doc.txt" "$W/d/other-name.txt"
    inode=$(stat -c %i "$W/d/doc.txt")
    when=$((n + 1)); [ $row = kept ] && when="$when+"  # kept: the writes that restore fail too
    run strace -f -qq -o "$W/trace" -e trace=pwrite64 -e inject=pwrite64:error=EIO:when=$when \
      "$TOOL" fill 1500000 "$W/d/doc.txt" >"$W/out" 2>&1
    rc=$?
    grep INJECTED "$W/trace" | head -1 | grep -q "^$(head -1 "$W/trace" | cut -d" " -f1)  *pwrite64(.*, 1048576) = -1 EIO" ||
      { cat "$W/trace" >&2; fail "$row: the second write of the document did not fail"; }
    [ $rc = 1 ] || { cat "$W/out" >&2; fail "$row: saving did not fail cleanly (status $rc)"; }
    expect_message "$W/out" "input/output error"
    stat -c '%i %h' "$W/d/doc.txt" "$W/d/other-name.txt" >"$W/links"
    if [ $row = restored ]; then
      ls -A "$W/d" >"$W/left"
      in_place_kept "$row" "$W/old" "$W/d/doc.txt" "$inode" "$W/links" "$W/left"
    else
      copy=$(sed -n 's/.*A copy of the old file was kept as \(.*\)\.$/\1/p' "$W/out")
      [ -n "$copy" ] || { cat "$W/out" >&2; fail "kept: the message does not name the backup copy"; }
      cmp -s "$W/old" "$copy" || fail "kept: the backup copy does not hold the old bytes"
      [ "$(cat "$W/links")" = "$(printf '%s 2\n%s 2' "$inode" "$inode")" ] || fail "kept: the two names no longer share one file"
    fi
  done
  ;;
inplace-no-backup)
  # No backup copy can be made of a 24 KiB file with a second name: nothing may touch the file.
  # First no room for it on the disk.
  need_root
  old_file 700 >"$W/old"
  cat >"$W/inner.sh" <<'INNER'
set -u
W=$1 TOOL=$2
mount -t tmpfs -o size=64k tmpfs "$W/mnt" || exit 90
[ "$(stat -f -c %T "$W/mnt")" = tmpfs ] || exit 91
cp "$W/old" "$W/mnt/doc.txt" && ln "$W/mnt/doc.txt" "$W/mnt/other-name.txt" || exit 92
read -r blocks bsize < <(stat -f -c '%a %S' "$W/mnt")
head -c $((blocks * bsize - 12288)) /dev/zero >"$W/mnt/filler" || exit 93
stat -f -c '%a %S' "$W/mnt" >"$W/free"
stat -c %i "$W/mnt/doc.txt" >"$W/inode"
stat -c %y "$W/mnt/doc.txt" >"$W/mtime"
timeout -k 1 5 "$TOOL" edit-save "$W/mnt/doc.txt" >"$W/out" 2>&1
echo $? >"$W/rc"
cp "$W/mnt/doc.txt" "$W/after"
stat -c %y "$W/mnt/doc.txt" >"$W/mtime.after"
stat -c '%i %h' "$W/mnt/doc.txt" "$W/mnt/other-name.txt" >"$W/links"
ls -A "$W/mnt" >"$W/left"
INNER
  mkdir "$W/mnt"
  unshare --mount --propagation private bash "$W/inner.sh" "$W" "$TOOL"
  rc=$?
  [ $rc -eq 0 ] || fail "could not set up the small file system ($rc)"
  read -r blocks bsize <"$W/free"
  [ $((blocks * bsize)) -lt "$(stat -c %s "$W/old")" ] || fail "the disk had room for the backup copy"
  [ "$(cat "$W/rc")" = 1 ] || { cat "$W/out" >&2; fail "saving did not fail cleanly"; }
  expect_message "$W/out" "No backup copy of the old file could be made"
  grep -q "not enough free space" "$W/out" || { cat "$W/out" >&2; fail "the message does not say the disk is full"; }
  cmp -s "$W/mtime" "$W/mtime.after" || fail "the file was written to"
  in_place_kept no-room "$W/old" "$W/after" "$(cat "$W/inode")" "$W/links" "$W/left"

  # Nowhere to make it: someone else's file we may write, in a folder closed to us, and no
  # temporary folder. The reason given is the folder's, not the missing temporary folder's.
  mkdir "$W/closed" && chmod 755 "$W" "$W/closed"
  cp "$W/old" "$W/closed/doc.txt" && ln "$W/closed/doc.txt" "$W/closed/other-name.txt" && chmod 666 "$W/closed/doc.txt"
  drop_root TMPDIR="$W/no-such-folder"
  "${nobody[@]}" test -w "$W/closed" && fail "the folder is writable after dropping root"
  [ -e "$W/no-such-folder" ] && fail "the temporary folder exists"
  inode=$(stat -c %i "$W/closed/doc.txt")
  stat -c %y "$W/closed/doc.txt" >"$W/mtime"
  run "${nobody[@]}" "$NOBODY_TOOL" edit-save "$W/closed/doc.txt" >"$W/out" 2>&1
  [ $? = 1 ] || { cat "$W/out" >&2; fail "nowhere: saving did not fail cleanly"; }
  expect_message "$W/out" "No backup copy of the old file could be made"
  grep -q "permission" "$W/out" || { cat "$W/out" >&2; fail "nowhere: the message does not say permission"; }
  stat -c %y "$W/closed/doc.txt" | cmp -s "$W/mtime" - || fail "nowhere: the file was written to"
  stat -c '%i %h' "$W/closed/doc.txt" "$W/closed/other-name.txt" >"$W/links"
  ls -A "$W/closed" >"$W/left"
  in_place_kept nowhere "$W/old" "$W/closed/doc.txt" "$inode" "$W/links" "$W/left"
  ;;
no-tmpfile)
  # A file system without unnamed files: the new file gets a short name of its own, so the
  # longest names save too, and nothing of it stays behind.
  [ -n "$SHIM" ] || skip "no shim"
  mkdir "$W/d"
  long=$W/d/$(head -c 255 /dev/zero | tr '\0' n)
  for f in "$W/d/doc.txt" "$long"; do
    old_file 3 >"$f" && chmod 640 "$f"
    SHIM_NO_TMPFILE=1 LD_PRELOAD=$SHIM run "$TOOL" edit-save "$f" >"$W/out" 2>"$W/err"
    rc=$?
    grep -q "shim: O_TMPFILE refused" "$W/err" || { cat "$W/err" >&2; fail "O_TMPFILE was not refused"; }
    [ $rc = 0 ] || { cat "$W/out" >&2; fail "saving failed (status $rc)"; }
    cmp -s "$f" <(old_file 3; printf '!') || fail "the file does not hold the new text"
    [ "$(stat -c %a "$f")" = 640 ] || fail "the permission bits changed"
  done
  [ "$(find "$W/d" -mindepth 1 -maxdepth 1 | wc -l)" = 2 ] || fail "left behind: $(ls -A "$W/d")"
  ;;
inplace-kill)
  # kill -9 in the middle of writing a file with a second name in place, and just after it: the
  # first leaves new bytes then old ones; the next start offers the old file back (yes: the old
  # bytes, no: the file as the kill left it) and tidies the journal and the backup either way.
  # After a finished write the leftovers go without a question. The kill comes from strace at an
  # exact system call, so it cannot miss its moment.
  command -v strace >/dev/null || skip "strace is missing"
  old_file 40000 >"$W/old"  # about 1.3 MB, so that the first MiB of the new bytes leaves old ones after it
  "$TOOL" write-bytes 1500000 "$W/new" >/dev/null || fail "could not make the new file"
  cp "$W/old" "$W/probe.txt" && ln "$W/probe.txt" "$W/probe-link.txt"
  run strace -f -qq -o "$W/probe" -e trace=pwrite64,unlink -e signal=none "$TOOL" fill 1500000 "$W/probe.txt" >/dev/null 2>&1
  main=$(head -1 "$W/probe" | cut -d' ' -f1)
  n=$(grep "^$main " "$W/probe" | grep pwrite64 | grep -n 'pwrite64([0-9]*, "line 000001.*, 1048576, 0) = 1048576' | head -1 | cut -d: -f1)
  [ -n "$n" ] || { cat "$W/probe" >&2; fail "could not find the document's first write"; }
  journals=$W/state/tonvista/inplace
  mkdir "$W/d"
  for row in mid-write-yes mid-write-no after-write; do
    rm -rf "$W/d/"* "$W/d/".??* "$W/state"
    cp "$W/old" "$W/d/doc.txt" && ln "$W/d/doc.txt" "$W/d/other-name.txt"
    inode=$(stat -c %i "$W/d/doc.txt")
    case $row in
    mid-write-*) inject=(-e trace=pwrite64 -e "inject=pwrite64:signal=SIGKILL:when=$((n + 1))") ;;
    after-write) inject=(-e 'trace=unlink,unlinkat' -e 'inject=unlink,unlinkat:signal=SIGKILL:when=1') ;;
    esac
    run strace -f -qq -o "$W/trace" "${inject[@]}" "$TOOL" fill 1500000 "$W/d/doc.txt" >"$W/out" 2>&1
    rc=$?
    grep -q "killed by SIGKILL" "$W/trace" || { cat "$W/trace" >&2; fail "$row: the kill was not injected"; }
    [ $rc = 137 ] || { cat "$W/out" >&2; fail "$row: the save was not killed (status $rc)"; }
    [ "$(stat -c %a "$journals")" = 700 ] || fail "$row: the journal folder is not private"
    [ "$(find "$journals" -mindepth 1 -maxdepth 1 ! -name '.*' | wc -l)" = 1 ] || fail "$row: no journal entry: $(ls -A "$journals")"
    [ "$(find "$W/d" -mindepth 1 -maxdepth 1 -name '*backup*' | wc -l)" = 1 ] || fail "$row: no backup copy: $(ls -A "$W/d")"
    case $row in
    mid-write-*)
      cmp -s "$W/d/doc.txt" "$W/old" && fail "$row: the kill came before the file changed"
      { cmp -s <(head -c 1048576 "$W/d/doc.txt") <(head -c 1048576 "$W/new") &&
        cmp -s <(tail -c +1048577 "$W/d/doc.txt" | head -c 1000) <(tail -c +1048577 "$W/old" | head -c 1000); } ||
        fail "$row: the killed save did not leave new bytes then old ones"
      ;;
    after-write) cmp -s "$W/d/doc.txt" "$W/new" || fail "$row: the kill came before the write ended" ;;
    esac
    cp "$W/d/doc.txt" "$W/killed"
    answer=yes; [ $row = mid-write-no ] && answer=no
    run "$TOOL" offers $answer >"$W/out" 2>&1 || { cat "$W/out" >&2; fail "$row: the start failed"; }
    case $row in
    mid-write-*)
      grep -q "^message: Saving $W/d/doc.txt was cut short" "$W/out" || { cat "$W/out" >&2; fail "$row: no offer naming the file"; }
      grep -q "settled, 1 messages" "$W/out" || { cat "$W/out" >&2; fail "$row: more than the one question"; }
      ;;
    after-write) grep -q "settled, 0 messages" "$W/out" || { cat "$W/out" >&2; fail "$row: asked about a finished save"; } ;;
    esac
    case $row in
    mid-write-yes) expect=$W/old ;;
    mid-write-no) expect=$W/killed ;;
    after-write) expect=$W/new ;;
    esac
    cmp -s "$W/d/doc.txt" "$expect" || fail "$row: the file does not hold what it should after the start"
    [ "$(stat -c '%i %h' "$W/d/doc.txt" "$W/d/other-name.txt")" = "$(printf '%s 2\n%s 2' "$inode" "$inode")" ] ||
      fail "$row: the two names no longer share one file"
    [ -z "$(ls -A "$journals")" ] || fail "$row: the journal entry stayed: $(ls -A "$journals")"
    [ "$(ls -A "$W/d")" = "$(printf 'doc.txt\nother-name.txt')" ] || fail "$row: left behind: $(ls -A "$W/d")"
    run "$TOOL" offers yes | grep -q "settled, 0 messages" || fail "$row: asked again on the start after"
  done
  ;;
inplace-kill-early)
  # kill -9 the moment the backup copy of a 100 MB file with a second name appears, before its
  # bytes are written: the journal already names it, so the next start leaves nothing behind.
  size=100000000
  head -c $size /dev/zero | tr '\0' o >"$W/old"
  mkdir "$W/d"
  cp "$W/old" "$W/d/doc.txt" && ln "$W/d/doc.txt" "$W/d/other-name.txt"
  "$TOOL" write-bytes $size "$W/d/doc.txt" >"$W/out" 2>&1 &
  pid=$!
  # shellcheck disable=SC2016  # the inner shell expands its own $1
  timeout 20 bash -c 'until compgen -G "$1/.doc.txt.backup-*" >/dev/null; do :; done' _ "$W/d" ||
    { kill -9 $pid; fail "no backup copy appeared"; }
  kill -9 $pid
  wait $pid
  rc=$?
  [ $rc = 137 ] || { cat "$W/out" >&2; fail "the save was not killed (status $rc)"; }
  grep -q saved "$W/out" && fail "the save ended before the kill"
  run "$TOOL" offers yes >"$W/out2" 2>&1 || { cat "$W/out2" >&2; fail "the start failed"; }
  [ "$(ls -A "$W/d")" = "$(printf 'doc.txt\nother-name.txt')" ] || fail "left behind: $(ls -A "$W/d")"
  [ -z "$(ls -A "$W/state/tonvista/inplace")" ] || fail "the journal entry stayed: $(ls -A "$W/state/tonvista/inplace")"
  cmp -s "$W/d/doc.txt" "$W/old" || fail "the file does not hold its old bytes"
  ;;
closed-folder)
  # The user's own writable file in a folder the user cannot write: no new file can take its
  # place, so it is written in place, after a backup copy in the user's state folder, under a
  # journal entry. A file the user may not write still fails (the no-permission case).
  need_root
  command -v strace >/dev/null || skip "strace is missing"
  mkdir -p "$W/closed" "$W/nstate" && chmod 755 "$W" "$W/closed" && chown 65534 "$W/nstate"
  old_file 3 >"$W/closed/doc.txt" && chown 65534 "$W/closed/doc.txt" && chmod 640 "$W/closed/doc.txt"
  inode=$(stat -c %i "$W/closed/doc.txt")
  drop_root XDG_STATE_HOME="$W/nstate"
  "${nobody[@]}" test -w "$W/closed" && fail "the folder is writable after dropping root"
  run strace -f -qq -o "$W/trace" -e trace=openat,unlinkat "${nobody[@]}" "$NOBODY_TOOL" edit-save "$W/closed/doc.txt" >"$W/out" 2>&1
  rc=$?
  [ $rc = 0 ] || { cat "$W/out" >&2; fail "saving failed (status $rc)"; }
  cmp -s "$W/closed/doc.txt" <(old_file 3; printf '!') || fail "the file does not hold the new text"
  [ "$(stat -c '%i %U %a' "$W/closed/doc.txt")" = "$inode nobody 640" ] || fail "the file was replaced: $(stat -c '%i %U %a' "$W/closed/doc.txt")"
  journals=$W/nstate/tonvista/inplace
  grep -q "openat(.*\"$journals/\.new-" "$W/trace" || { cat "$W/trace" >&2; fail "the write was not journalled"; }
  grep -q "openat(.*\"\.doc\.txt\.backup-.*O_CREAT.* = [0-9]" "$W/trace" || { cat "$W/trace" >&2; fail "no backup copy was made"; }
  [ "$(ls -A "$W/closed")" = doc.txt ] || fail "left behind: $(ls -A "$W/closed")"
  [ -z "$(ls -A "$journals")" ] || fail "left in the state folder: $(ls -A "$journals")"
  ;;
changed-during-save)
  # Another program writes the file while the save syncs its new bytes (each sync stretched to a
  # second): the save asks as for any change on disk. No (the default) keeps the other program's
  # bytes; Yes saves again, over them. Replaced, and written in place (a second name).
  command -v strace >/dev/null || skip "strace is missing"
  mkdir "$W/d"
  for row in replaced in-place replaced-yes; do
    rm -rf "$W/d/"* "$W/d/".??* "$W/state"
    old_file 3 >"$W/d/doc.txt"
    [ $row = in-place ] && ln "$W/d/doc.txt" "$W/d/other-name.txt"
    answer=no; [ $row = replaced-yes ] && answer=yes
    DOC_TOOL_ANSWER=$answer timeout -k 1 30 strace -f -qq -o "$W/trace" -e signal=none -e trace=fsync,fdatasync -e inject=fsync,fdatasync:delay_enter=1000000 \
      "$TOOL" edit-save "$W/d/doc.txt" >"$W/out" 2>&1 &
    pid=$!
    for _ in $(seq 500); do grep -q saving "$W/out" && break; sleep 0.01; done
    grep -q saving "$W/out" || { kill -9 $pid; fail "$row: the save did not begin"; }
    sleep 0.3
    printf 'their line\n' >>"$W/d/doc.txt"
    cp "$W/d/doc.txt" "$W/theirs"
    wait $pid
    rc=$?
    grep -q "fsync.*(DELAYED)" "$W/trace" || fail "$row: the delay was not injected"
    [ "$(grep -c "^Another program has changed this file" "$W/out")" = 1 ] || { cat "$W/out" >&2; fail "$row: not one question about the change"; }
    if [ $answer = no ]; then
      [ $rc = 1 ] || { cat "$W/out" >&2; fail "$row: the save did not stop (status $rc)"; }
      grep -q "modified=1" "$W/out" || fail "$row: the document no longer counts as modified"
      cmp -s "$W/d/doc.txt" "$W/theirs" || fail "$row: the other program's bytes were written over"
    else
      [ $rc = 0 ] || { cat "$W/out" >&2; fail "$row: the save failed (status $rc)"; }
      cmp -s "$W/d/doc.txt" <(old_file 3; printf '!') || fail "$row: the file does not hold the document's text"
    fi
    case $row in
    in-place) [ "$(ls -A "$W/d")" = "$(printf 'doc.txt\nother-name.txt')" ] || fail "$row: left behind: $(ls -A "$W/d")" ;;
    *) [ "$(ls -A "$W/d")" = doc.txt ] || fail "$row: left behind: $(ls -A "$W/d")" ;;
    esac
  done
  ;;
xattr-refused)
  # Where the file system refuses the old file's extended attributes on a new file, the save
  # writes the file in place instead of dropping them.
  command -v strace >/dev/null || skip "strace is missing"
  { command -v setfattr >/dev/null && command -v getfattr >/dev/null; } || skip "setfattr/getfattr (package attr) are missing"
  # The temporary folder, or (a tmpfs without user attributes) one in the build tree ctest runs in.
  D=$W/d
  mkdir "$D" && old_file 3 >"$D/doc.txt"
  if ! setfattr -n user.origin -v kept "$D/doc.txt" 2>/dev/null; then
    D=$(mktemp -d "$PWD/xattr-refused.XXXXXX") && trap 'rm -rf "$W" "$D"' EXIT && old_file 3 >"$D/doc.txt"
    setfattr -n user.origin -v kept "$D/doc.txt" 2>/dev/null || skip "neither $W nor $PWD keeps user extended attributes"
  fi
  inode=$(stat -c %i "$D/doc.txt")
  run strace -f -qq -o "$W/trace" -e trace=fsetxattr -e inject=fsetxattr:error=EOPNOTSUPP "$TOOL" edit-save "$D/doc.txt" >"$W/out" 2>&1
  rc=$?
  grep -q INJECTED "$W/trace" || { cat "$W/trace" >&2; fail "the refusal was not injected"; }
  [ $rc = 0 ] || { cat "$W/out" >&2; fail "saving failed (status $rc)"; }
  cmp -s "$D/doc.txt" <(old_file 3; printf '!') || fail "the file does not hold the new text"
  [ "$(stat -c %i "$D/doc.txt")" = "$inode" ] || fail "the file was replaced, not written in place"
  [ "$(getfattr --only-values -n user.origin "$D/doc.txt" 2>/dev/null)" = kept ] || fail "the extended attribute is gone"
  [ "$(ls -A "$D")" = doc.txt ] || fail "left behind: $(ls -A "$D")"
  ;;
setgid-folder)
  # A folder that hands new files its group (set-group-ID, group 100) and a file of group 660
  # in it. The saved file keeps the old file's group: the one the user saves with, and one the
  # user is no member of (the file is then written in place rather than handed to the folder's
  # group). Run as the user 65534 with 100 as a supplementary group, so that the folder takes
  # the new file.
  need_root
  mkdir "$W/shared" "$W/nstate" && chown 0:100 "$W/shared" && chmod 2775 "$W/shared" && chown 65534 "$W/nstate"
  drop_root XDG_STATE_HOME="$W/nstate"
  nobody=(setpriv --reuid=65534 --regid=65534 --groups=100 env HOME=/nonexistent XDG_RUNTIME_DIR= XDG_STATE_HOME="$W/nstate")
  [ "$("${nobody[@]}" id -G)" = "65534 100" ] || fail "could not take the groups 65534 and 100"
  # row: the old file's group
  for row in own-group:65534 foreign-group:0; do
    name=${row%%:*} group=${row#*:}
    f=$W/shared/$name.txt
    old_file 3 >"$f" && chown "65534:$group" "$f" && chmod 660 "$f"
    run "${nobody[@]}" "$NOBODY_TOOL" edit-save "$f" >"$W/out" 2>&1
    rc=$?
    [ $rc = 0 ] || { cat "$W/out" >&2; fail "$name: saving failed (status $rc)"; }
    cmp -s "$f" <(old_file 3; printf '!') || fail "$name: the file does not hold the new text"
    [ "$(stat -c '%g %a' "$f")" = "$group 660" ] || fail "$name: group and mode are $(stat -c '%g %a' "$f"), not $group 660"
  done
  [ "$(find "$W/shared" -mindepth 1 | wc -l)" = 2 ] || fail "left behind: $(ls -A "$W/shared")"
  ;;
*) fail "unknown case" ;;
esac
echo "ok ($CASE)"
