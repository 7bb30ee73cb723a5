#!/usr/bin/python3
"""The exported web page's goals, measured in headless Chromium: the size of a 20 x 20 page,
its first paint, and a key press until the frame that shows the typed letter.

    bench/measure_player.py build-test/bin/tichopisy [crossword.tpy] [runs]
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each real key's time stamp, and the start of the first frame after the grid has changed.
RECORD_KEYS = """
window.keyTimes = [];
// Bubbling up to the window, after the grid's own handler has changed the cells.
window.addEventListener('keydown', (e) => {
  const pressed = e.timeStamp;
  const handled = performance.now();
  requestAnimationFrame((frame) => window.keyTimes.push([handled - pressed, frame - pressed]));
});
"""


def driver():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--disable-gpu', '--window-size=1280,800'):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def first_paint(browser, url):
    browser.get('about:blank')
    browser.get(url)
    return browser.execute_async_script(
        "const done = arguments[0];"
        "new PerformanceObserver((list) => {"
        "  const p = list.getEntriesByName('first-contentful-paint')[0];"
        "  if (p) done(p.startTime);"
        "}).observe({ type: 'paint', buffered: true });")


def main():
    program = sys.argv[1]
    tpy = sys.argv[2] if len(sys.argv) > 2 else ROOT / 'data/aplikacia/crosswords/dvadsat.tpy'
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / 'page.html'
        subprocess.run([program, '--export', str(page), str(tpy)], check=True)
        print(f'page size: {page.stat().st_size / 1024:.1f} kB ({page.stat().st_size} bytes)')
        # What the browser takes for any page at all: one heading, no style, no script.
        bare = pathlib.Path(folder) / 'bare.html'
        bare.write_text('<!DOCTYPE html><html lang="sk"><meta charset="utf-8"><title>x</title>'
                        '<h1>Tichopis</h1>', encoding='utf-8')
        browser = driver()
        try:
            for name, url in (('bare page', bare.as_uri()), ('20 x 20 page', page.as_uri())):
                paints = [first_paint(browser, url) for _ in range(runs)]
                print(f'first contentful paint, {name}: median {statistics.median(paints):.1f} ms, '
                      f'max {max(paints):.1f} ms over {runs} loads')
            browser.get(page.as_uri())
            browser.execute_script('localStorage.clear()')
            browser.execute_script(RECORD_KEYS)
            browser.find_element(By.ID, 'grid').click()
            for _ in range(5):
                ActionChains(browser).send_keys('tichopis\ue012\ue012\ue012').perform()
            times = browser.execute_script('return window.keyTimes')
            handled = [t[0] for t in times]
            frames = [t[1] for t in times]
            print(f'key press handled and grid updated: median {statistics.median(handled):.2f} ms, '
                  f'max {max(handled):.2f} ms over {len(times)} keys')
            print(f'key press to the start of the next frame: median {statistics.median(frames):.1f} ms, '
                  f'max {max(frames):.1f} ms')
        finally:
            browser.quit()


if __name__ == '__main__':
    main()
