#!/usr/bin/env python3
"""summarize.py RESULTS_DIR: raw.jsonl -> a markdown table (medians of the measured runs)."""
import json, statistics, sys, os

d = sys.argv[1]
rows, broken = [], 0
for l in open(os.path.join(d, "raw.jsonl")):
    try:
        r = json.loads(l) if l.strip() else None
    except json.JSONDecodeError:
        r = None  # a run that printed nothing (run-one.sh failed before the probe): not counted
    if r is not None and "editor" in r:
        # a run recorded as failed before the probe answered has no times or sizes
        for k in ("t_title", "t_ready", "t_idle", "hwm_ready_kb", "hwm_end_kb"): r.setdefault(k, -1)
        r.setdefault("version", "?")
        r.setdefault("fail", "no-result"); r.setdefault("ok", False)
        rows.append(r)
    elif l.strip(): broken += 1
if broken: print(f"({broken} run(s) left no result and are not counted)\n")
runs = [r for r in rows if r.get("run") != "busy"]
busy = [r for r in rows if r.get("run") == "busy"]

def med(v): return statistics.median(v) if v else None
def s(x, nd=2): return "–" if x is None else f"{x:.{nd}f}"
def mib(kb): return "–" if kb is None or kb < 0 else f"{kb/1024:.0f}"

order_e = ["floor", "floor-qsci", "tonvista-base", "tonvista", "featherpad", "mousepad", "gedit"]
order_f = ["text-10M.txt", "long-10M.txt", "text-100M.txt", "lines-1M.txt", "empty-10M.txt"]
groups = {}
for r in runs:
    groups.setdefault((r["editor"], os.path.basename(r["file"])), []).append(r)

print("| editor | version | file | title visible s (median) | open-to-ready s: median [min–max] | CPU-idle s (median) "
      "| VmHWM at ready MiB (median) | VmHWM peak MiB (max) | key round trip at rest ms (median) | ok/runs | fails |")
print("|---|---|---|---|---|---|---|---|---|---|---|")
keyf = lambda k: (order_f.index(k[1]) if k[1] in order_f else 9, order_e.index(k[0]) if k[0] in order_e else 9)
for k in sorted(groups, key=keyf):
    g = groups[k]
    ok = [r for r in g if r["ok"]]
    ready = [r["t_ready"] for r in ok]
    title = [r["t_title"] for r in g if r["t_title"] >= 0]
    idle = [r["t_idle"] for r in ok if r["t_idle"] >= 0]
    idle_s = s(med(idle)) if len(idle) == len(ok) and ok else (
        (s(med(idle)) + f" ({len(ok)-len(idle)} not idle by the settle cap)") if idle else ("not idle by the settle cap" if ok else "–"))
    hwm_r = med([r["hwm_ready_kb"] for r in ok])
    hwm_p = max([max(r["hwm_end_kb"], r["hwm_ready_kb"]) for r in g], default=None)
    hwm_note = " (at kill, never ready)" if not ok and hwm_p is not None and hwm_p > 0 else ""
    lat = [x for r in ok for x in r.get("lat_after_ms", []) if x >= 0]
    lat_to = sum(1 for r in ok for x in r.get("lat_after_ms", []) if x < 0)
    lat_s = s(med(lat), 0) + (f" ({lat_to} >10 s)" if lat_to else "") if lat else ("no answer" if lat_to else "–")
    if ok and all(r.get("keys") == "ping" for r in ok): lat_s = "n/a (read-only: caret does not move)"
    rng = f"{s(med(ready))} [{s(min(ready))}–{s(max(ready))}]" if ready else "–"
    fails = ", ".join(sorted({r["fail"] for r in g if r["fail"]}))
    cc = "" if all(r.get("content_checked", True) for r in ok) else " (ping: content not checked)"
    print(f"| {k[0]} | {g[0]['version']} | {k[1]} | {s(med(title))} | {rng}{cc} | {idle_s} | {mib(hwm_r)} | {mib(hwm_p)}{hwm_note} "
          f"| {lat_s} | {len(ok)}/{len(g)} | {fails} |")

# The compact table: one peak per run (VmHWM is a high-water mark: its last reading is the run's
# peak), its median over the runs that got ready, and that peak against the file's size.
print("\n| editor | file | ready s (median) | CPU-idle s (median) | VmHWM peak MiB (median) | ratio to file "
      "| key ms at rest (median) | runs ok |")
print("|---|---|---|---|---|---|---|---|")
for k in sorted(groups, key=keyf):
    g = groups[k]
    ok = [r for r in g if r["ok"]]
    size = os.path.getsize(g[0]["file"]) if os.path.exists(g[0]["file"]) else None
    peak = lambda r: max(r["hwm_end_kb"], r["hwm_ready_kb"], r.get("hwm_idle_kb", -1))
    pk = med([peak(r) for r in ok]) if ok else max([peak(r) for r in g], default=None)
    pk_s = mib(pk) + ("" if ok or pk is None or pk < 0 else " (at kill)")
    ratio = "–" if not size or pk is None or pk < 0 else f"{pk * 1024 / size:.1f}x"
    ready = [r["t_ready"] for r in ok]
    idle = [r["t_idle"] for r in ok if r["t_idle"] >= 0]
    idle_s = (s(med(idle)) + (f" ({len(ok)-len(idle)} never)" if len(idle) < len(ok) else "")) if idle else ("never (settle cap)" if ok else "–")
    lat = [x for r in ok for x in r.get("lat_after_ms", []) if x >= 0]
    lat_s = s(med(lat), 0) if lat else "–"
    if ok and all(r.get("keys") == "ping" for r in ok): lat_s = "n/a (read-only)"
    fails = sorted({r["fail"] for r in g if r["fail"]})
    print(f"| {k[0]} | {k[1]} | {s(med(ready)) if ready else '–'} | {idle_s} | {pk_s} | {ratio} | {lat_s} "
          f"| {len(ok)}/{len(g)}{(' ' + ', '.join(fails)) if fails else ''} |")

if busy:
    print("\nKey round trips right after ready (text-10M.txt, 5 probes 1 s apart, ms; -1 = none within 10 s):\n")
    for r in sorted(busy, key=lambda r: order_e.index(r["editor"]) if r["editor"] in order_e else 9):
        print(f"- {r['editor']}: ready {s(r['t_ready'])} s, round trips {r.get('lat_busy_ms')}")

loads = []
lp = os.path.join(d, "load.log")
if os.path.exists(lp):
    for l in open(lp):
        p = l.split()
        if len(p) >= 4: loads.append(float(p[1]))
if loads:
    print(f"\nLoad average (1 min) while measuring: median {med(loads):.2f}, max {max(loads):.2f} "
          f"({len(loads)} samples, 5 s apart)")
