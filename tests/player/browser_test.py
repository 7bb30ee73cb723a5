#!/usr/bin/env python3
"""The exported web page in a real headless Chromium: solving each shipped crossword with real
key events, checking, keeping progress, what a screen reader hears, forced colours, and no
network at all."""
import argparse
import base64
import functools
import http.server
import json
import os
import pathlib
import subprocess
import sys
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
AXE = pathlib.Path(__file__).with_name('node_modules') / 'axe-core' / 'axe.min.js'
LEGEND_MARKS = '*+-|'
VOWELS = set('AEIUOYÁÄÉĚËÍÓÔÖÚÜŮÝ')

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

    def said(self):
        """The status once it is said: a sentence said again is cleared for a frame first, so
        that a screen reader hears it anew."""
        WebDriverWait(self.driver, 5).until(lambda d: self.status() != '')
        return self.status()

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
            self.assertIsNone(page.cell(r, c).get_attribute('aria-invalid'))
            page.button('Skontrolovať').click()
            self.assertIn('wrong', page.cell(r, c).get_attribute('class'))
            self.assertNotIn('wrong', page.cell(r, c + 1).get_attribute('class'))
            self.assertIn('chyby', page.status())
            # Marked for the ear and by more than colour, the right letter beside it not.
            self.assertEqual(page.cell(r, c).get_attribute('aria-invalid'), 'true')
            self.assertRegex(page.cell(r, c).accessible_name, f', {wrong}, chybné$')
            self.assertNotIn('chybné', page.cell(r, c + 1).accessible_name)
            self.assertIsNone(page.cell(r, c + 1).get_attribute('aria-invalid'))
            self.assertIn('underline', driver.execute_script(
                'return getComputedStyle(arguments[0]).textDecorationLine', page.cell(r, c)))
            # The right letter over it clears the mark at once.
            page.cell(r, c).click()
            ActionChains(driver).send_keys(solution[r][c]).perform()
            self.assertNotIn('wrong', page.cell(r, c).get_attribute('class'))
            self.assertIsNone(page.cell(r, c).get_attribute('aria-invalid'))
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
            # Chromium hands a page's storage writes on a little after they are made, so a page
            # opened at once may still read the state before them: open it again, a bounded
            # number of times, until it shows what was kept.
            for _ in range(20):
                driver.refresh()
                page = Page(driver, url)
                if page.letters() == typed:
                    break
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
                "return [...document.querySelectorAll('.legend span:not(.spoken)')]"
                ".map(s => s.textContent)")
            flat = ''.join(text.split())
            self.assertIn('male_slovo', flat)
            for legend in legends:
                self.assertIn(''.join(legend.split()), flat)
            for cells, word in runs(solution):
                if len(word) >= 2 and set(word) & VOWELS:
                    self.assertNotIn(word, text)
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
            # A legend of two lines is heard with both lines and the way each goes.
            legend = driver.find_element(By.CSS_SELECTOR, '.legend.both')
            lines = [s.text for s in legend.find_elements(By.CSS_SELECTOR, 'span:not(.spoken)')]
            self.assertRegex(legend.accessible_name,
                             rf'^riadok \d+, stĺpec \d+, legenda: vodorovne {lines[0]} ?, '
                             rf'zvisle {lines[1]}$')
            self.assertEqual(driver.find_element(By.TAG_NAME, 'html').get_attribute('lang'), 'sk')
        finally:
            driver.quit()


    def test_the_status_tells_how_the_puzzle_was_solved_also_after_a_reload(self):
        driver = browser()
        try:
            url = self.pages['male_slovo'].as_uri()
            solution = read_solution(self.samples[0].parent / 'male_slovo.tpy')
            page = fresh_page(driver, url)
            # The same message twice is heard twice: the live region changes in between.
            driver.execute_script(
                "const status = document.getElementById('status'); window.heard = [];"
                "new MutationObserver(() => heard.push(status.textContent))"
                "  .observe(status, {childList: true, characterData: true, subtree: true})")
            page.button('Over slovo').click()
            page.button('Over slovo').click()
            said = 'V slove nie je chyba.'
            WebDriverWait(driver, 5).until(lambda d: d.execute_script('return heard') == [
                said, '', said])
            # The check's report goes with its marks.
            page.button('Skontrolovať').click()
            self.assertIn('OK', page.status())
            page.button('Skontrolovať').click()
            self.assertEqual(page.status(), 'Chyby už nie sú označené.')

            page.button('Písmeno').click()
            self.assertRegex(page.status(), r'^Nápoveda: písmeno \w\.$')
            page.button('Späť').click()
            self.assertEqual(page.status(), 'Posledný krok je vrátený.')
            page.button('Písmeno').click()
            page.type_solution(solution)
            WebDriverWait(driver, 5).until(lambda d: 'Vyriešené s nápovedou' in page.status())
            driver.refresh()
            page = Page(driver, url)
            self.assertIn('Vyriešené s nápovedou', page.status())

            page.button('Začať odznova').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: page.status() == 'Začínate odznova.')
            page.button('Vyriešiť').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: 'Riešenie bolo ukázané' in page.status())
            driver.refresh()
            page = Page(driver, url)
            self.assertIn('Riešenie bolo ukázané', page.status())
        finally:
            driver.quit()

    def test_no_serious_accessibility_finding_and_forced_colours_keep_the_grid(self):
        axe = AXE.read_text(encoding='utf-8')
        driver = browser()
        try:
            for sample in self.samples:
                with self.subTest(sample.name):
                    page = fresh_page(driver, self.pages[sample.stem].as_uri())
                    # A wrong letter marked, so that its state is checked too.
                    ActionChains(driver).send_keys('q').perform()
                    page.button('Skontrolovať').click()
                    driver.execute_script(axe)
                    found = driver.execute_async_script(
                        'const done = arguments[arguments.length - 1];'
                        'axe.run(document).then(r => done(r.violations'
                        "  .filter(v => v.impact === 'serious' || v.impact === 'critical')"
                        "  .map(v => v.id + ': ' + v.nodes.map(n => n.target).join(' '))))")
                    self.assertEqual(found, [])
            # The last page as Windows High Contrast paints it: the lines between cells, the
            # legends, the word, the cursor and the wrong letter each keep a mark of their own
            # in a colour other than the one under it.
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                'features': [{'name': 'forced-colors', 'value': 'active'}]})
            self.assertTrue(driver.execute_script(
                "return matchMedia('(forced-colors: active)').matches"))
            looks = driver.execute_script(
                "const look = (c) => { const s = getComputedStyle(c); return {"
                "  outline: s.outlineStyle + ' ' + s.outlineColor, border: s.borderTopColor,"
                "  borderWidth: parseFloat(s.borderTopWidth), background: s.backgroundColor,"
                "  image: s.backgroundImage, underline: s.textDecorationLine,"
                "  mark: s.textDecorationColor}; };"
                "const one = (q) => look(document.querySelector('#grid ' + q));"
                "return {grid: getComputedStyle(document.getElementById('grid')).backgroundColor,"
                "  letter: one('.letter:not(.word):not(.cursor)'), legend: one('.legend'),"
                "  word: one('.letter.word:not(.cursor)'), cursor: one('.cursor'),"
                "  wrong: one('.wrong')}")
            grid = looks['grid']
            for kind in ('letter', 'legend', 'word', 'cursor'):
                style, colour = looks[kind]['outline'].split(' ', 1)
                self.assertEqual(style, 'solid', kind)
                self.assertNotIn(colour, (grid, looks[kind]['background']), kind)
            self.assertEqual(looks['letter']['image'], 'none')
            self.assertIn('gradient', looks['legend']['image'])
            for kind in ('word', 'cursor'):
                self.assertGreaterEqual(looks[kind]['borderWidth'], 2, kind)
                self.assertNotIn(looks[kind]['border'], (grid, looks[kind]['background']), kind)
            self.assertNotEqual(looks['word']['border'], looks['cursor']['border'])
            self.assertIn('underline', looks['wrong']['underline'])
            self.assertNotEqual(looks['wrong']['mark'], looks['wrong']['background'])
            driver.save_screenshot(str(self.out / 'forced-colours.png'))
        finally:
            driver.quit()

    def test_the_next_word_can_be_turned_off_and_stays_so(self):
        driver = browser()
        try:
            url = self.pages['osem'].as_uri()
            solution = read_solution(self.samples[0].parent / 'osem.tpy')
            cells, word = next((c, w) for c, w in across(solution) if len(w) >= 2)
            active = lambda: driver.find_element(By.ID, 'grid').get_attribute('aria-activedescendant')
            last = f'c{cells[-1][0] * len(solution[0]) + cells[-1][1]}'
            page = fresh_page(driver, url)
            page.select(*cells[0], 'across')
            ActionChains(driver).send_keys(word).perform()
            self.assertNotEqual(active(), last)
            toggle = page.button('Skok na ďalšie slovo')
            self.assertEqual(toggle.get_attribute('aria-pressed'), 'true')
            toggle.click()
            page.button('Začať odznova').click()
            page.answer(True)
            WebDriverWait(driver, 5).until(lambda d: page.letters().strip('# ') == '')
            page.select(*cells[0], 'across')
            ActionChains(driver).send_keys(word).perform()
            self.assertEqual(active(), last)
            driver.refresh()
            page = Page(driver, url)
            self.assertEqual(page.button('Skok na ďalšie slovo').get_attribute('aria-pressed'), 'false')
        finally:
            driver.quit()

    def test_why_names_each_step_to_the_end_and_a_wrong_letter_first(self):
        driver = browser()
        try:
            page = fresh_page(driver, self.pages['male_slovo'].as_uri())
            solution = read_solution(self.samples[0].parent / 'male_slovo.tpy')
            cols = len(solution[0])
            letter = lambda i: solution[i // cols][i % cols]
            page.button('Prečo?').click()
            named = page.cursor()
            wrong = 'Q' if letter(named) != 'Q' else 'X'
            ActionChains(driver).send_keys(wrong).perform()
            page.button('Prečo?').click()
            self.assertEqual(page.said(), 'V mriežke je chyba: najprv ju nájdite')
            page.cell(named // cols, named % cols).click()
            ActionChains(driver).send_keys(Keys.BACKSPACE).perform()
            # Each step the page names is an empty cell; typed, the next is named, and the
            # steps lead to the whole solution.
            cells = sum(ch is not None for row in solution for ch in row)
            for _ in range(cells + 1):
                before = page.letters()
                page.button('Prečo?').click()
                self.assertEqual(page.letters(), before, 'Prečo? writes nothing')
                if page.said() == 'Všetky políčka sú vyplnené.':
                    break
                self.assertRegex(page.said(), r'(iba|jediné slovo je|písmene) .+\.$')
                named = page.cursor()
                self.assertEqual(before[named], ' ')
                ActionChains(driver).send_keys(letter(named)).perform()
            self.assertEqual(page.said(), 'Všetky políčka sú vyplnené.')
            expected = ''.join(ch or '#' for row in solution for ch in row)
            self.assertEqual(page.letters(), expected)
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
