#!/usr/bin/env python3
"""The include rules of src/, read from the one table of CONTRIBUTING.md ("folder | target | may
include | Qt modules"), and the "may use" column of README.md's layout table checked against it.
Prints one line a folder: NAME<TAB>FOLDERS<TAB>QT MODULES (space-separated, modules as QtCore);
exits 1, naming the difference, when README.md says otherwise."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = {"model", "design", "io", "render", "cli", "app"}


def rows(path, header):
    """The cells of each row of the table whose header row starts with header."""
    lines = open(os.path.join(ROOT, path), encoding="utf-8").read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(header))
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        yield [cell.strip() for cell in line.strip("|").split("|")]


def name_of(cell):
    """"`src/model/`" -> "model", "`src/main.cpp`" -> "main.cpp"."""
    return cell.strip("`").removeprefix("src/").rstrip("/")


def modules_of(text):
    """"Core, Gui, Svg" or "Qt Core/Gui/Svg" -> {"QtCore", "QtGui", "QtSvg"}."""
    found = set()
    for group in re.findall(r"Qt ([A-Za-z]+(?:/[A-Za-z]+)*)", text):
        found.update("Qt" + name for name in group.split("/"))
    return found


def contributing():
    rules = {}
    for cells in rows("CONTRIBUTING.md", "| folder | target | may include | Qt modules |"):
        folders = [f.strip() for f in re.sub(r"\(.*?\)", "", cells[2]).split(",")]
        qt = re.sub(r"\(.*?\)", "", cells[3]).strip()
        modules = set() if qt == "none" else {"Qt" + m.strip() for m in qt.split(",")}
        rules[name_of(cells[0])] = (folders, modules)
    return rules


def readme_differences(rules):
    differences = []
    for cells in rows("README.md", "| folder | what | may use |"):
        name = name_of(cells[0])
        if name not in rules:
            continue
        words = {w.strip() for w in re.split(r"[,;]", cells[2])}
        folders = {w for w in words if w in FOLDERS} | ({name} if name in FOLDERS else set())
        modules = modules_of(cells[2])
        want_folders, want_modules = rules[name]
        if folders != set(want_folders) or modules != want_modules:
            differences.append(
                f"README.md: {name} may use {sorted(folders)} and {sorted(modules)}; "
                f"CONTRIBUTING.md says {sorted(want_folders)} and {sorted(want_modules)}")
    return differences


def main():
    rules = contributing()
    for name, (folders, modules) in rules.items():
        print(f"{name}\t{' '.join(folders)}\t{' '.join(sorted(modules))}")
    differences = readme_differences(rules)
    for difference in differences:
        print(difference, file=sys.stderr)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
