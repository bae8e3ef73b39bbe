#!/usr/bin/python3
"""Reads and drives tonvista through the AT-SPI bus, as a screen reader's tools see it, and
checks what it finds against the expectation that a11y-expect prints from the program's own
resource table.

Run by run.sh (private X server, session bus and accessibility bus), with Debian's python:

  walk.py --pid PID --expect expect.json --check catalogue     menus, toolbar, status bar, view
  walk.py ... --check input-scale     Action > Input Scale through the bus, boxes ticked by
                                      name, OK, the report read back from the edit view
  walk.py ... --check keyboard        F10 and Alt reach the menu bar, arrows reach Action >
                                      Input Scale, Tab visits the dialog's controls in order
  walk.py ... --check about           Help > About through the bus: its texts, OK closes it
  walk.py ... --check screenshots     the main window and each dialog into --shots

Prints FAIL: and exits 1 at the first check that does not hold.
"""
import argparse
import json
import os
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# libatspi's per-call timeout is 800 ms; busy CI machines need more. Calls that can block on a
# modal dialog are sent without waiting for a reply anyway (press()).
Atspi.set_timeout(3000, 15000)

MENU_ROLES = {pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM,
              pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SEPARATOR}
POPUP_ROLES = (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU)
TIMEOUT = 20.0
SHOTS = "."


