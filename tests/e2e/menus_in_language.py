#!/usr/bin/python3
"""Reads tonvista's menus, status bar, title and Input Scale dialog over the accessibility bus
in a language other than English, and checks each name against the program's resource table
(a11y-expect's English expectation) translated through that language's catalogue: the same
menus in the same order, each read with its translated name, mnemonic and unchanged shortcut.

Run by tests/a11y/run.sh in place of walk.py (A11Y_WALK), with the program started under
A11Y_LANG:

  menus_in_language.py --pid PID --expect A11Y_EXPECT --catalogue tonvista_LL.ts [--shots DIR]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import walk  # noqa: E402  (the AT-SPI helpers the accessibility checks use)
from walk import Fail, check, expect_eq, wait_for  # noqa: E402


def spoken(text):
    """A menu text as it is read out: the part before the tab, no mnemonic marks."""
    label = text.split("\t", 1)[0]
    return re.sub(r"&(.)", r"\1", label)


def mnemonic(text, as_written=False):
    """The marked letter, upper-cased as an item's key binding reads; a menu bar entry's reads
    it as written ("É&dition" reads Alt+d)."""
    label = text.split("\t", 1)[0].replace("&&", "")
    m = re.search(r"&(.)", label)
    if not m:
        return ""
    return m.group(1) if as_written else m.group(1).upper()


def catalogue(path):
    """(context, source) -> translation of a Qt Linguist catalogue."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            out[(name, message.findtext("source"))] = message.findtext("translation")
    return out


def translated_menus(menus, tr):
    """The English menu expectation with each name and mnemonic as the catalogue has them."""
    by_label = {spoken(src): text for (ctx, src), text in tr.items() if ctx == "Menu"}

    def one(entry, top=False):
        if entry.get("separator"):
            return entry
        text = by_label.get(entry["name"])
        check(text is not None, f"the catalogue has no menu text for {entry['name']!r}")
        out = dict(entry, name=spoken(text), mnemonic=mnemonic(text, as_written=top))
        if "items" in entry:
            out["items"] = [one(i) for i in entry["items"]]
        return out

    return [one(m, top=True) for m in menus]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--expect", required=True)
    ap.add_argument("--catalogue", required=True)
    ap.add_argument("--shots", default=".")
    ap.add_argument("--shot", help="save the Input Scale dialog as SHOT.png into --shots")
    args = ap.parse_args()
    walk.TIMEOUT, walk.SHOTS = args.timeout, args.shots
    exp = json.loads(subprocess.run([args.expect], check=True, capture_output=True, timeout=30).stdout)
    tr = catalogue(args.catalogue)

    app = wait_for("the program on the accessibility bus", lambda: walk.find_app(args.pid))
    frame = wait_for("a main window with a menu bar",
                     lambda: next((w for w in walk.top_windows(app)
                                   if w.getRole() == walk.pyatspi.ROLE_FRAME
                                   and walk.find_role(w, walk.pyatspi.ROLE_MENU_BAR)), None))
    menus = translated_menus(exp["menus"], tr)
    walk.check_menus(frame, menus)

    untitled = tr[("CDocument", "Untitled")]
    expect_eq("main window's name", f"{untitled} - {exp['app_title']}", frame.name)
    expect_eq("status bar message", tr[("StringTable", exp["idle_message"])], walk.status_message(frame))

    # Action > Input Scale, by its translated names: the dialog's caption and buttons.
    action = next(m for m in menus if m["mnemonic"] == "" and m["items"])
    item = action["items"][0]["name"]
    had = walk.trigger(app, frame, f"{action['name']}>{item}")
    dlg = walk.wait_new_dialog(app, had, f"{action['name']} > {item}")
    expect_eq("Input Scale dialog's name", tr[("Dialog", "Input Scale")], dlg.name)
    buttons = {b.name: b for b in walk.find_role(dlg, walk.pyatspi.ROLE_PUSH_BUTTON)}
    for english in ("OK", "Cancel", "Clear"):
        check(tr[("Dialog", english)] in buttons, f"no button {tr[('Dialog', english)]!r}; found {sorted(buttons)}")
    if args.shot:
        time.sleep(0.3)  # let the dialog finish painting
        walk.shot(args.shot, dlg)
    name = dlg.name
    walk.press(buttons[tr[("Dialog", "Cancel")]], ("Press",))
    walk.wait_closed(app, dlg, "Cancel")
    print(f"{args.catalogue}: menus {[m['name'] for m in menus]}, {name!r} read and closed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fail as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
