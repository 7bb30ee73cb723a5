#!/usr/bin/env python3
"""The exported web page on a phone's screen in headless Chromium, touched with real touch
actions: cells a finger hits on a board that follows the cursor, the legend bar, both
orientations, the aids of the page's own keyboard and the dark look."""
import pathlib
import random
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import browser_test
from browser_test import Page, across, browser, export, read_solution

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

# The same for the box round the whole current word, and whether that box fits the board.
WORD_MARGINS = """
const board = document.getElementById('board');
const b = board.getBoundingClientRect();
const boxes = [...document.querySelectorAll('#grid .word, #grid .cursor')]
  .map((e) => e.getBoundingClientRect());
const c = {left: Math.min(...boxes.map((r) => r.left)), top: Math.min(...boxes.map((r) => r.top)),
           right: Math.max(...boxes.map((r) => r.right)), bottom: Math.max(...boxes.map((r) => r.bottom))};
const [l, t] = [b.left + board.clientLeft, b.top + board.clientTop];
const fits = c.right - c.left <= board.clientWidth && c.bottom - c.top <= board.clientHeight;
return [fits, [c.left - l, c.top - t, l + board.clientWidth - c.right, t + board.clientHeight - c.bottom]];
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


class TouchPage(Page):
    """The page as a finger reaches it."""

    @classmethod
    def fresh(cls, driver, url):
        """The page with nothing kept from an earlier visit."""
        cls(driver, url)
        driver.execute_script('localStorage.clear()')
        return cls(driver, url)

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


class PhoneTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        args = browser_test.ARGS
        cls.out = pathlib.Path(args.out)
        cls.out.mkdir(parents=True, exist_ok=True)
        cls.crosswords = pathlib.Path(args.crosswords)
        cls.pages = {name: export(cls.crosswords / f'{name}.tpy', cls.out / f'{name}.html',
                                  '--title', name)
                     for name in ('dvadsat', 'osem', 'patnast')}
        large = write_large(cls.out / 'tridsat.tpy')
        cls.pages['tridsat'] = export(large, cls.out / 'tridsat.html', '--title', 'tridsat')

    def test_a_phone_fits_the_width_and_types_with_its_own_keyboard(self):
        driver = browser(360, 640, phone=True)
        try:
            url = self.pages['patnast'].as_uri()
            page = TouchPage.fresh(driver, url)
            widths = driver.execute_script(
                'return [document.documentElement.scrollWidth, window.innerWidth]')
            self.assertLessEqual(widths[0], widths[1])
            self.assertTrue(driver.find_element(By.ID, 'keyboard').is_displayed())

            solution = read_solution(self.crosswords / 'patnast.tpy')
            (r, c), = [(r, c) for r, row in enumerate(solution) for c, ch in enumerate(row)
                       if ch is not None and r > 0 and solution[r - 1][c] is None
                       and r + 2 < len(solution) and solution[r + 1][c] is not None
                       and solution[r + 2][c] is not None][:1]
            page.tap(page.cell(r, c))
            direction = page.direction()
            page.tap(page.cell(r, c))
            self.assertNotEqual(page.direction(), direction)
            if page.direction() != 'down':
                page.tap(page.cell(r, c))
            for key in ('Č', 'A'):
                page.tap(driver.find_element(By.XPATH, f'//div[@id="keyboard"]//button[.="{key}"]'))
            self.assertEqual((page.cell(r, c).text, page.cell(r + 1, c).text), ('Č', 'A'))
            page.tap(driver.find_element(By.CSS_SELECTOR, '#keyboard [data-key="backspace"]'))
            self.assertEqual(page.cell(r + 1, c).text, '')
            driver.save_screenshot(str(self.out / 'phone-360x640.png'))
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
        page = TouchPage.fresh(driver, url)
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
        words_seen = 0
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
            fits, margins = driver.execute_script(WORD_MARGINS)
            if fits:
                self.assertGreaterEqual(min(margins), -0.5, f'step {step}, the word: {margins}')
                words_seen += 1
            self.assertEqual(page.bar(), page.expected_legend(data), f'step {step}')
            farthest = [max(a, b) for a, b in zip(farthest, driver.execute_script(scroll))]
        self.assertGreater(words_seen, 5)
        # The route went across the grid and down it, past the first screen both ways.
        self.assertTrue(all(distance > smallest[0] for distance in farthest), farthest)
        driver.save_screenshot(str(self.out / f'route-{shot}.png'))

    def test_a_whole_crossword_solved_by_taps_alone_in_landscape(self):
        driver = browser(640, 360, phone=True)
        try:
            page = TouchPage.fresh(driver, self.pages['osem'].as_uri())
            solution = read_solution(self.crosswords / 'osem.tpy')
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
            page = TouchPage.fresh(driver, self.pages['osem'].as_uri())
            solution = read_solution(self.crosswords / 'osem.tpy')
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

    def test_the_whole_grid_at_a_glance_is_read_only_and_a_tap_goes_back_there(self):
        driver = browser(360, 640, phone=True)
        try:
            page = TouchPage.fresh(driver, self.pages['tridsat'].as_uri())
            fits = ("const b = document.getElementById('board');"
                    "const g = document.getElementById('grid');"
                    "return g.offsetWidth <= b.clientWidth && g.offsetHeight <= b.clientHeight")
            self.assertFalse(driver.execute_script(fits))
            page.key('B')
            typed = page.letters()
            page.tool('Celá mriežka')
            self.assertTrue(driver.execute_script(fits))
            self.assertEqual(page.status(), 'Celá mriežka, len na pozeranie.')
            page.key('A')
            page.key('undo')
            self.assertEqual(page.letters(), typed)
            # A tap on a far letter cell: the cells a finger hits again, the cursor there in view.
            far = driver.execute_script(
                "const cells = [...document.querySelectorAll('#grid .letter')];"
                "return cells[cells.length - 1]")
            index = int(far.get_attribute('id')[1:])
            page.tap(far)
            self.assertEqual(page.cursor(), index)
            self.assertFalse(driver.execute_script(fits))
            self.assertEqual(page.status(), '')
            self.assertGreaterEqual(min(page.cursor_margins()), -0.5)
            page.key('A')
            self.assertEqual(page.letters()[index], 'A')
        finally:
            driver.quit()

    def test_a_dark_screen_gets_the_dark_look(self):
        driver = browser(360, 640, phone=True)
        try:
            page = TouchPage.fresh(driver, self.pages['osem'].as_uri())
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


if __name__ == '__main__':
    browser_test.main()
