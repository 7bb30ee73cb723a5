#!/usr/bin/env python3
"""A screen reader's view of the grid, over the desktop's accessibility bus.

Starts its own X server, session bus and accessibility bus, opens a small crossword in the
program and then works only with what the accessibility tree and its events say: reads the grid
as a table, steps and types through the keyboard, checks what each key announced, and finally
solves the whole crossword from the legends the tree reads out, against a tiny word list.
Exits 77 (skipped) when a tool it needs is missing.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Generous bounds on waiting for a condition; a condition met earlier ends the wait.
WAIT_SECONDS = 60

# Rows of the crossword: "*" a legend cell, a letter its solution.
GRID = ["****", "*PES", "*OKO"]
# The words the solver knows; more than the grid needs, so that the legends must choose.
WORDS = ["PES", "PSA", "OKO", "EKO", "PO", "PA", "EK", "SO", "SA", "ES"]
VOWELS = set("AEIOUY")


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def need_tools():
    tools = {"Xvfb": "xvfb", "dbus-daemon": "dbus-daemon", "xdotool": "xdotool"}
    for tool, package in tools.items():
        if shutil.which(tool) is None:
            skip(f"{tool} is missing (Debian package {package}; tools/setup.sh installs it)")
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"):
        if not os.path.exists(path):
            skip(f"{path} is missing (Debian package at-spi2-core)")


def wait_for(what, condition, pump=None):
    """Waits until condition() is true, pumping events; fails the test past the bound."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        if pump:
            pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("never happened: " + what)
        time.sleep(0.02)


def crossword_text():
    rows, cols = len(GRID), len(GRID[0])
    empty = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", " " * 26)
    lines = [f"{rows} {cols}"] + GRID + [""] + [row.translate(empty) for row in GRID]
    return "\r\n".join(lines) + "\r\n"


class Desktop:
    """The X server, the buses and the program, all private to the test."""

    def __init__(self, program, folder):
        self.procs = []
        self.env = dict(os.environ)
        self.start_x()
        self.start_buses(folder)
        self.program = program

    def spawn(self, args, **kw):
        proc = subprocess.Popen(args, env=self.env, **kw)
        self.procs.append(proc)
        return proc

    def start_x(self):
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise AssertionError("Xvfb did not start")
                number += chunk
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_buses(self, folder):
        self.env["XDG_RUNTIME_DIR"] = folder
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stderr=subprocess.DEVNULL)

    def run_program(self, crossword, home):
        env = dict(self.env)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "QT_QPA_PLATFORM": "xcb", "HOME": home, "XDG_CONFIG_HOME": home,
                    "XDG_DATA_HOME": home, "XDG_CACHE_HOME": home})
        proc = subprocess.Popen([self.program, crossword], env=env)
        self.procs.append(proc)
        return proc

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()


class Reader:
    """What a screen reader hears: the tree and the events of the bus."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.heard, "focus:", "object:state-changed:focused",
            "object:property-change:accessible-name", "window:create")

    def heard(self, event):
        try:
            name = event.source.name
        except Exception:  # a source gone by the time it is read
            name = None
        self.events.append((event.type, name))

    def pump(self):
        while self.context.iteration(False):
            pass

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "tichopis" in app.name.lower():
                return app
        return None

    def find(self, root, match, depth=12):
        if root is None or depth == 0:
            return None
        if match(root):
            return root
        for i in range(root.childCount):
            found = self.find(root.getChildAtIndex(i), match, depth - 1)
            if found is not None:
                return found
        return None

    def grid(self):
        table_role = self.pyatspi.ROLE_TABLE
        return self.find(self.app(), lambda a: a.getRole() == table_role
                         and a.name == "Krížovka")

    def names(self, grid):
        table = grid.queryTable()
        return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(table.nRows)]


def is_legend(name):
    return name.startswith(("vodorovne", "zvisle", "legenda", "tajnička"))


def letter_of(name):
    """The letter a letter cell's name starts with; None when empty."""
    first = name.split(",")[0]
    return None if first == "prázdne" else first


def legend_parts(name):
    """(across, letters) pairs of a legend cell's name."""
    parts = []
    for part in name.split(", "):
        direction, _, letters = part.partition(" ")
        if direction in ("vodorovne", "zvisle"):
            parts.append((direction == "vodorovne", letters.replace(" ", "")))
    return parts


def skeleton(word):
    return "".join(sorted(c for c in word if c not in VOWELS))


