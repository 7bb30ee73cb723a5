#!/usr/bin/env python3
"""The exported web page in a real headless Chromium: solving each shipped crossword with real
key events, checking, keeping progress, a phone's screen and touch, and no network at all."""
import argparse
import base64
import functools
import http.server
import json
import os
import pathlib
import subprocess
import sys
import random
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
LEGEND_MARKS = '*+-|'
VOWELS = set('AEIUOYÁÄÉĚËÍÓÔÖÚÜŮÝ')

VARIANTS = '.AÁÄ.B.CČ.DĎ.EËÉĚ.F.G.H.IÍ.J.K.LĹĽ.M.NŃŇ.OÖÓÔ.P.Q.RŔŘ.SŚŠ.TŤ.UÜÚŮ.V.W.X.YÝ.ZŹŽ.'
KEYBOARD = set('ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽQWERTZUIOPASDFGHJKLYXCVBNM')

# The centre of the part of an element a finger can see: inside the viewport and inside the
# board or tool row that scrolls it; null when too little of it shows.
VISIBLE_CENTRE = """
const e = arguments[0];
const r = e.getBoundingClientRect();
let [left, top, right, bottom] = [Math.max(r.left, 0), Math.max(r.top, 0),
                                  Math.min(r.right, innerWidth), Math.min(r.bottom, innerHeight)];
const box = e.closest('.board, .tools');
if (box) {
  const b = box.getBoundingClientRect();
  const [l, t] = [b.left + box.clientLeft, b.top + box.clientTop];
  [left, top] = [Math.max(left, l), Math.max(top, t)];
  [right, bottom] = [Math.min(right, l + box.clientWidth), Math.min(bottom, t + box.clientHeight)];
}
return right - left >= 6 && bottom - top >= 6 ? [(left + right) / 2, (top + bottom) / 2] : null;
"""

# How far the cursor cell's box lies inside the board's visible part on each side.
CURSOR_MARGINS = """
const board = document.getElementById('board');
const b = board.getBoundingClientRect();
const id = document.getElementById('grid').getAttribute('aria-activedescendant');
const c = document.getElementById(id).getBoundingClientRect();
const [l, t] = [b.left + board.clientLeft, b.top + board.clientTop];
return [c.left - l, c.top - t, l + board.clientWidth - c.right, t + board.clientHeight - c.bottom];
"""

# The letter cell whose centre shows nearest the board's bottom right corner: the cell a
# solver working down and across the grid reaches for next.
FAR_CELL = """
const board = document.getElementById('board');
const b = board.getBoundingClientRect();
const [l, t] = [b.left + board.clientLeft, b.top + board.clientTop];
const [r, d] = [l + board.clientWidth, t + board.clientHeight];
let best = null;
let score = -Infinity;
for (const cell of document.querySelectorAll('#grid .letter')) {
  const c = cell.getBoundingClientRect();
  const [x, y] = [(c.left + c.right) / 2, (c.top + c.bottom) / 2];
  if (x < l || x > r || y < t || y > d || x + y <= score) continue;
  [best, score] = [cell, x + y];
}
return best;
"""


def keys_for(letter):
    """The page keys that type a letter: its own key, else its base and the diacritic key."""
    if letter in KEYBOARD:
        return [letter]
    at = VARIANTS.index(letter)
    start = VARIANTS.rindex('.', 0, at) + 1
    return [VARIANTS[start]] + ['diacritic'] * (at - start)


def write_large(path, size=30, seed=7):
    """A size x size crossword of random letters: legends along the top and left edges, short
    words in every other row and long ones between them."""
    rng = random.Random(seed)
    alphabet = 'AAÁÄBCČDĎEEÉFGHIIÍJKLĽMNŇOOÓÔPRSŠTŤUUÚVYÝZŽ'
    legend = lambda r, c: (r == 0 or c == 0 or (r % 4 == 0 and c % 4 == 2)
                           or (r % 4 == 2 and c % 4 == 0) or (r % 2 == 1 and c % 9 == 5))
    solution, entries = [], []
    for r in range(size):
        solution.append(''.join('*' if legend(r, c) else rng.choice(alphabet) for c in range(size)))
        entries.append(''.join('*' if legend(r, c) else '_' for c in range(size)))
    text = f'{size} {size}\r\n' + ''.join(f'{row}\r\n' for row in solution) + '\r\n'
    text += ''.join(f'{row}\r\n' for row in entries)
    pathlib.Path(path).write_bytes(text.encode('cp1250'))
    return path


