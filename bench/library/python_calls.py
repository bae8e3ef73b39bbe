"""Time per call of the Python module beside the same chord search in plain Python (peer.py):
    report   tonvista.report(mask=N, chords="all"): the report with all 24 chord types
    name     tonvista.name(notes): every reading of a chord's notes
Five rounds of each, ours then the peer's, the median per call. usage: python_calls.py"""

import random
import statistics
import time

import tonvista
from peer import ChordSearch

rng = random.Random(27)
masks = [rng.randrange(1, 4096) for _ in range(4000)]
every = tonvista.report(mask=0xFFF, chords="all")["chords"]
search = ChordSearch([(c["type"], c["symbol"], c["intervals"]) for c in every])
names = []
for _ in range(4000):
    kind = rng.choice(every)
    root = rng.randrange(12)
    names.append([["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"][(root + i) % 12]
                  for i in kind["intervals"]])

# The peer searches what the module searches: the same roots for every chord type.
for mask in masks[:500]:
    mine = [c["roots"] for c in tonvista.report(mask=mask, chords="all", spelling="sharps")["chords"]]
    assert mine == [c["roots"] for c in search.report(mask)["chords"]], mask


def per_call(function, items):
    start = time.perf_counter()
    for item in items:
        function(item)
    return (time.perf_counter() - start) * 1e9 / len(items)


for kind, ours, theirs, items in [
        ("report", lambda m: tonvista.report(mask=m, chords="all"), search.report, masks),
        ("name", tonvista.name, search.name, names)]:
    o, t = [], []
    for _ in range(5):
        o.append(per_call(ours, items))
        t.append(per_call(theirs, items))
    o, t = statistics.median(o), statistics.median(t)
    print("%-7s %5d calls  tonvista module: %8.0f ns per call   plain Python: %8.0f ns per call"
          "   plain / module: %5.1f x" % (kind, len(items), o, t, t / o))
