#!/usr/bin/env python3
"""Reads a clang-tidy log and fails on any finding but the functions over the cognitive
complexity threshold that tools/complexity_baseline.txt lists at their present complexity or
higher. The list may only shrink: against the list of the reference commit (TICHOPISY_BASELINE_REF,
main by default), a function it gains or a complexity it raises fails too.

Usage: complexity_gate.py LOG [--update]   (--update rewrites the list with what is left)
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASELINE = "tools/complexity_baseline.txt"
FINDING = re.compile(r"^(?P<file>[^:\s]+):\d+:\d+: (?:error|warning): (?P<text>.*) \[(?P<check>[^\],]+)")
COMPLEXITY = re.compile(r"function '(?P<name>[^']+)' has cognitive complexity of (?P<value>\d+)")


def relative(path):
    path = os.path.normpath(path)
    return os.path.relpath(path, ROOT) if os.path.isabs(path) else path


def parse_list(text):
    """file function -> complexity, from the lines of a baseline ('#' starts a comment)."""
    entries = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 3 or not parts[2].isdigit():
            sys.exit(f"{BASELINE}:{number}: expected 'FILE FUNCTION COMPLEXITY'")
        entries[(parts[0], parts[1])] = int(parts[2])
    return entries


def read_log(path):
    """The complexities found (the highest where a header is seen from many files) and the
    other findings, each once."""
    found, others = {}, set()
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = FINDING.match(line.rstrip("\n"))
            if not match:
                continue
            where = relative(match["file"])
            complexity = COMPLEXITY.match(match["text"])
            if match["check"] == "readability-function-cognitive-complexity" and complexity:
                key = (where, complexity["name"])
                found[key] = max(found.get(key, 0), int(complexity["value"]))
            else:
                others.add(line.strip())
    return found, others


def reference_list():
    ref = os.environ.get("TICHOPISY_BASELINE_REF", "main")
    shown = subprocess.run(["git", "-C", ROOT, "show", f"{ref}:{BASELINE}"],
                           capture_output=True, text=True)
    return (ref, parse_list(shown.stdout)) if shown.returncode == 0 else (ref, None)


def write_list(entries):
    with open(os.path.join(ROOT, BASELINE), encoding="utf-8") as old:
        header = [line for line in old.read().splitlines() if line.startswith("#")]
    lines = [f"{f} {name} {value}" for (f, name), value in sorted(entries.items())]
    with open(os.path.join(ROOT, BASELINE), "w", encoding="utf-8") as new:
        new.write("\n".join(header + lines) + "\n")


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--update"):
        sys.exit(__doc__)
    found, others = read_log(sys.argv[1])
    with open(os.path.join(ROOT, BASELINE), encoding="utf-8") as listed_file:
        listed = parse_list(listed_file.read())
    failures = sorted(others)
    for key, value in sorted(found.items()):
        if key not in listed:
            failures.append(f"{key[0]}: {key[1]} has cognitive complexity {value} (at most 15)")
        elif value > listed[key]:
            failures.append(f"{key[0]}: {key[1]} grew to cognitive complexity {value} "
                            f"(listed at {listed[key]}; simplify it rather than raise the list)")
    ref, before = reference_list()
    if before is not None:
        for key, value in sorted(listed.items()):
            if key not in before:
                failures.append(f"{BASELINE}: {key[0]} {key[1]} is new to the list since {ref}")
            elif value > before[key]:
                failures.append(f"{BASELINE}: {key[0]} {key[1]} raised from {before[key]} "
                                f"to {value} since {ref}")
    shrunk = {key: min(value, listed[key]) for key, value in found.items() if key in listed}
    if len(sys.argv) == 3:
        write_list(shrunk)
    elif shrunk != listed:
        gone = len(listed) - len(shrunk)
        lower = sum(1 for key in shrunk if shrunk[key] < listed[key])
        print(f"{BASELINE} can shrink: {gone} functions no longer over, {lower} lower; "
              f"complexity_gate.py LOG --update rewrites it")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"cognitive complexity: {len(found)} functions over 15, none beyond {BASELINE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