def words_of(names):
    """The words the tree describes: cells after each legend, and the legend's letters."""
    rows, cols = len(names), len(names[0])
    words = []
    for r in range(rows):
        for c in range(cols):
            if not is_legend(names[r][c]):
                continue
            for across, letters in legend_parts(names[r][c]):
                dr, dc = (0, 1) if across else (1, 0)
                cells = []
                rr, cc = r + dr, c + dc
                while rr < rows and cc < cols and not is_legend(names[rr][cc]):
                    cells.append((rr, cc))
                    rr, cc = rr + dr, cc + dc
                words.append((across, letters, cells))
    return words


def solve(words):
    """Letters for every cell from the word list, crossings agreeing; bounded backtracking."""
    letters = {}
    steps = [0]

    def place(i):
        steps[0] += 1
        assert steps[0] < 10000, "the word list does not solve the grid"
        if i == len(words):
            return True
        _, legend, cells = words[i]
        for word in WORDS:
            if len(word) != len(cells) or skeleton(word) != legend:
                continue
            if any(letters.get(cell, ch) != ch for cell, ch in zip(cells, word)):
                continue
            added = [cell for cell in cells if cell not in letters]
            letters.update(zip(cells, word))
            if place(i + 1):
                return True
            for cell in added:
                del letters[cell]
        return False

    assert place(0), "no solution from the legends"
    return letters


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    need_tools()
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o700)
        desktop = Desktop(args.program, folder)
        try:
            # The client library finds the bus from these when it is first imported.
            for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
                os.environ[key] = desktop.env[key]
            try:
                import pyatspi  # noqa: F401
            except ImportError:
                skip("python3-pyatspi is missing (tools/setup.sh installs it)")
            run(desktop, folder)
        finally:
            desktop.stop()
    print("grid read, stepped, typed and solved through the accessibility bus")


def focused_name(reader):
    for kind, name in reversed(reader.events):
        if kind.startswith("object:state-changed:focused") or kind == "focus:":
            return name
    return None


def press(desktop, reader, key, expect):
    """Presses a key; waits for an event whose name satisfies expect; returns the new events."""
    start = len(reader.events)
    desktop.key(key)
    wait_for(f"an event after {key}",
             lambda: any(name and expect(name) for _, name in reader.events[start:]),
             reader.pump)
    return reader.events[start:]


