#!/usr/bin/env python3
"""The web page of a collection in a real headless Chromium: the list, a puzzle opened in the
player, its progress shown back in the list and kept over a reload; no network at all."""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
LEGEND_MARKS = '*+-|'


def read_solution(path):
    """The solution rows of a crossword file: None for a legend cell, else its letter."""
    lines = pathlib.Path(path).read_bytes().decode('cp1250').split('\r\n')
    rows, cols = (int(n) for n in lines[0].split())
    return [[None if ch in LEGEND_MARKS else ch for ch in lines[1 + r][:cols]] for r in range(rows)]


def first_word_across(solution):
    """The first run of two or more letters across: its row, first column and letters."""
    for r, row in enumerate(solution):
        c = 0
        while c < len(row):
            if row[c] is None:
                c += 1
                continue
            start = c
            while c < len(row) and row[c] is not None:
                c += 1
            if c - start >= 2:
                return r, start, ''.join(row[start:c])
    raise AssertionError('no word across')


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = ARGS.chromium
    for flag in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-extensions',
                 '--disable-background-networking', '--disable-component-update',
                 '--window-size=1280,900'):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
    return webdriver.Chrome(service=Service(ARGS.chromedriver), options=options)


class CollectionPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix='zbierka-'))
        subprocess.run([ARGS.program, '--collection', '4', str(cls.folder), '--size', '7x7',
                        '--seed', '3', '--title', 'Skúška'], check=True, capture_output=True)
        cls.page = (cls.folder / 'zbierka.html').as_uri()
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def items(self):
        return self.driver.find_elements(By.CSS_SELECTOR, '#puzzles button')

    def open_list(self):
        self.driver.get(self.page)
        WebDriverWait(self.driver, 10).until(lambda d: len(self.items()) == 4)

    def test_progress_of_a_puzzle_shows_in_the_list_and_stays(self):
        self.open_list()
        self.assertEqual(self.items()[2].get_attribute('class'), 'empty')
        self.assertIn('Vyriešené 0 z 4', self.driver.find_element(By.ID, 'totals').text)

        self.items()[2].click()
        frame = WebDriverWait(self.driver, 10).until(
            lambda d: d.find_element(By.CSS_SELECTOR, '#frame iframe'))
        self.driver.switch_to.frame(frame)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.find_elements(By.CSS_SELECTOR, '#grid .row'))
        # The player shows the third puzzle: its grid is that of 03.tpy.
        solution = read_solution(self.folder / '03.tpy')
        cols = len(solution[0])
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, '#grid [role=gridcell]')),
                         len(solution) * cols)
        r, c, word = first_word_across(solution)
        self.driver.find_element(By.ID, f'c{r * cols + c}').click()
        if self.driver.find_element(By.ID, 'grid').get_attribute('data-direction') != 'across':
            self.driver.find_element(By.ID, f'c{r * cols + c}').click()
        ActionChains(self.driver).send_keys(word.lower()).perform()
        typed = ''.join(self.driver.find_element(By.ID, f'c{r * cols + c + i}').text
                        for i in range(len(word)))
        self.assertEqual(typed, word)
        self.driver.switch_to.default_content()

        self.driver.find_element(By.ID, 'back').click()
        WebDriverWait(self.driver, 10).until(lambda d: len(self.items()) == 4)
        states = [item.get_attribute('class') for item in self.items()]
        self.assertEqual(states, ['empty', 'empty', 'started', 'empty'])
        self.assertIn('rozlúštené 1', self.driver.find_element(By.ID, 'totals').text)

        # Chromium hands a page's storage writes on a little after they are made, so a page
        # opened at once may still read the state before them: open it again, a bounded number
        # of times, until the list shows what was kept.
        expected = ['empty', 'empty', 'started', 'empty']
        for _ in range(20):
            self.open_list()
            states = [item.get_attribute('class') for item in self.items()]
            if states == expected:
                break
        self.assertEqual(states, expected)

    def test_opens_with_no_request_beyond_the_file(self):
        self.open_list()
        requests = [entry for entry in self.driver.get_log('performance')
                    if '"Network.requestWillBeSent"' in entry['message']
                    and 'file://' not in entry['message'] and 'about:' not in entry['message']
                    and 'data:' not in entry['message']]
        self.assertEqual(requests, [])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--chromium', default='/usr/bin/chromium')
    parser.add_argument('--chromedriver', default='/usr/bin/chromedriver')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