class Fail(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Fail(what)


def expect_eq(what, expected, actual):
    if expected != actual:
        raise Fail(f"{what}: expected {expected!r}, found {actual!r}")


def wait_for(what, fn, timeout=None, interval=0.02):
    """Polls fn() until it returns something truthy; Fail after the timeout."""
    timeout = TIMEOUT if timeout is None else timeout
    t0 = time.monotonic()
    last_err = None
    while True:
        try:
            v = fn()
            if v:
                return v
        except GLib.Error as e:  # an object went away mid-walk, the program was busy, ...
            last_err = e
        if time.monotonic() - t0 > timeout:
            raise Fail(f"timed out after {timeout}s waiting for {what}"
                       + (f" (last error: {last_err})" if last_err else ""))
        time.sleep(interval)


# --- reading --------------------------------------------------------------------------------

def states(o):
    return {pyatspi.stateToString(s) for s in o.getState().getStates()}


def children(o):
    return [c for c in o if c is not None]


def find_all(root, pred):
    out, stack = [], [root]
    while stack:
        o = stack.pop(0)
        for c in children(o):
            if pred(c):
                out.append(c)
            stack.append(c)
    return out


def find_role(root, role):
    return find_all(root, lambda o: o.getRole() == role)


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [(a.getName(i), a.getKeyBinding(i)) for i in range(a.nActions)]


def key_binding(o):
    return next((kb for _, kb in actions(o) if kb), "")


def enabled(o):
    st = states(o)
    return "enabled" in st and "sensitive" in st


def text_of(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


def find_app(pid):
    for a in children(pyatspi.Registry.getDesktop(0)):
        try:
            if a.get_process_id() == pid:
                return a
        except GLib.Error:
            continue
    return None


def top_windows(app):
    return [w for w in children(app)
            if w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)]


def dialogs(app):
    return [d for d in top_windows(app) if d.getRole() == pyatspi.ROLE_DIALOG and "showing" in states(d)]


def popup_items(item):
    """The items of the popup menu a menu-bar entry or submenu item holds."""
    return [gc for pm in children(item) if pm.getRole() in POPUP_ROLES for gc in children(pm)]


def menu_bar_entries(frame):
    mbs = find_role(frame, pyatspi.ROLE_MENU_BAR)
    check(mbs, "the main window has no menu bar")
    return [c for c in children(mbs[0]) if c.getRole() in MENU_ROLES]


def find_menu_item(frame, path):
    level, item = menu_bar_entries(frame), None
    for n in path.split(">"):
        item = next((c for c in level if c.name == n), None)
        check(item is not None, f"menu item {n!r} of {path!r} not among {[c.name for c in level]}")
        level = popup_items(item)
    return item


def visible_toolbar_items(frame):
    bars = find_role(frame, pyatspi.ROLE_TOOL_BAR)
    check(len(bars) == 1, f"expected one toolbar, found {len(bars)}")
    # Qt keeps a hidden overflow button in every toolbar: it is not one of ours.
    return bars[0], [c for c in children(bars[0]) if "showing" in states(c)]


def status_bar(frame):
    bars = find_role(frame, pyatspi.ROLE_STATUS_BAR)
    check(len(bars) == 1, f"expected one status bar, found {len(bars)}")
    return bars[0]


def status_message(frame):
    """What the message pane says: a prompt (the bar's own message) or the pane's text."""
    sb = status_bar(frame)
    if sb.name:
        return sb.name
    panes = [c for c in children(sb) if c.getRole() == pyatspi.ROLE_LABEL and "showing" in states(c)]
    return panes[0].name if panes else ""


def edit_view(frame):
    texts = find_role(frame, pyatspi.ROLE_TEXT)
    check(len(texts) == 1, f"expected one text area (the edit view), found {len(texts)}")
    return texts[0]


# --- driving -----------------------------------------------------------------------------------
# Atspi.Action.do_action() waits for the reply, which Qt sends only once the action's slot has
# returned: a modal dialog's exec() would block it. So send DoAction without asking for a reply
# and poll for the effect.
_BUS = None


def a11y_bus():
    global _BUS
    if _BUS is None:
        s = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        addr = s.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                           GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 3000, None).unpack()[0]
        _BUS = Gio.DBusConnection.new_for_address_sync(
            addr, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return _BUS


def press(o, names=("Press", "Toggle", "press", "click")):
    acts = [n for n, _ in actions(o)]
    i = next((k for k, n in enumerate(acts) if n in names), None)
    check(i is not None, f"{o.getRoleName()} {o.name!r} has no action among {names}: {acts}")
    m = Gio.DBusMessage.new_method_call(o.app.bus_name, o.path, "org.a11y.atspi.Action", "DoAction")
    m.set_body(GLib.Variant("(i)", (i,)))
    m.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    a11y_bus().send_message(m, Gio.DBusSendMessageFlags.NONE)
    a11y_bus().flush_sync(None)


def trigger(app, frame, path):
    item = find_menu_item(frame, path)
    check(enabled(item), f"{path!r} is disabled")
    had = {d.path for d in dialogs(app)}
    press(item, ("Press",))
    return had


def wait_new_dialog(app, had, what):
    return wait_for(f"a dialog after {what}",
                    lambda: next((d for d in dialogs(app) if d.path not in had), None))


def wait_closed(app, dlg, what):
    wait_for(f"the dialog to close after {what}", lambda: dlg.path not in {d.path for d in dialogs(app)}, 5)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True, timeout=10)


def focused_in(root):
    return next(iter(find_all(root, lambda o: "focused" in states(o))), None)


def shot(name, o):
    """The screen's part that o covers, as a PNG in SHOTS. Qt reports extents in its own
    (scaled) pixels: multiply by the scale factor to get the screen's."""
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    f = float(os.environ.get("A11Y_SCALE") or 1)
    geom = f"{round(e.width * f)}x{round(e.height * f)}+{round(e.x * f)}+{round(e.y * f)}"
    path = os.path.join(SHOTS, name + (f"-{f:g}x" if f != 1 else "") + ".png")
    subprocess.run(["import", "-window", "root", "-crop", geom, "+repage", path], check=True, timeout=30)
    print(f"screenshot {path} ({geom})")


# --- the checks --------------------------------------------------------------------------------

