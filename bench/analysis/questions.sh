#!/usr/bin/env bash
# Times tonvista-report's other questions through `--batch --json`, the whole process each
# time, beside a node script on tonal answering the same request lines (peer/questions.mjs):
#   names     100,000 mixed --name requests (every catalogue type on random roots, in random
#             inversions and spellings, and a tenth random note sets, most of them no chord)
#             beside tonal's Chord.detect
#   degrees   20,000 --degrees requests on the seven modes beside Mode.triads and
#             Mode.seventhChords
#   chords    2,000 --chords all requests beside Chord.getChord of every type on every root
# The answers are not the same bytes (tonal ranks, names and spells differently), so this
# measures cost, not agreement; tests/cli/tonal_crosscheck.sh compares them where tonal is
# right. Skips the peer, with a word, where node, npm or tonal cannot be had.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$top"

cmake --preset default >/dev/null
cmake --build --preset default --target tonvista-report >/dev/null
program=build/bin/tonvista-report

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same requests every run.
python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(21)
sharps = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
flats = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"]
types = [[0, 4, 7], [0, 3, 7], [0, 3, 6], [0, 4, 8], [0, 2, 7], [0, 5, 7], [0, 7],
         [0, 4, 7, 11], [0, 3, 7, 10], [0, 4, 7, 10], [0, 3, 6, 9], [0, 3, 6, 10],
         [0, 4, 8, 10], [0, 3, 7, 11], [0, 4, 8, 11], [0, 4, 7, 9], [0, 3, 7, 9],
         [0, 5, 7, 10], [0, 4, 7, 14], [0, 4, 7, 10, 14], [0, 3, 7, 10, 14],
         [0, 4, 7, 11, 14], [0, 4, 7, 10, 13], [0, 4, 7, 10, 15]]
with open(work + "/names.txt", "w") as out:
    for i in range(100_000):
        spelling = rng.choice([sharps, flats])
        if i % 10 == 9:
            pcs = rng.sample(range(12), rng.randint(2, 5))
        else:
            root = rng.randrange(12)
            intervals = rng.choice(types)
            k = rng.randrange(len(intervals))
            pcs = [(root + s) % 12 for s in intervals[k:] + intervals[:k]]
        out.write("--name " + " ".join(spelling[pc] for pc in pcs) + "\n")
tonics = ["C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
modes = ["ionian", "dorian", "phrygian", "lydian", "mixolydian", "aeolian", "locrian"]
with open(work + "/degrees.txt", "w") as out:
    for i in range(20_000):
        out.write("--degrees --scale %s %s\n" % (rng.choice(tonics), rng.choice(modes)))
with open(work + "/chords.txt", "w") as out:
    for i in range(2_000):  # the peer takes about a millisecond for each
        out.write("--chords all --mask %d\n" % rng.randrange(4096))
PY

printf 'machine: %s cores, %s; load %s\n' "$(nproc)" \
  "$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2 | sed 's/^ *//')" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"

peer=yes
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "peer: node and npm are not here, no peer figure"
  peer=
elif [ ! -d "$here/peer/node_modules/tonal" ] &&
  ! (cd "$here/peer" && npm ci --no-audit --no-fund --silent) >&2; then
  echo "peer: tonal could not be installed, no peer figure"
  peer=
fi

# Five rounds per kind, ours then the peer's in each, so both see the same load on a shared
# machine. Ours: the whole process, start-up and output included. The peer: its answer loop
# alone, after warming up (the median of its own five loops).
python3 - "$program" "$work" "$here/peer/questions.mjs" "$peer" <<'PY'
import json, statistics, subprocess, sys, time
program, work, script, peer = sys.argv[1:5]
node = subprocess.run(["node", "--version"], capture_output=True, text=True).stdout.strip() if peer else ""
for kind, what in [("names", "Chord.detect"), ("degrees", "Mode.seventhChords"), ("chords", "Chord.getChord")]:
    requests = "%s/%s.txt" % (work, kind)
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
    print("%-8s %6d requests  tonvista-report --batch --json: %8.1f ns per request (whole process)" % (kind, count, o))
    if peer:
        t = statistics.median(theirs)
        print("%-8s %6s           peer, node %s + tonal %s: %8.1f ns per request (loop only)" % ("", "", node, what, t))
        print("%-8s %6s           peer / tonvista-report: %8.1f x   (goal: at least 20 x)" % ("", "", t / o))
PY
