// "Prečo?" on the page: the steps it is given, replayed against the letters typed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { ACROSS, DOWN, Game, layoutKey, scramble } from '../../src/player/logic.mjs';
import { cellsInstrumental, whyMistake, whyStep } from '../../src/player/why.mjs';

// "*LAK" over "**S*": KL before LAK, S above AS and before the S below it, L and K above
// their letters.
function lak() {
  const grid = ['####', '#...', '##.#'];
  return new Game({
    rows: 3,
    cols: 4,
    grid,
    clues: [
      [1, '', 'L'],
      [2, '', 'S'],
      [3, '', 'K'],
      [4, 'KL', ''],
      [9, 'S', ''],
    ],
    solution: scramble('LAKS', layoutKey(grid)),
  });
}

const type = (game, letters) => {
  for (const [cell, letter] of Object.entries(letters)) game.letters[cell] = letter;
};

// The codes the program writes: a word as 2 * its first cell (+1 down), a cell as
// -(4 * cell + runs) - 1.
const AS = 6 * 2 + 1;
const LAK = 5 * 2;
const L = 5 * 2 + 1;
const K = 7 * 2 + 1;
const S = 10 * 2;
const crossedA = -(6 * 4 + 3) - 1;

test('the first step whose letters are not all typed, with what it took as given', () => {
  const game = lak();
  assert.deepEqual(whyStep(game, [AS, LAK]), {
    cursor: 6,
    direction: DOWN,
    text: 'Z legendy S sa hodí iba AS.',
  });
  type(game, { 6: 'A', 10: 'S' });
  assert.deepEqual(whyStep(game, [AS, LAK]), {
    cursor: 5,
    direction: ACROSS,
    text: 'KL pred troma políčkami a A z krížiaceho sa slova: jediné slovo je LAK.',
  });
});

test('a step whose given letters are missing is not named', () => {
  const game = lak();
  // LAK needs the A of AS; with only S typed AS is still the step.
  type(game, { 10: 'S' });
  assert.equal(whyStep(game, [AS, LAK]).cursor, 6);
  // LAK typed first: AS is still open, and its step needs nothing.
  type(game, { 5: 'L', 6: 'A', 7: 'K' });
  game.letters[10] = ' ';
  assert.equal(whyStep(game, [AS, LAK]).cursor, 10);
});

test('a cell both words agree on, after the one-letter legends', () => {
  const game = lak();
  const steps = [L, K, S, crossedA];
  assert.equal(whyStep(game, steps).text, 'Z legendy L sa hodí iba L.');
  type(game, { 5: 'L', 7: 'K', 10: 'S' });
  assert.deepEqual(whyStep(game, steps), {
    cursor: 6,
    direction: ACROSS,
    text:
      'S už napísanými písmenami sa slová pre legendu KL a pre legendu S ' +
      'môžu stretnúť tu iba v písmene A.',
  });
});

test('a wrong letter, a full grid and no steps each get their sentence', () => {
  const game = lak();
  type(game, { 6: 'E' });
  assert.deepEqual(whyStep(game, [AS, LAK]), {
    cursor: -1,
    direction: ACROSS,
    text: whyMistake,
  });
  type(game, { 5: 'L', 6: 'A', 7: 'K', 10: 'S' });
  assert.equal(whyStep(game, [AS, LAK]).text, 'Všetky políčka sú vyplnené.');
  game.letters[5] = ' ';
  for (const steps of [undefined, [], [AS]]) {
    assert.equal(
      whyStep(game, steps).text,
      'Z legiend a napísaných písmen sa ďalší krok odvodiť nedá.',
    );
  }
});

test('numerals after a preposition', () => {
  assert.equal(cellsInstrumental(1), 'jedným políčkom');
  assert.equal(cellsInstrumental(4), 'štyrmi políčkami');
  assert.equal(cellsInstrumental(27), '27 políčkami');
});

// The page inlines its modules into one script: a name declared at the top of two of them
// would stop the whole page.
test('the modules of the page declare each top-level name once', () => {
  const names = new Map();
  for (const file of ['logic.mjs', 'why.mjs', 'view.mjs']) {
    const text = readFileSync(new URL(`../../src/player/${file}`, import.meta.url), 'utf8');
    for (const [, name] of text.matchAll(
      /^(?:export )?(?:async )?(?:function\*?|const|let|var|class) (\w+)/gm,
    )) {
      assert.ok(!names.has(name), `${name} in ${file} and ${names.get(name)}`);
      names.set(name, file);
    }
  }
});