def check_menus(frame, expected):
    entries = menu_bar_entries(frame)
    expect_eq("menu bar entries", [m["name"] for m in expected], [e.name for e in entries])
    for entry, exp in zip(entries, expected):
        # A top-level entry reads its mnemonic as its key; Action has none and reads none.
        expect_eq(f"key of menu {exp['name']!r}", f"Alt+{exp['mnemonic']}" if exp["mnemonic"] else "",
                  key_binding(entry))
        items = popup_items(entry)
        expect_eq(f"items of menu {exp['name']!r}",
                  [("----" if e.get("separator") else e["name"]) for e in exp["items"]],
                  [("----" if i.getRole() == pyatspi.ROLE_SEPARATOR else i.name) for i in items])
        for item, e in zip(items, exp["items"]):
            if e.get("separator"):
                continue
            where = f"{exp['name']} > {e['name']}"
            if e["shortcut"]:
                expect_eq(f"shortcut of {where}", e["shortcut"], key_binding(item))
            elif e["mnemonic"]:
                expect_eq(f"key of {where}", f"Alt+{e['mnemonic']}", key_binding(item).title())
            else:
                expect_eq(f"key of {where}", "", key_binding(item))
            if e["grayed"]:
                check(not enabled(item), f"{where} should be grayed")
    print(f"menus: {len(entries)} menus, {sum(len(m['items']) for m in expected)} items as in the catalogue")


def check_toolbar(frame, expected):
    bar, items = visible_toolbar_items(frame)
    check(bar.name, "the toolbar has no name")
    expect_eq("toolbar buttons", [("----" if e.get("separator") else e["name"]) for e in expected],
              [("----" if i.getRole() in (pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_FILLER) else i.name)
               for i in items])
    for item, e in zip(items, expected):
        if not e.get("separator"):
            expect_eq(f"role of button {e['name']!r}", "push button", item.getRoleName())
            expect_eq(f"description of button {e['name']!r}", e["description"], item.description)
    print(f"toolbar {bar.name!r}: {[i.name for i in items if i.name]}")


def check_status_bar(frame, exp):
    sb = status_bar(frame)
    panes = [c for c in children(sb) if c.getRole() == pyatspi.ROLE_LABEL]
    names = [p.name for p in panes]
    # The private server starts with every lock off: the lock panes show nothing and read nothing.
    expect_eq("status bar panes", [exp["idle_message"]] + [""] * len(exp["indicators"]), names)
    expect_eq("status bar message", exp["idle_message"], status_message(frame))
    print(f"status bar: {names}")


def check_view(frame, exp, title, modified=False):
    view = edit_view(frame)
    expect_eq("edit view's name", title, view.name)
    check("editable" in states(view), "the edit view is not editable")
    expect_eq("main window's name", f"{title}{'*' if modified else ''} - {exp['app_title']}", frame.name)
    return view


def check_dialog_controls(dlg, exp):
    expect_eq("dialog's name", exp["caption"], dlg.name)
    found = find_all(dlg, lambda o: o.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON,
                                                     pyatspi.ROLE_LABEL))
    by_name = {}
    for o in found:
        by_name.setdefault((o.getRoleName(), o.name), o)
    for c in exp["controls"]:
        if c["role"] == "icon":
            continue
        o = by_name.get((c["role"], c["name"]))
        check(o is not None, f"no {c['role']} named {c['name']!r} in {exp['caption']!r}; "
              f"found {sorted(by_name)}")
        if c["description"]:
            expect_eq(f"description of {c['name']!r}", c["description"], o.description)
        if c["role"] == "push button":
            expect_eq(f"{c['name']!r} is the default button", c["default"], "is default" in states(o))
    return by_name


def run_catalogue(app, frame, exp):
    check_menus(frame, exp["menus"])
    check_toolbar(frame, exp["toolbar"])
    check_status_bar(frame, exp)
    check_view(frame, exp, "Untitled")


