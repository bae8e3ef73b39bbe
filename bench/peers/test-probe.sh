#!/bin/bash
# test-probe.sh [EDITOR...]: the probe must accept an editor that has the whole file, and must NOT
# accept one that shows the same name but lacks the file's end (a premature "ready" would void every
# number). Editors: floor and tonvista (default: both). Needs DISPLAY (a private Xvfb) set.
# Cases, for each editor (the probe always expects the full file's end):
#   full  - 2000 short lines ending in the token                -> ok
#   cut   - the same name, last line (with the token) missing   -> not ok, and the editor did
#           answer (wrong>0): rejected for its content. (floor ends in content-mismatch; tonvista
#           ends in timeout-ready: the probe's own key batches keep it above the 5 % CPU at
#           which the probe gives up early.)
#   long  - one 100,000-char line ending in the token: tonvista
#           holds such a line in pieces, the selection read back
#           must still be the file's end (no join shows)          -> ok
set -u
S=$(cd "$(dirname "$0")" && pwd)
B=${PEER_WORK:-/tmp/tonvista-peers}; t=$B/run/probe-test; rm -rf "$t"; mkdir -p "$t/full" "$t/cut" "$t/long" "$t/home"
EDS=("$@"); [ ${#EDS[@]} -gt 0 ] || EDS=(floor tonvista)
python3 -c "
lines=['L%07d lorem ipsum dolor sit amet' % i for i in range(2000)]
open('$t/full/x.txt','w').write('\n'.join(lines)+' EOF-4f7c2a\n')
open('$t/cut/x.txt','w').write('\n'.join(lines[:-1])+'\n')
words=('lorem ipsum dolor sit amet ' * 4000)[:100000-11]
open('$t/long/x.txt','w').write(words+' EOF-4f7c2a\n')"
launch() { # EDITOR FILE: the command line (private HOME for tonvista, as run-one.sh gives it)
  case $1 in
    floor)    echo "$B/build/floor/floor $2" ;;
    tonvista) rm -rf "${t:?}/home"; mkdir -p "$t/home/.config" "$t/home/runtime"; chmod 700 "$t/home/runtime"
              echo "env -i PATH=/usr/bin:/bin DISPLAY=$DISPLAY LANG=C.UTF-8 HOME=$t/home XDG_CONFIG_HOME=$t/home/.config XDG_RUNTIME_DIR=$t/home/runtime ${BIN:-$S/../../build/bin}/tonvista -qwindowgeometry 640x700 $2" ;;
    *) echo "unknown editor $1" >&2; return 1 ;;
  esac
}
#     case  file the editor opens  the probe's answer must match
cases=("full  $t/full/x.txt  \"ok\":true"
       "cut   $t/cut/x.txt   \"ok\":false.*\"wrong\":[1-9]"
       "long  $t/long/x.txt  \"ok\":true")
fail=0
for ed in "${EDS[@]}"; do
  for c in "${cases[@]}"; do
    read -r name opened want <<<"$c"
    expect=$t/${name/cut/full}/x.txt  # the probe checks against the full file for "cut"
    cmd=$(launch "$ed" "$opened") || { fail=1; continue; }
    # shellcheck disable=SC2086  # the command line is split on purpose
    out=$("$B/build/tools/readyprobe" --file "$expect" --name x.txt --timeout 20 -- $cmd)
    if echo "$out" | grep -q "$want"; then echo "PASS $ed $name $(echo "$out" | grep -oE '"fail":"[^"]*"')"; else echo "FAIL $ed $name: $out"; fail=1; fi
  done
done
rm -rf "$t"
exit $fail
