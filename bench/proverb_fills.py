#!/usr/bin/env python3
"""Fills designs that hold a proverb as their secret phrase and prints each time, the median
and how many filled. Each proverb stands on one or two rows of a 12×12 to 19×19 grid, every
word after its own marked legend cell, the rest of the grid empty.

Usage: bench/proverb_fills.py BUILD_DIR [FILL ARGS...]
  bench/proverb_fills.py build-rel                       (free layout, default options)
  bench/proverb_fills.py build-rel --max-legend 30
  JOBS=4 SEED=2 bench/proverb_fills.py build-rel --timeout 30
KEEP=DIR keeps the designs and fills there.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

# One row, or two rows split by "/".
PROVERBS = [
    "TICHÁ VODA / BREHY MYJE",
    "KTO HĽADÁ / NÁJDE",
    "BEZ PRÁCE / NIE SÚ KOLÁČE",
    "KTO SA SMEJE / NAPOSLEDY",
    "OKO ZA OKO",
    "SÝTY HLADNÉMU / NEVERÍ",
    "LEPŠIE NESKORO / AKO NIKDY",
    "KTO SKORO VSTÁVA / TOMU BOH DÁVA",
    "DVAJA SA BIJÚ / TRETÍ SA SMEJE",
    "VRANA K VRANE / SADÁ",
    "JABLKO NEPADÁ / ĎALEKO OD STROMU",
    "AKÁ MATKA / TAKÁ KATKA",
    "NIE JE ZLATO / ČO SA BLYŠTÍ",
    "HLAD JE / NAJLEPŠÍ KUCHÁR",
    "KAŽDÝ ZAČIATOK / JE ŤAŽKÝ",
    "POMALY ĎALEJ / ZÁJDEŠ",
    "ČAS SÚ PENIAZE",
    "STARÁ LÁSKA / NEHRDZAVIE",
    "KTO NEPRACUJE / NECH NEJE",
    "VŠADE DOBRE / DOMA NAJLEPŠIE",
    "RÁNO JE MÚDREJŠIE / VEČERA",
    "MLČANIE JE ZLATO",
    "CVIČENIE ROBÍ / MAJSTRA",
    "KTO NESKORO CHODÍ / SÁM SEBE ŠKODÍ",
]
SIZES = [12, 13, 14, 15, 16, 17, 18, 19]


def row_text(words, width):
    """The phrase's words, each after a secret legend, then a legend and empty cells."""
    text = "".join("-" + word for word in words)
    if len(text) < width:
        text += "*"
    return text + " " * (width - len(text))


def design(proverb, size):
    parts = [part.split() for part in proverb.split("/")]
    need = max(sum(len(w) + 1 for w in words) for words in parts)
    size = max(size, need)
    rows = [["*"] * size] + [["*"] + [" "] * (size - 1) for _ in range(size - 1)]
    places = [size // 2] if len(parts) == 1 else [size // 3, (2 * size) // 3]
    for place, words in zip(places, parts):
        rows[place] = list(row_text(words, size))
    solution = ["".join(r) for r in rows]
    entries = ["".join(c if c in "*-|+" else "_" for c in r) for r in solution]
    text = "%d %d\r\n" % (size, size) + "".join(r + "\r\n" for r in solution)
    text += "\r\n" + "".join(r + "\r\n" for r in entries)
    return size, text.encode("cp1250")


def main():
    build = sys.argv[1]
    args = sys.argv[2:]
    program = os.path.join(build, "bin", "tichopisy")
    seed = os.environ.get("SEED", "1")
    jobs = int(os.environ.get("JOBS", "1"))
    work = os.environ.get("KEEP") or tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def run(item):
        n, proverb = item
        size, text = design(proverb, SIZES[n % len(SIZES)])
        path = os.path.join(work, "proverb%02d.tpy" % n)
        with open(path, "wb") as f:
            f.write(text)
        out = os.path.join(work, "filled%02d.tpy" % n)
        start = time.monotonic()
        done = subprocess.run(
            [program, "--fill", out, path, "--free-layout", "--seed", seed] + args,
            env=env, capture_output=True, text=True)
        took = time.monotonic() - start
        line = (done.stdout + done.stderr).strip().replace("\n", " | ")
        return n, proverb, size, took, done.returncode, line

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(run, enumerate(PROVERBS)))
    times = []
    found = 0
    for n, proverb, size, took, code, line in results:
        times.append(took)
        found += 1 if code == 0 else 0
        print("%2d %2d×%-2d %6.2f s exit %d  %-34s %s" % (n, size, size, took, code, proverb, line))
    print("median %.2f s, max %.2f s, filled %d/%d" %
          (statistics.median(times), max(times), found, len(results)))


if __name__ == "__main__":
    main()