def run_input_scale(app, frame, exp):
    view = check_view(frame, exp, "Untitled")
    had = trigger(app, frame, "Action>Input Scale")
    dlg = wait_new_dialog(app, had, "Action > Input Scale")
    controls = check_dialog_controls(dlg, exp["input_scale"])
    boxes = [c for c in exp["input_scale"]["controls"] if c["role"] == "check box"]
    for c in boxes:
        check("checked" not in states(controls[("check box", c["name"])]), f"{c['name']!r} ticked on first use")
    # C, E and G by the names a screen reader reads for them.
    for desc in ("C", "E", "G"):
        c = next(c for c in boxes if c["description"] == desc)
        box = controls[("check box", c["name"])]
        press(box, ("Toggle", "Press"))
        wait_for(f"{c['name']!r} to be ticked", lambda: "checked" in states(box), 5)
    ok = controls[("push button", "OK")]
    press(ok, ("Press",))
    wait_closed(app, dlg, "OK")
    want = exp["report_c_e_g"].replace("\r\n", "\n")
    wait_for("the report in the edit view", lambda: text_of(view).replace("\r\n", "\n") == want, 5)
    check_view(frame, exp, "Untitled", modified=True)
    print("Input Scale: C, E, G ticked by name; the report is in the edit view")

    # Reopened, the dialog shows the boxes of the last OK.
    had = trigger(app, frame, "Action>Input Scale")
    dlg = wait_new_dialog(app, had, "Action > Input Scale again")
    controls = check_dialog_controls(dlg, exp["input_scale"])
    ticked = sorted(c["description"] for c in boxes if "checked" in states(controls[("check box", c["name"])]))
    expect_eq("boxes ticked on reopening", ["C", "E", "G"], ticked)
    press(controls[("push button", "Cancel")], ("Press",))
    wait_closed(app, dlg, "Cancel")


def wait_focused_menu_entry(frame, name):
    return wait_for(f"menu bar entry {name!r} to have the focus",
                    lambda: next((e for e in menu_bar_entries(frame)
                                  if e.name == name and "focused" in states(e)), None), 5)


def run_keyboard(app, frame, exp):
    wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                          str(app.get_process_id()), "--name", f" - {exp['app_title']}$"],
                         capture_output=True, text=True, timeout=10).stdout.split()
    check(wid, "no X window for the main window")
    subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], timeout=10)
    view = edit_view(frame)
    wait_for("the edit view to have the focus", lambda: "focused" in states(view), 5)
    names = [m["name"] for m in exp["menus"]]

    # Caps Lock on: its pane reads its name; off: nothing again.
    cap = [c for c in children(status_bar(frame)) if c.getRole() == pyatspi.ROLE_LABEL][1]
    for want in (exp["indicators"][0], ""):
        keys("Caps_Lock")
        wait_for(f"the Caps Lock pane to read {want!r}", lambda: cap.name == want, 5)
    print(f"Caps Lock pane reads {exp['indicators'][0]!r} while on, nothing while off")

    # F10 (which opens the first menu) and a lone Alt (which highlights it) each take the
    # keyboard to the menu bar's first entry; Escape gives it back to the view: once from the
    # bar, twice from an open menu (the first closes the menu and leaves the bar highlighted).
    for key, escapes in (("F10", 2), ("alt", 1)):
        keys(key)
        wait_focused_menu_entry(frame, names[0])
        keys(*(["Escape"] * escapes))
        wait_for(f"the view to have the focus again after {key} and {escapes} Escape",
                 lambda: "focused" in states(view), 5)
    print(f"F10 and Alt reach {names[0]!r}")

    # From there the arrows reach the Action menu, which has no mnemonic, and its item; the
    # highlighted item's prompt shows in the status bar.
    keys("F10")
    wait_focused_menu_entry(frame, names[0])
    action = names.index("Action")
    keys(*(["Right"] * action))
    entry = wait_focused_menu_entry(frame, "Action")
    keys("Down")
    item = wait_for("Input Scale to be highlighted",
                    lambda: next((i for i in popup_items(entry)
                                  if i.name == "Input Scale" and "focused" in states(i)), None), 5)
    wait_for("the Input Scale prompt in the status bar",
             lambda: status_message(frame) == "Input Scale", 5)
    had = {d.path for d in dialogs(app)}
    keys("Return")
    dlg = wait_new_dialog(app, had, "Enter on Action > Input Scale")
    print("Alt, arrows and Enter open Input Scale")

    # Tab visits every tab stop in template order, starting from OK, and comes round again.
    stops = [c["name"] for c in exp["input_scale"]["controls"] if c["tabstop"]]
    seen = []
    for i in range(len(stops) + 1):
        if i:
            keys("Tab")
        want = stops[i % len(stops)]
        f = wait_for(f"the focus on {want!r} after {i} Tab presses (so far {seen})",
                     lambda: (lambda o: o if o is not None and o.name == want else None)(focused_in(dlg)), 5)
        seen.append(f.name)
    print(f"Tab order: {seen}")
    # Shift+Tab goes back (OK, then Clear, then the last box); Space ticks the focused box.
    boxes = [c["name"] for c in exp["input_scale"]["controls"] if c["tabstop"] and c["role"] == "check box"]
    back = len(stops) - stops.index(boxes[-1])
    keys(*(["shift+Tab"] * back))
    flats = wait_for(f"the focus back on {boxes[-1]!r} after {back} Shift+Tab",
                     lambda: (lambda o: o if o is not None and o.name == boxes[-1] else None)(focused_in(dlg)), 5)
    keys("space")
    wait_for(f"{flats.name!r} ticked by Space", lambda: "checked" in states(flats), 5)
    keys("Escape")
    wait_closed(app, dlg, "Escape")
    wait_for("the view to have the focus after the dialog", lambda: "focused" in states(view), 5)