def read_solution(path):
    """The solution rows of a crossword file: None for a legend cell, else its letter."""
    lines = pathlib.Path(path).read_bytes().decode('cp1250').split('\r\n')
    rows, cols = (int(n) for n in lines[0].split())
    return [[None if ch in LEGEND_MARKS else ch for ch in lines[1 + r][:cols]] for r in range(rows)]


def runs(solution, directions=('across', 'down')):
    """Every run of letter cells across and down, one-letter runs included, as (cells, word)."""
    found = []
    rows, cols = len(solution), len(solution[0])
    lines = []
    if 'across' in directions:
        lines += [[(r, c) for c in range(cols)] for r in range(rows)]
    if 'down' in directions:
        lines += [[(r, c) for r in range(rows)] for c in range(cols)]
    for line in lines:
        cells = []
        for r, c in line + [(-1, -1)]:
            if r >= 0 and solution[r][c] is not None:
                cells.append((r, c))
                continue
            if cells:
                found.append((cells, ''.join(solution[a][b] for a, b in cells)))
            cells = []
    return found


def across(solution):
    return runs(solution, ('across',))


def export(tpy, html, *extra):
    subprocess.run([ARGS.program, '--export', str(html), str(tpy), *extra], check=True,
                   capture_output=True)
    return html


