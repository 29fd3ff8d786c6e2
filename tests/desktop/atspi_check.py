"""Starts Calvora under the accessibility bus and reads its main window as a screen reader does:
the window is a frame; each list is named by its label, its text field carries the same name and
its chosen entry is selected; each result box is named, readable and read-only, not editable.
Types a digit into the distance and listens: only the results that changed announce their text.
Then presses the close button through its accessible action: the settings are saved and the
program ends with status 0. Started again with --planification, the Planification window is a
frame too, and in each of its tools every field and every result (the table, each of its
cells, the chart) has a name. Every wait is bounded.

Usage: atspi_check.py PATH/TO/calvora (inside a D-Bus session, with DISPLAY set)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

LISTS = {
    "Format du capteur": "24 x 36 mm [35 mm]",
    "Longueur focale de l'objectif": "50 mm",
    "Ouverture sélectionnée": "F/5,6",
}
RESULTS = {"Hyperfocale": "14,880 m", "Grandissement": None, "Profondeur de champ": None}
# The results that need no distance, and some that do.
DISTANCE_FREE = {"Hyperfocale", "Cercle de confusion", "Focale équivalente en 24/36",
                 "Vitesse min pour éviter le flou"}
DISTANCE_BOUND = {"Zone de netteté, début", "Zone de netteté, fin", "Profondeur de champ"}
failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def wait_for(find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "calvora" and app.childCount > 0:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(node):
    return node.getState()


def check_announcements(distance):
    """Clicks into the distance, types a digit, and gathers for a while the names of the text
    boxes that announce a change of their text."""
    check(distance is not None, "the distance box is found")
    if distance is None:
        return
    announced = set()

    def heard(event):
        if event.source is not None:
            announced.add(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    box = distance.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def type_digit():
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                            "b1c")
        GLib.timeout_add(500, lambda: pyatspi.Registry.generateKeyboardEvent(
            0x35, None, pyatspi.KEY_SYM) and False)
        GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() and False)
        return False

    GLib.timeout_add(200, type_digit)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:text-changed")
    check(DISTANCE_BOUND <= announced,
          f"the results that changed announce it ({sorted(DISTANCE_BOUND - announced)} silent)")
    check(not DISTANCE_FREE & announced,
          f"the results that stayed announce nothing ({sorted(DISTANCE_FREE & announced)})")


# The roles of the Planification window's fields and results, which must all be named.
FIELD_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON}
RESULT_ROLES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_IMAGE}


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def check_planning(program, env):
    """The Planification window above the main one: each tool's tab chosen in turn, every field
    and result it shows named."""
    work = tempfile.mkdtemp()
    process = subprocess.Popen([program, "--planification"], cwd=work, env=env)
    try:
        def planning_frame():
            app = find_app()
            if app is None:
                return None
            return next((w for w in app if w.getRole() == pyatspi.ROLE_FRAME
                         and w.name == "Planification"), None)
        frame = wait_for(planning_frame)
        check(frame is not None, "the Planification window is a frame named Planification")
        if frame is None:
            return
        tabs = next((n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST),
                    None)
        pages = [n for n in tabs if n is not None and n.getRole() == pyatspi.ROLE_PAGE_TAB] \
            if tabs is not None else []
        check(len(pages) >= 6, f"its tools are tabs ({len(pages)})")
        for tab in pages:
            action = tab.queryAction()
            action.doAction(0)
            time.sleep(0.5)
            nodes = [n for n in descendants(frame) if showing(n)]
            fields = [n for n in nodes if n.getRole() in FIELD_ROLES]
            results = [n for n in nodes if n.getRole() in RESULT_ROLES]
            check(fields and all(n.name for n in fields),
                  f"{tab.name!r}: every field is named ({len(fields)}; "
                  f"{sum(1 for n in fields if not n.name)} without)")
            check(results and all(n.name for n in results),
                  f"{tab.name!r}: every result is named ({len(results)}; "
                  f"{sum(1 for n in results if not n.name)} without)")
            check(any(tab.name in n.name for n in results),
                  f"{tab.name!r}: its results (a table, or the chart's picture) are named after it")
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)


def main(program):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    work = tempfile.mkdtemp()
    # The program's session runtime folder, which Qt would otherwise make in /tmp and leave.
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_RUNTIME_DIR=runtime,
               LC_ALL="fr_FR.UTF-8")
    app_process = subprocess.Popen([program], cwd=work, env=env)
    try:
        app = wait_for(find_app)
        check(app is not None, "the program appears on the accessibility bus")
        if app is None:
            return
        frame = wait_for(lambda: next((w for w in app if w.getRole() == pyatspi.ROLE_FRAME),
                                      None))
        check(frame is not None, "the main window is a frame")
        if frame is None:
            return
        check(frame.name.startswith("Profondeur de champ."), "the frame is named by its caption")
        nodes = list(descendants(frame))

        combos = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX}
        for name, entry in LISTS.items():
            combo = combos.get(name)
            check(combo is not None, f"a list is named {name!r}")
            if combo is None:
                continue
            inner = list(descendants(combo))
            fields = [n for n in inner if n.getRole() == pyatspi.ROLE_TEXT]
            check(any(f.name == name for f in fields), f"{name!r}: its text field is named too")
            selected = [n.name for n in inner if n.getRole() == pyatspi.ROLE_LIST_ITEM
                        and states(n).contains(pyatspi.STATE_SELECTED)]
            check(selected == [entry], f"{name!r}: the selected entry is {entry!r} ({selected})")

        texts = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT}
        for name, value in RESULTS.items():
            box = texts.get(name)
            check(box is not None, f"a result box is named {name!r}")
            if box is None:
                continue
            st = states(box)
            check(st.contains(pyatspi.STATE_READ_ONLY) and not st.contains(pyatspi.STATE_EDITABLE),
                  f"{name!r} is read-only and not editable")
            if value is not None:
                text = box.queryText()
                shown = text.getText(0, text.characterCount)
                check(shown == value, f"{name!r} reads {value!r} ({shown!r})")

        check_announcements(texts.get("Distance du sujet (mètres)"))

        close = next((n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and n.name.replace("&", "") == "Fermer"), None)
        check(close is not None, "the close button is found")
        if close is not None:
            action = close.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)
            try:
                status = app_process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                status = None
            check(status == 0, f"the program ends with status 0 ({status})")
            saved = os.path.join(work, "UserCfg.txt")
            check(os.path.exists(saved), "closing saved UserCfg.txt")
        check_planning(program, env)
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()
        bus.terminate()
        bus.wait()
        shutil.rmtree(work)


if __name__ == "__main__":
    main(sys.argv[1])
    print("PASS" if not failures else f"{len(failures)} check(s) failed")
    sys.exit(1 if failures else 0)