def run(desktop, folder):
    path = os.path.join(folder, "mala.tch")
    with open(path, "w", encoding="cp1250", newline="") as f:
        f.write(crossword_text())
    home = os.path.join(folder, "home")
    os.mkdir(home)
    reader = Reader()
    desktop.run_program(path, home)
    grid = wait_for("the grid in the tree", reader.grid, reader.pump)

    # The tree: rows x columns of cells, legends in words, letter cells empty.
    names = reader.names(grid)
    table = grid.queryTable()
    assert (table.nRows, table.nColumns) == (3, 4), (table.nRows, table.nColumns)
    assert grid.childCount == 12, grid.childCount
    cell = table.getAccessibleAt(1, 2)
    assert (table.getRowAtIndex(cell.getIndexInParent()),
            table.getColumnAtIndex(cell.getIndexInParent())) == (1, 2)
    assert cell.getRole() == reader.pyatspi.ROLE_TABLE_CELL, cell.getRoleName()
    assert names[1][0] == "vodorovne P S", names[1][0]
    assert names[0][2] == "zvisle K", names[0][2]
    assert names[0][0] == "legenda bez textu", names[0][0]
    # The cursor cell holds its word; the others only their letters.
    assert names[1][1] == "prázdne, vodorovne, legenda PS, 3 písmená, 1. písmeno", names[1][1]
    assert names[2][3] == "prázdne", names[2][3]

    focus_window(desktop)
    wait_for("the cursor cell focused",
             lambda: (focused_name(reader) or "").startswith("prázdne, vodorovne"), reader.pump)

    # The whole word at the cursor, read on request.
    cursor = table.getAccessibleAt(1, 1)
    assert cursor.description == "slovo: _ _ _, legenda PS, 3 písmená", cursor.description
    counts = {}
    # An arrow moves the cursor: the new cell takes the focus, naming its place in the word.
    new = press(desktop, reader, "Right", lambda n: n.endswith("2. písmeno"))
    counts["Right"] = len(new)
    # Space turns the direction: the cursor cell is renamed with its down word.
    new = press(desktop, reader, "space", lambda n: n.startswith("prázdne, zvisle, legenda K"))
    counts["space"] = len(new)
    press(desktop, reader, "space", lambda n: n.startswith("prázdne, vodorovne"))
    # A letter: its cell is renamed with it, the cursor moves on to the next.
    new = press(desktop, reader, "x", lambda n: n == "X")
    wait_for("the focus on the third letter",
             lambda: (focused_name(reader) or "").endswith("3. písmeno"), reader.pump)
    counts["x"] = len(new)
    assert reader.names(grid)[1][2] == "X"
    # Backspace on the empty third cell erases the X before it.
    new = press(desktop, reader, "BackSpace", lambda n: n.startswith("prázdne, vodorovne")
                and n.endswith("2. písmeno"))
    counts["BackSpace"] = len(new)
    # "Rozdiely" marks the wrong letter, and the reader hears it.
    press(desktop, reader, "x", lambda n: n == "X")
    new = press(desktop, reader, "ctrl+d", lambda n: n == "X, chybné")
    counts["ctrl+d"] = len(new)
    print("events per key:", counts)

    # Solve it all from the tree: legends, lengths and crossings, never the file.
    names = reader.names(grid)
    letters = solve(words_of(names))
    start = len(reader.events)
    across_words = [cells for across, _, cells in words_of(names) if across]
    for cells in across_words:
        go_to(desktop, reader, grid, cells[0])
        for r, c in cells:
            letter = letters[(r, c)]
            if (r, c) == across_words[-1][-1]:
                # The last letter comes from "Doplň písmeno"; the cursor stays at the word's
                # end, and its cell is renamed with the letter.
                press(desktop, reader, "shift+Insert",
                      lambda n, letter=letter: n.split(",")[0] == letter and "písmeno" in n)
            else:
                press(desktop, reader, letter.lower(),
                      lambda n, letter=letter: n.split(",")[0] == letter)
    wait_for("the solved message announced",
             lambda: reader.find(reader.app(), lambda a: "vylúštená" in (a.name or "")
                                 or "vylúštená" in text_of(a)),
             reader.pump)
    solved = reader.names(grid)
    assert [[n.split(",")[0] for n in row[1:]] for row in solved[1:]] == \
        [list(row[1:]) for row in GRID[1:]], solved
    # The differences are still shown, and no letter is wrong any more.
    assert not any("chybné" in n for row in solved for n in row), solved
    print("solved through the tree; events while solving:", len(reader.events) - start)
    # Back in the window after the message, the cursor cell is told again. With no window
    # manager to move the keyboard, the message's button is pressed as a reader presses it and
    # the window is given the keyboard as at the start.
    push = reader.pyatspi.ROLE_PUSH_BUTTON
    ok = reader.find(reader.app(), lambda a: a.getRole() == push and a.name == "OK")
    assert ok is not None, "the message has no OK button"
    ok.queryAction().doAction(0)
    wait_for("the message closed",
             lambda: reader.find(reader.app(), lambda a: a.getRole() == push
                                 and a.name == "OK") is None, reader.pump)
    start = len(reader.events)
    focus_window(desktop)
    wait_for("the cursor cell told again",
             lambda: any(kind == "focus:" and "písmeno" in (name or "")
                         for kind, name in reader.events[start:]), reader.pump)


def focus_window(desktop):
    """The program's main window takes the keyboard."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Tichopisy",
                    "windowfocus", "--sync"], env=desktop.env, check=True,
                   stdout=subprocess.DEVNULL)


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, -1)
    except Exception:  # not a text
        return ""


def cursor_of(reader, grid):
    table = grid.queryTable()
    for r in range(table.nRows):
        for c in range(table.nColumns):
            name = table.getAccessibleAt(r, c).name
            if "písmeno" in name and ("vodorovne" in name or "zvisle" in name) and \
                    not is_legend(name):
                return (r, c)
    return None


def go_to(desktop, reader, grid, target):
    """Steps the cursor with the arrows to a cell; the focused cell says where it stands."""
    for _ in range(20):
        here = wait_for("the cursor in the tree", lambda: cursor_of(reader, grid), reader.pump)
        if here == target:
            return
        r, c = here
        key = "Down" if target[0] > r else "Up" if target[0] < r else \
            "Right" if target[1] > c else "Left"
        desktop.key(key)
        wait_for("the cursor to move", lambda: cursor_of(reader, grid) != here, reader.pump)
    raise AssertionError(f"the cursor never reached {target}")


if __name__ == "__main__":
    main()