def browser(width=1280, height=800, phone=False):
    options = webdriver.ChromeOptions()
    options.binary_location = ARGS.chromium
    for flag in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-extensions',
                 '--disable-background-networking', '--disable-component-update',
                 f'--window-size={width},{height}'):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    if phone:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': 2, 'touch': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 13) Mobile'})
    options.set_capability('goog:loggingPrefs', {'performance': 'ALL'})
    driver = webdriver.Chrome(service=Service(ARGS.chromedriver), options=options)
    if not phone:
        # The page's own viewport at the size asked, whatever the window's frame takes.
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
    return driver


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Page:
    """One opened page and the handles a solver uses."""

    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        WebDriverWait(driver, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, '#grid .row'))
        # The grid takes the focus just after the first frame.
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return document.activeElement.id === 'grid'"))
        self.cols = len(driver.find_elements(By.CSS_SELECTOR, '#grid .row:first-child > div'))

    def cell(self, r, c):
        return self.driver.find_element(By.ID, f'c{r * self.cols + c}')

    def letters(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#grid [role=gridcell]')]"
            ".map(c => c.classList.contains('legend') ? '#' : (c.textContent || ' ')).join('')")

    def direction(self):
        return self.driver.find_element(By.ID, 'grid').get_attribute('data-direction')

    def status(self):
        return self.driver.find_element(By.ID, 'status').text

    def clock(self):
        return self.driver.find_element(By.ID, 'clock').text

    def clock_running(self):
        return self.driver.find_element(By.ID, 'clock').get_attribute('data-running')

    def kept(self):
        return self.driver.execute_script(
            "const k = Object.keys(localStorage).find(k => k.startsWith('tichopisy:'));"
            "return k ? JSON.parse(localStorage.getItem(k)) : null")

    def cursor(self):
        return int(self.driver.find_element(By.ID, 'grid').get_attribute('aria-activedescendant')[1:])

    def button(self, text):
        return self.driver.find_element(By.XPATH, f'//nav//button[normalize-space()="{text}"]')

    def answer(self, yes):
        dialog = self.driver.find_element(By.ID, 'ask')
        WebDriverWait(self.driver, 5).until(lambda d: dialog.get_attribute('open') is not None)
        dialog.find_element(By.CSS_SELECTOR, f'button[value="{"yes" if yes else "no"}"]').click()

    def data(self):
        return self.driver.execute_script(
            "return JSON.parse(document.getElementById('puzzle').textContent)")

    def expected_legend(self, data):
        """The legend before the cursor's word, read from the page's own data."""
        rows, cols, kinds = data['rows'], data['cols'], ''.join(data['grid'])
        dr, dc = (0, 1) if self.direction() == 'across' else (1, 0)
        r, c = divmod(self.cursor(), cols)
        while 0 <= r - dr and 0 <= c - dc and kinds[(r - dr) * cols + c - dc] != '#':
            r, c = r - dr, c - dc
        if r - dr < 0 or c - dc < 0:
            return '–'
        clues = {i: (a, d) for i, a, d in data['clues']}
        across, down = clues.get((r - dr) * cols + c - dc, ('', ''))
        return (across if dr == 0 else down) or '–'

    def tap(self, element):
        """A finger's tap on what shows of the element; first the pan a finger would make
        when too little of it shows."""
        centre = self.driver.execute_script(VISIBLE_CENTRE, element)
        if centre is None:
            self.driver.execute_script(
                "arguments[0].scrollIntoView({block: 'center', inline: 'center'})", element)
            centre = self.driver.execute_script(VISIBLE_CENTRE, element)
        self.tap_at(*centre)

    def tap_at(self, x, y):
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to_location(int(x), int(y)).pointer_down().pointer_up()
        actions.perform()

    def drag(self, x, y, dx, dy):
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger, duration=50)
        pointer = actions.pointer_action
        pointer.move_to_location(int(x), int(y)).pointer_down()
        for step in range(1, 6):
            pointer.move_to_location(int(x + dx * step / 5), int(y + dy * step / 5))
        pointer.pointer_up()
        actions.perform()

    def key(self, name):
        """A key of the page's own keyboard: a letter, or a named one such as 'undo'."""
        path = (f'//div[@id="keyboard"]//button[@data-key="{name}"]' if name.islower()
                else f'//div[@id="keyboard"]//button[.="{name}"]')
        self.tap(self.driver.find_element(By.XPATH, path))

    def tool(self, text):
        self.tap(self.button(text))

    def bar(self):
        return self.driver.find_element(By.ID, 'clue-text').text

    def cursor_margins(self):
        return self.driver.execute_script(CURSOR_MARGINS)

    def select(self, r, c, direction):
        self.cell(r, c).click()
        if self.direction() != direction:
            ActionChains(self.driver).send_keys(Keys.SPACE).perform()

    def type_solution(self, solution):
        """Types every word across, each from its first cell, as a solver would."""
        for cells, word in across(solution):
            self.select(*cells[0], 'across')
            ActionChains(self.driver).send_keys(word).perform()


