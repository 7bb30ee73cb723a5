#!/usr/bin/python3
"""The exported web page on an emulated phone in headless Chromium: the board's room, the cell
size, the legend bar's type, the page's size, and a tap or key until the board and the bar are
updated, on a CPU slowed four times.

    bench/measure_phone.py build-test/bin/tichopisy [runs]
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
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'tests/player'))
from phone_test import write_large  # noqa: E402  the tests' own 30 x 30 crossword

# For each tap on the page's keyboard and each key: the page's own work, from a listener on the
# window that runs before the page's handlers (capture) to one that runs after them (bubble);
# the same from the event's time stamp, which holds the browser's own dispatch and whatever
# frame it waited behind; and until the next frame starts.
RECORD = """
window.inputTimes = [];
for (const type of ['click', 'keydown']) {
  window.addEventListener(type, () => { window.inputStart = performance.now(); }, true);
  window.addEventListener(type, (e) => {
    const handled = performance.now();
    const work = handled - window.inputStart;
    requestAnimationFrame((frame) =>
      window.inputTimes.push([type, work, handled - e.timeStamp, frame - e.timeStamp]));
  });
}
"""

FIGURES = """
const board = document.getElementById('board');
const cells = [...document.querySelectorAll('#grid [role=gridcell]')].map(c => c.getBoundingClientRect());
const height = Math.min(...cells.map(b => b.height));
return {
  board: [board.clientWidth, board.clientHeight],
  cell: [Math.min(...cells.map(b => b.width)), height],
  rows: Math.floor((board.clientHeight - parseFloat(getComputedStyle(board).paddingTop)) / (height + 1)),
  bar: parseFloat(getComputedStyle(document.getElementById('clue-text')).fontSize),
  legend: Math.min(...[...document.querySelectorAll('.legend span')].map(s => parseFloat(getComputedStyle(s).fontSize))),
};
"""


def phone(width, height):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--disable-gpu', f'--window-size={width},{height}'):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.add_experimental_option('mobileEmulation', {
        'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': 2, 'touch': True},
        'userAgent': 'Mozilla/5.0 (Linux; Android 13) Mobile'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def tap(browser, element):
    finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
    actions = ActionBuilder(browser, mouse=finger)
    actions.pointer_action.move_to(element).pointer_down().pointer_up()
    actions.perform()


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        pages = {}
        for name, tpy in (('20 x 20', ROOT / 'data/aplikacia/crosswords/dvadsat.tpy'),
                          ('30 x 30', write_large(folder / 'tridsat.tpy'))):
            pages[name] = folder / f'{name[:2]}.html'
            subprocess.run([program, '--export', str(pages[name]), str(tpy)], check=True)
            print(f'page size, {name}: {pages[name].stat().st_size / 1024:.1f} kB')
        for width, height in ((360, 640), (640, 360), (320, 568), (390, 844), (844, 390)):
            browser = phone(width, height)
            try:
                for name, page in pages.items():
                    browser.get(page.as_uri())
                    f = browser.execute_script(FIGURES)
                    print(f'{width}x{height} {name}: board {f["board"][0]}x{f["board"][1]} px, '
                          f'{f["rows"]} whole rows; cells {f["cell"][0]:.0f}x{f["cell"][1]:.0f} px; '
                          f'legend in a cell {f["legend"]:.1f} px; legend bar {f["bar"]:.0f} px')
            finally:
                browser.quit()

        browser = phone(360, 640)
        try:
            browser.get(pages['30 x 30'].as_uri())
            browser.execute_script('localStorage.clear()')
            browser.refresh()
            browser.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
            browser.execute_script(RECORD)
            keys = browser.find_elements(By.CSS_SELECTOR, '#keyboard button:not([data-key])')
            for k in range(runs):
                tap(browser, keys[k * 7 % len(keys)])
            for _ in range(runs // 10):
                ActionChains(browser).send_keys('tichopis\ue012\ue012').perform()
            times = browser.execute_script('return window.inputTimes')
            for kind, what in (('click', 'tap on a page key'), ('keydown', 'key press')):
                rows = [t[1:] for t in times if t[0] == kind]
                work, stamped, frames = ([r[i] for r in rows] for i in range(3))
                print(f'30 x 30, CPU 4x slower, {what}, the page updating board and bar: median '
                      f'{statistics.median(work):.2f} ms, 9 in 10 within '
                      f'{statistics.quantiles(work, n=10)[-1]:.2f} ms, max {max(work):.2f} ms; '
                      f'from the event\'s '
                      f'time stamp median {statistics.median(stamped):.1f} ms; to the next frame '
                      f'median {statistics.median(frames):.1f} ms; over {len(rows)}')
        finally:
            browser.quit()


if __name__ == '__main__':
    main()
