#!/usr/bin/python3
"""The web page of a collection, measured in headless Chromium: its size, and the time from
the start of loading until the list holds its puzzles, and until the frame that shows them.

    bench/measure_collection_page.py FOLDER/zbierka.html [runs]
"""
import pathlib
import statistics
import sys

from measure_player import driver

# Installed before the page's own scripts: the moment the list's items are there, and the
# moment the frame that first shows them runs its callbacks.
RECORD_LIST = """
window.listTimes = null;
new MutationObserver((changes, observer) => {
  const list = document.getElementById('puzzles');
  const data = document.getElementById('collection');
  if (!list || !data || list.children.length === 0) return;
  const filled = performance.now();
  observer.disconnect();
  requestAnimationFrame(() => { window.listTimes = [filled, performance.now(), list.children.length]; });
}).observe(document, {childList: true, subtree: true});
"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    print(f'size: {page.stat().st_size} bytes ({page.stat().st_size / 1048576:.2f} MiB)')
    browser = driver()
    browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': RECORD_LIST})
    filled, shown = [], []
    try:
        for _ in range(runs):
            browser.get(page.as_uri())
            times = None
            while times is None:
                times = browser.execute_script('return window.listTimes;')
            filled.append(times[0])
            shown.append(times[1])
        print(f'puzzles in the list: {times[2]}')
    finally:
        browser.quit()
    print(f'list filled: median {statistics.median(filled):.1f} ms, worst {max(filled):.1f} ms')
    print(f'list shown (next frame): median {statistics.median(shown):.1f} ms, '
          f'worst {max(shown):.1f} ms')


if __name__ == '__main__':
    main()