def run_about(app, frame, exp):
    had = trigger(app, frame, "Help>" + next(i["name"] for m in exp["menus"] for i in m["items"]
                                              if i.get("id") == 0xE140))
    dlg = wait_new_dialog(app, had, "Help > About")
    controls = check_dialog_controls(dlg, exp["about"])
    name = dlg.name
    press(controls[("push button", "OK")], ("Press",))
    wait_closed(app, dlg, "OK")
    print(f"About: {name!r} read and closed")


def run_screenshots(app, frame, exp):
    time.sleep(0.3)  # let the window finish painting
    shot("main-window", frame)
    for path, name in (("Action>Input Scale", "input-scale"),):
        had = trigger(app, frame, path)
        dlg = wait_new_dialog(app, had, path)
        time.sleep(0.3)
        shot(name, dlg)
        press(next(b for b in find_role(dlg, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Cancel"), ("Press",))
        wait_closed(app, dlg, "Cancel")
    about = next(i["name"] for m in exp["menus"] for i in m["items"] if i.get("id") == 0xE140)
    had = trigger(app, frame, "Help>" + about)
    dlg = wait_new_dialog(app, had, "Help > About")
    time.sleep(0.3)
    shot("about-box", dlg)
    press(next(b for b in find_role(dlg, pyatspi.ROLE_PUSH_BUTTON) if b.name == "OK"), ("Press",))
    wait_closed(app, dlg, "OK")


CHECKS = {"catalogue": run_catalogue, "input-scale": run_input_scale, "keyboard": run_keyboard,
          "about": run_about, "screenshots": run_screenshots}


def main():
    global TIMEOUT, SHOTS
    ap = argparse.ArgumentParser()
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--expect", required=True, help="a11y-expect (run for its JSON) or its JSON file")
    ap.add_argument("--check", action="append", choices=sorted(CHECKS), required=True)
    ap.add_argument("--shots", default=".")
    args = ap.parse_args()
    TIMEOUT, SHOTS = args.timeout, args.shots
    if os.access(args.expect, os.X_OK):
        exp = json.loads(subprocess.run([args.expect], check=True, capture_output=True,
                                        timeout=30).stdout)
    else:
        with open(args.expect) as f:
            exp = json.load(f)

    app = wait_for("the program on the accessibility bus", lambda: find_app(args.pid))
    frame = wait_for("a main window with a menu bar",
                     lambda: next((w for w in top_windows(app)
                                   if w.getRole() == pyatspi.ROLE_FRAME
                                   and find_role(w, pyatspi.ROLE_MENU_BAR)), None))
    for name in args.check:
        CHECKS[name](app, frame, exp)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fail as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
