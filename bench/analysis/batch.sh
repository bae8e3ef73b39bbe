#!/usr/bin/env bash
# Times `tonvista-report --batch --json` on 100,000 mixed requests (notes, masks, scale names,
# some with --sharps or --flats), beside a node script on tonal answering the same requests
# (peer/batch.mjs). The peer's answers are first checked byte for byte against ours.
# Skips the peer, with a word, where node, npm or tonal cannot be had.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$top"

cmake --preset default >/dev/null
cmake --build --preset default --target tonvista-report >/dev/null
program=build/bin/tonvista-report

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
requests=$work/requests.txt
# The same requests every run: a third notes, a third masks, a third scales by name.
python3 - "$requests" <<'PY'
import random, sys
rng = random.Random(15)
spellings = [["C", "B#"], ["C#", "Db"], ["D"], ["D#", "Eb"], ["E", "Fb"], ["F", "E#"],
             ["F#", "Gb"], ["G"], ["G#", "Ab"], ["A"], ["A#", "Bb"], ["B", "Cb"]]
tonics = ["C", "C#", "Db", "D", "Eb", "E", "F", "F#", "Gb", "G", "Ab", "A", "Bb", "B"]
scales = ["major", "dorian", "phrygian", "lydian", "mixolydian", "minor", "locrian",
          "harmonic minor", "melodic minor", "harmonic major", "phrygian dominant",
          "lydian dominant", "altered", "double harmonic major", "hungarian minor",
          "major pentatonic", "minor pentatonic", "blues", "major blues", "whole tone",
          "diminished", "half-whole diminished", "augmented", "bebop", "bebop major", "in-sen",
          "hirajoshi", "chromatic"]
with open(sys.argv[1], "w") as out:
    for i in range(100_000):
        option = rng.choice(["", "", "", "--sharps ", "--flats "])
        kind = i % 3
        if kind == 0:
            pcs = rng.sample(range(12), rng.randint(1, 9))
            line = " ".join(rng.choice(spellings[pc]) for pc in pcs)
        elif kind == 1:
            line = "--mask " + rng.choice(["%d", "0x%X"]) % rng.randrange(4096)
        else:
            line = "--scale %s %s" % (rng.choice(tonics), rng.choice(scales))
        out.write(option + line + "\n")
PY
count=$(wc -l <"$requests")

"$program" --batch --json <"$requests" >"$work/ours.jsonl"

printf 'machine: %s cores, %s; load %s\n' "$(nproc)" \
  "$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2 | sed 's/^ *//')" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'requests:                          %d (notes, masks, scale names; JSON lines)\n' "$count"

peer=yes
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "peer: node and npm are not here, no peer figure"
  peer=
elif [ ! -d "$here/peer/node_modules/tonal" ] &&
  ! (cd "$here/peer" && npm ci --no-audit --no-fund --silent) >&2; then
  echo "peer: tonal could not be installed, no peer figure"
  peer=
fi
if [ -n "$peer" ]; then
  node "$here/peer/batch.mjs" "$requests" --dump >"$work/peer.jsonl"
  if ! cmp -s "$work/ours.jsonl" "$work/peer.jsonl"; then
    echo "peer: its answers differ from tonvista-report's, no comparison:" >&2
    diff "$work/ours.jsonl" "$work/peer.jsonl" | head -n 6 >&2
    exit 1
  fi
fi

# Five rounds, ours then the peer's in each, so both see the same load on a shared machine.
# Ours: the whole process, start-up and output included. The peer: its answer loop alone,
# after warming up (the median of its own five loops).
python3 - "$program" "$requests" "$here/peer/batch.mjs" "$peer" <<'PY'
import json, statistics, subprocess, sys, time
program, requests, script, peer = sys.argv[1:5]
count = sum(1 for _ in open(requests))
ours, theirs = [], []
for _ in range(5):
    with open(requests, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run([program, "--batch", "--json"], stdin=stdin, stdout=subprocess.DEVNULL, check=True)
        ours.append((time.perf_counter() - start) * 1e9 / count)
    if peer:
        out = subprocess.run(["node", script, requests], capture_output=True, text=True, check=True).stdout
        theirs.append(json.loads(out)["nsPerRequest"])
o = statistics.median(ours)
print("tonvista-report --batch --json:    %8.1f ns per request (whole process, median of 5)" % o)
if peer:
    t = statistics.median(theirs)
    node = subprocess.run(["node", "--version"], capture_output=True, text=True).stdout.strip()
    print("peer, node %s + tonal:      %8.1f ns per request (answer loop only, median of 5;" % (node, t))
    print("                                   the same answers, byte for byte)")
    print("peer / tonvista-report:            %8.1f x   (goal: at least 20 x)" % (t / o))
PY