def fresh_page(driver, url):
    """The page with nothing kept from an earlier visit."""
    Page(driver, url)
    driver.execute_script('localStorage.clear()')
    return Page(driver, url)


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = pathlib.Path(ARGS.out)
        cls.out.mkdir(parents=True, exist_ok=True)
        cls.samples = sorted(pathlib.Path(ARGS.crosswords).glob('*.tpy'))
        assert cls.samples, ARGS.crosswords
        cls.pages = {s.stem: export(s, cls.out / f'{s.stem}.html', '--title', s.stem)
                     for s in cls.samples}
        large = write_large(cls.out / 'tridsat.tpy')
        cls.pages['tridsat'] = export(large, cls.out / 'tridsat.html', '--title', 'tridsat')

    def test_every_crossword_solves_with_real_keys_and_the_clock_stops(self):
        driver = browser()
        try:
            for sample in self.samples:
                with self.subTest(sample.name):
                    solution = read_solution(sample)
                    page = fresh_page(driver, self.pages[sample.stem].as_uri())
                    page.type_solution(solution)
                    WebDriverWait(driver, 5).until(lambda d: 'Vyriešené správne!' in page.status())
                    self.assertIn(page.clock(), page.status())
                    self.assertEqual(page.clock_running(), 'false')
                    expected = ''.join(ch or '#' for row in solution for ch in row)
                    self.assertEqual(page.letters(), expected)
        finally:
            driver.quit()

    def test_a_wrong_letter_is_marked_by_the_check(self):
        driver = browser()
        try:
            page = fresh_page(driver, self.pages['patnast'].as_uri())
            solution = read_solution(self.samples[0].parent / 'patnast.tpy')
            (r, c), = [(r, c) for r, row in enumerate(solution) for c, ch in enumerate(row)
                       if ch is not None][:1]
            wrong = 'Q' if solution[r][c] != 'Q' else 'X'
            page.select(r, c, 'across')
            ActionChains(driver).send_keys(wrong.lower() + solution[r][c + 1]).perform()
            self.assertNotIn('wrong', page.cell(r, c).get_attribute('class'))
            page.button('Skontrolovať').click()
            self.assertIn('wrong', page.cell(r, c).get_attribute('class'))
            self.assertNotIn('wrong', page.cell(r, c + 1).get_attribute('class'))
            self.assertIn('chyby', page.status())
            # The right letter over it clears the mark at once.
            page.cell(r, c).click()
            ActionChains(driver).send_keys(solution[r][c]).perform()
            self.assertNotIn('wrong', page.cell(r, c).get_attribute('class'))
        finally:
            driver.quit()

    def test_progress_survives_a_reload_and_restart_empties_it(self):
        driver = browser()
        try:
            url = self.pages['osem'].as_uri()
            page = fresh_page(driver, url)
            empty = page.letters()
            page.type_solution(read_solution(self.samples[0].parent / 'osem.tpy')[:2])
            typed = page.letters()
            self.assertNotEqual(typed, empty)
            WebDriverWait(driver, 10).until(lambda d: page.clock() >= '0:00:02')
            before = page.clock()
            driver.refresh()
            page = Page(driver, url)
            self.assertEqual(page.letters(), typed)
            self.assertGreaterEqual(page.clock(), before)
            self.assertNotEqual(page.clock(), '0:00:00')
            page.button('Začať odznova').click()
            page.answer(False)
            self.assertEqual(page.letters(), typed)
            page.button('Začať odznova').click()
            page.answer(True)
            # The dialog's answer is handled in its close event, a task after the click.
            WebDriverWait(driver, 5).until(lambda d: page.letters() == empty)
            self.assertEqual(page.clock(), '0:00:00')
            # Nothing kept with a letter in it, whatever the clock writes meanwhile.
            WebDriverWait(driver, 5).until(lambda d: not any(
                ch not in ' #' for ch in (page.kept() or {}).get('entries', '')))
            driver.refresh()
            page = Page(driver, url)
            self.assertEqual(page.letters(), empty)
        finally:
            driver.quit()

    def test_solve_asks_first_and_hints_fill_letters(self):
        driver = browser()
        try:
            url = self.pages['male_slovo'].as_uri()
            page = fresh_page(driver, url)
            solution = read_solution(self.samples[0].parent / 'male_slovo.tpy')
            expected = ''.join(ch or '#' for row in solution for ch in row)
            page.button('Písmeno').click()
            page.button('Slovo').click()
            self.assertEqual(sum(a != ' ' and a != '#' for a in page.letters()),
                             len(across(solution)[0][1]))
            page.button('Vyriešiť').click()
            page.answer(False)
            self.assertNotEqual(page.letters(), expected)
            page.button('Vyriešiť').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: page.letters() == expected)
            self.assertIn('Riešenie bolo ukázané', page.status())

            # Printed, the solved page is the empty puzzle on one sheet: legends, no letters.
            pdf = self.out / 'male_slovo.pdf'
            pdf.write_bytes(base64.b64decode(driver.execute_cdp_cmd('Page.printToPDF', {})['data']))
            info = subprocess.run(['pdfinfo', str(pdf)], capture_output=True, text=True).stdout
            self.assertRegex(info, r'Pages:\s+1\n')
            text = subprocess.run(['pdftotext', str(pdf), '-'], capture_output=True,
                                  text=True).stdout
            legends = driver.execute_script(
                "return [...document.querySelectorAll('.legend span')].map(s => s.textContent)")
            flat = ''.join(text.split())
            self.assertIn('male_slovo', flat)
            for legend in legends:
                self.assertIn(''.join(legend.split()), flat)
            for cells, word in runs(solution):
                if len(word) >= 2 and set(word) & VOWELS:
                    self.assertNotIn(word, text)
        finally:
            driver.quit()

    def test_a_phone_fits_the_width_and_types_with_its_own_keyboard(self):
        driver = browser(360, 640, phone=True)
        try:
            url = self.pages['patnast'].as_uri()
            page = fresh_page(driver, url)
            widths = driver.execute_script(
                'return [document.documentElement.scrollWidth, window.innerWidth]')
            self.assertLessEqual(widths[0], widths[1])
            self.assertTrue(driver.find_element(By.ID, 'keyboard').is_displayed())

            def tap(element):
                finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
                actions = ActionBuilder(driver, mouse=finger)
                actions.pointer_action.move_to(element).pointer_down().pointer_up()
                actions.perform()

            solution = read_solution(self.samples[0].parent / 'patnast.tpy')
            (r, c), = [(r, c) for r, row in enumerate(solution) for c, ch in enumerate(row)
                       if ch is not None and r > 0 and solution[r - 1][c] is None
                       and r + 2 < len(solution) and solution[r + 1][c] is not None
                       and solution[r + 2][c] is not None][:1]
            tap(page.cell(r, c))
            direction = page.direction()
            tap(page.cell(r, c))
            self.assertNotEqual(page.direction(), direction)
            if page.direction() != 'down':
                tap(page.cell(r, c))
            for key in ('Č', 'A'):
                tap(driver.find_element(By.XPATH, f'//div[@id="keyboard"]//button[.="{key}"]'))
            self.assertEqual((page.cell(r, c).text, page.cell(r + 1, c).text), ('Č', 'A'))
            tap(driver.find_element(By.CSS_SELECTOR, '#keyboard [data-key="backspace"]'))
            self.assertEqual(page.cell(r + 1, c).text, '')
            driver.save_screenshot(str(self.out / 'phone-360x640.png'))
        finally:
            driver.quit()

    def test_no_network_no_solution_in_the_source_and_it_runs_from_a_server_and_a_frame(self):
        for sample in self.samples:
            with self.subTest(sample.name):
                source = self.pages[sample.stem].read_text(encoding='utf-8')
                for cells, word in runs(read_solution(sample)):
                    if len(word) >= 3 and set(word) & VOWELS:
                        self.assertNotIn(word, source)
        frame = self.out / 'frame.html'
        frame.write_text('<!DOCTYPE html><title>rám</title><link rel="icon" href="data:,">'
                         '<iframe src="dvadsat.html" width="900" height="700"></iframe>',
                         encoding='utf-8')
        handler = functools.partial(QuietHandler, directory=str(self.out))
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        driver = browser()
        try:
            driver.get_log('performance')
            served = f'http://127.0.0.1:{server.server_address[1]}'
            allowed = {self.pages['dvadsat'].as_uri(), f'{served}/dvadsat.html',
                       frame.as_uri(), f'{served}/frame.html'}
            for url in (self.pages['dvadsat'].as_uri(), f'{served}/dvadsat.html'):
                Page(driver, url)
                driver.save_screenshot(str(self.out / 'desktop-1280x800.png'))
            for url in (frame.as_uri(), f'{served}/frame.html'):
                driver.get(url)
                driver.switch_to.frame(0)
                page = Page(driver, driver.execute_script('return location.href'))
                page.cell(1, 1).click()
                ActionChains(driver).send_keys('a').perform()
                self.assertIn('A', page.letters())
                driver.switch_to.default_content()
            requests = []
            for entry in driver.get_log('performance'):
                message = json.loads(entry['message'])['message']
                if message['method'] == 'Network.requestWillBeSent':
                    requests.append(message['params']['request']['url'])
            self.assertTrue(requests)
            self.assertEqual([u for u in requests if u not in allowed and not u.startswith('data:')], [])
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()

    def test_keyboard_alone_moves_by_words_and_cycles_the_diacritic(self):
        driver = browser()
        try:
            url = self.pages['osem'].as_uri()
            page = fresh_page(driver, url)
            active = lambda: driver.find_element(By.ID, 'grid').get_attribute('aria-activedescendant')
            first = active()
            ActionChains(driver).send_keys(Keys.TAB).perform()
            self.assertNotEqual(active(), first)
            ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            self.assertEqual(active(), first)
            ActionChains(driver).send_keys(Keys.END).perform()
            last = active()
            ActionChains(driver).send_keys(Keys.HOME).perform()
            self.assertEqual(active(), first)
            ActionChains(driver).send_keys('a', Keys.ARROW_LEFT, '.').perform()
            self.assertEqual(driver.find_element(By.ID, first).text, 'Á')
            ActionChains(driver).send_keys('.').perform()
            self.assertEqual(driver.find_element(By.ID, first).text, 'Ä')
            ActionChains(driver).send_keys(Keys.BACKSPACE).perform()
            self.assertEqual(driver.find_element(By.ID, first).text, '')
            ActionChains(driver).send_keys(Keys.ESCAPE).perform()
            self.assertEqual(driver.switch_to.active_element.text, 'Písmeno')
            label = driver.find_element(By.ID, last).get_attribute('aria-label')
            self.assertRegex(label, r'^riadok \d+, stĺpec \d+')
            self.assertEqual(driver.find_element(By.TAG_NAME, 'html').get_attribute('lang'), 'sk')
        finally:
            driver.quit()

    def test_on_a_phone_the_cursor_stays_in_view_on_cells_a_finger_hits(self):
        for width, height in ((360, 640), (640, 360)):
            driver = browser(width, height, phone=True)
            try:
                for name in ('dvadsat', 'tridsat'):
                    with self.subTest(f'{name} at {width}x{height}'):
                        self.walk_a_route(driver, self.pages[name].as_uri(), f'{name}-{width}x{height}')
            finally:
                driver.quit()

    def walk_a_route(self, driver, url, shot):
        page = fresh_page(driver, url)
        data = page.data()
        smallest = driver.execute_script(
            "const boxes = [...document.querySelectorAll('#grid [role=gridcell]')]"
            ".map(c => c.getBoundingClientRect());"
            "return [Math.min(...boxes.map(b => b.width)), Math.min(...boxes.map(b => b.height))]")
        self.assertGreaterEqual(min(smallest), 36)
        board = driver.execute_script("return document.getElementById('board').clientHeight")
        self.assertGreaterEqual(board, 5 * smallest[1])
        self.assertGreaterEqual(driver.execute_script(
            "return parseFloat(getComputedStyle(document.getElementById('clue-text')).fontSize)"), 18)
        rng = random.Random(3)
        scroll = "const b = document.getElementById('board'); return [b.scrollLeft, b.scrollTop]"
        farthest = [0, 0]
        for step in range(40):
            if step == 20:
                # A drag pans the board; then a tap where the finger lands.
                scrolled = lambda: driver.execute_script(scroll)
                before = scrolled()
                rect = driver.find_element(By.ID, 'board').rect
                page.drag(rect['x'] + rect['width'] * 0.8, rect['y'] + rect['height'] * 0.8,
                          -rect['width'] * 0.5, -rect['height'] * 0.5)
                WebDriverWait(driver, 5).until(lambda d: scrolled() != before)
                page.tap(driver.execute_script(FAR_CELL))
            elif step % 5 == 0:
                page.tap(driver.execute_script(FAR_CELL))
            elif step % 5 == 2:
                page.tap(driver.find_element(By.ID, 'clue'))
            else:
                page.key(rng.choice(sorted(KEYBOARD)))
            margins = page.cursor_margins()
            self.assertGreaterEqual(min(margins), -0.5, f'step {step}: {margins}')
            self.assertEqual(page.bar(), page.expected_legend(data), f'step {step}')
            farthest = [max(a, b) for a, b in zip(farthest, driver.execute_script(scroll))]
        # The route went across the grid and down it, past the first screen both ways.
        self.assertTrue(all(distance > smallest[0] for distance in farthest), farthest)
        driver.save_screenshot(str(self.out / f'route-{shot}.png'))

    def test_a_whole_crossword_solved_by_taps_alone_in_landscape(self):
        driver = browser(640, 360, phone=True)
        try:
            page = fresh_page(driver, self.pages['osem'].as_uri())
            solution = read_solution(self.samples[0].parent / 'osem.tpy')
            for cells, word in across(solution):
                r, c = cells[0]
                if page.cursor() != r * page.cols + c:
                    page.tap(page.cell(r, c))
                if page.direction() != 'across':
                    page.tap(driver.find_element(By.ID, 'clue'))
                for letter in word:
                    for key in keys_for(letter):
                        page.key(key)
            WebDriverWait(driver, 5).until(lambda d: 'Vyriešené správne!' in page.status())
            expected = ''.join(ch or '#' for row in solution for ch in row)
            self.assertEqual(page.letters(), expected)
            driver.save_screenshot(str(self.out / 'solved-640x360.png'))
        finally:
            driver.quit()

    def test_a_legend_tap_the_next_word_checking_a_word_and_undo_to_the_empty_grid(self):
        driver = browser(360, 640, phone=True)
        try:
            page = fresh_page(driver, self.pages['osem'].as_uri())
            solution = read_solution(self.samples[0].parent / 'osem.tpy')
            data = page.data()
            cols = data['cols']
            empty = page.letters()
            # A legend cell with a word each way: the first tap across, the second down.
            legend, across_clue, down_clue = next(
                (i, a, d) for i, a, d in data['clues'] if a and d and i // cols > 0)
            page.tap(driver.find_element(By.ID, f'c{legend}'))
            self.assertEqual((page.cursor(), page.direction(), page.bar()),
                             (legend + 1, 'across', across_clue))
            page.tap(driver.find_element(By.ID, f'c{legend}'))
            self.assertEqual((page.cursor(), page.direction(), page.bar()),
                             (legend + cols, 'down', down_clue))

            # The word typed with its first letter wrong: the cursor goes on to an empty cell
            # of another word.
            r, c = divmod(legend + cols, cols)
            word = []
            while r < len(solution) and solution[r][c] is not None:
                word.append((r, c))
                r += 1
            letters = [solution[a][b] for a, b in word]
            letters[0] = 'Q' if letters[0] != 'Q' else 'X'
            for letter in letters:
                for key in keys_for(letter):
                    page.key(key)
            cursor = page.cursor()
            self.assertNotIn(divmod(cursor, cols), word)
            self.assertEqual(page.letters()[cursor], ' ')
            steps = sum(len(keys_for(letter)) for letter in letters)

            # Checked on its own, the word shows its one wrong letter.
            page.tap(page.cell(*word[-1]))
            page.tool('Over slovo')
            marked = [page.cell(*cell).get_attribute('class').split().count('wrong') for cell in word]
            self.assertEqual(marked, [1] + [0] * (len(word) - 1))
            self.assertEqual(page.status(), 'V slove je 1 chybné písmeno.')

            # The next word key goes to a word with an empty cell; a hint fills it.
            page.key('next')
            self.assertEqual(page.letters()[page.cursor()], ' ')
            page.tool('Slovo')
            steps += 1
            self.assertNotEqual(page.letters(), empty)
            for _ in range(steps):
                page.key('undo')
            self.assertEqual(page.letters(), empty)
            self.assertEqual(page.cursor(), legend + cols)
            page.key('undo')
            self.assertEqual(page.letters(), empty)
        finally:
            driver.quit()

    def test_the_status_tells_how_the_puzzle_was_solved_also_after_a_reload(self):
        driver = browser()
        try:
            url = self.pages['male_slovo'].as_uri()
            solution = read_solution(self.samples[0].parent / 'male_slovo.tpy')
            page = fresh_page(driver, url)
            # The check's report goes with its marks.
            page.button('Skontrolovať').click()
            self.assertIn('OK', page.status())
            page.button('Skontrolovať').click()
            self.assertEqual(page.status(), '')

            page.button('Písmeno').click()
            page.type_solution(solution)
            WebDriverWait(driver, 5).until(lambda d: 'Vyriešené s nápovedou' in page.status())
            driver.refresh()
            page = Page(driver, url)
            self.assertIn('Vyriešené s nápovedou', page.status())

            page.button('Začať odznova').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: page.status() == '')
            page.button('Vyriešiť').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: 'Riešenie bolo ukázané' in page.status())
            driver.refresh()
            page = Page(driver, url)
            self.assertIn('Riešenie bolo ukázané', page.status())
        finally:
            driver.quit()

    def test_the_whole_grid_at_a_glance_is_read_only_and_a_tap_goes_back_there(self):
        driver = browser(360, 640, phone=True)
        try:
            page = fresh_page(driver, self.pages['tridsat'].as_uri())
            fits = ("const b = document.getElementById('board');"
                    "const g = document.getElementById('grid');"
                    "return g.offsetWidth <= b.clientWidth && g.offsetHeight <= b.clientHeight")
            self.assertFalse(driver.execute_script(fits))
            empty = page.letters()
            page.tool('Celá mriežka')
            self.assertTrue(driver.execute_script(fits))
            page.key('A')
            page.key('undo')
            self.assertEqual(page.letters(), empty)
            # A tap on a far letter cell: the cells a finger hits again, the cursor there in view.
            far = driver.execute_script(
                "const cells = [...document.querySelectorAll('#grid .letter')];"
                "return cells[cells.length - 1]")
            index = int(far.get_attribute('id')[1:])
            page.tap(far)
            self.assertEqual(page.cursor(), index)
            self.assertFalse(driver.execute_script(fits))
            self.assertGreaterEqual(min(page.cursor_margins()), -0.5)
            page.key('A')
            self.assertEqual(page.letters()[index], 'A')
        finally:
            driver.quit()

    def test_a_dark_screen_gets_the_dark_look(self):
        driver = browser(360, 640, phone=True)
        try:
            page = fresh_page(driver, self.pages['osem'].as_uri())
            colours = ("const style = (e) => getComputedStyle(e);"
                       "const cell = document.querySelector('#grid .letter:not(.cursor):not(.word)');"
                       "return [style(document.documentElement).backgroundColor,"
                       " style(cell).backgroundColor, style(cell).color]")
            light = driver.execute_script(colours)
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
            dark = driver.execute_script(colours)

            def luminance(css):
                channels = [float(n) / 255 for n in css[css.index('(') + 1:-1].split(',')[:3]]
                linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
                return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

            self.assertGreater(luminance(light[0]), 0.8)
            self.assertLess(luminance(dark[0]), 0.05)
            self.assertLess(luminance(dark[1]), 0.05)
            # Letters stay legible on the dark cells.
            text, ground = sorted((luminance(dark[2]), luminance(dark[1])), reverse=True)
            self.assertGreaterEqual((text + 0.05) / (ground + 0.05), 7)
            driver.save_screenshot(str(self.out / 'dark-360x640.png'))
        finally:
            driver.quit()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--crosswords', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--chromium', default='/usr/bin/chromium')
    parser.add_argument('--chromedriver', default='/usr/bin/chromedriver')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], '-v', *rest])


if __name__ == '__main__':
    main()
