// The page's solving rules under random play: random grids, random runs of keys and taps, and
// after every step the rules a player relies on still hold. Seeded, so that a failure names
// the seed and the steps that replay it; TICHOPISY_PROPERTY_SEED replays one seed alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ACROSS, DOWN, Game, layoutKey, nextVariant, scramble, unscramble,
} from '../../src/player/logic.mjs';

// mulberry32: small, fast and the same in every Node.
function randomOf(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    below: (n) => Math.floor(next() * n),
    chance: (p) => next() < p,
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}

const LETTERS = [...'AÁÄBCČDĎEÉĚFGHIÍJKLĹĽMNŇOÓÔÖPQRŔŘSŠTŤUÚŮÜVWXYÝZŽ'];
// Each letter's group in the diacritic cycle, as a player sees it: the letters it walks through.
const GROUPS = ['AÁÄ', 'EËÉĚ', 'IÍ', 'LĹĽ', 'NŃŇ', 'OÖÓÔ', 'RŔŘ', 'SŚŠ', 'TŤ', 'UÜÚŮ', 'YÝ',
  'ZŹŽ', 'CČ', 'DĎ'];
const groupOf = (ch) => GROUPS.find((g) => g.includes(ch)) ?? ch;

// A grid of up to 6 x 7: legend cells, letter cells and cells of the secret phrase, and a
// solution of random letters (a secret cell may also hold a space, as a phrase's gap does).
function randomGame(random) {
  const rows = 1 + random.below(6);
  const cols = 1 + random.below(7);
  const kinds = [];
  for (let i = 0; i < rows * cols; i++) {
    const roll = random.below(10);
    kinds.push(roll < 3 ? '#' : roll < 9 ? '.' : '*');
  }
  const grid = [];
  for (let r = 0; r < rows; r++) grid.push(kinds.slice(r * cols, (r + 1) * cols).join(''));
  const solution = kinds.filter((k) => k !== '#')
    .map((k) => (k === '*' && random.chance(0.2) ? ' ' : random.pick(LETTERS))).join('');
  return new Game({ rows, cols, grid, clues: [], solution: scramble(solution, layoutKey(grid)) });
}

// One step a player may take, with its name for the replay.
function randomStep(random, game) {
  const cells = game.rows * game.cols;
  const steps = [
    () => { const i = random.below(cells); return [`tap ${i}`, () => game.tap(i)]; },
    () => ['direction', () => game.toggleDirection()],
    () => {
      const [dr, dc] = random.pick([[0, 1], [0, -1], [1, 0], [-1, 0]]);
      return [`arrow ${dr},${dc}`, () => game.arrow(dr, dc)];
    },
    () => ['home', () => game.home()],
    () => ['end', () => game.end()],
    () => { const f = random.chance(0.5); return [`tab ${f}`, () => game.jumpToWord(f)]; },
    () => { const ch = random.pick(LETTERS); return [`type ${ch}`, () => game.putLetter(ch)]; },
    () => ['space', () => game.putLetter(' ')],
    () => ['backspace', () => game.eraseBackwards()],
    () => ['diacritic', () => game.cycleDiacritic()],
    () => ['hint letter', () => game.hintLetter()],
    () => ['hint word', () => game.hintWord()],
    () => ['solve', () => game.solve()],
    () => ['restart', () => game.restart()],
    () => ['keep and restore', () => assert.ok(game.restoreEntries(game.entries()))],
    () => {
      // Kept entries of another layout: a legend where a letter is, or a letter on a legend,
      // or a cell too many.
      const i = random.below(cells);
      const kept = [...game.entries()];
      kept[i] = kept[i] === '#' ? 'A' : '#';
      const text = random.chance(0.2) ? `${game.entries()}A` : kept.join('');
      return ['restore damaged', () => {
        const letters = [...game.letters];
        assert.equal(game.restoreEntries(text), false);
        assert.deepEqual(game.letters, letters);
      }];
    },
  ];
  // Typing comes most often, as in play.
  const weights = [2, 1, 3, 1, 1, 1, 6, 1, 2, 2, 1, 1, 0.2, 0.2, 1, 0.5];
  let roll = random.below(weights.reduce((a, b) => a + b, 0) * 10) / 10;
  for (let k = 0; k < steps.length; k++) {
    roll -= weights[k];
    if (roll < 0) return steps[k]();
  }
  return steps[0]();
}

function checkInvariants(game, before) {
  const cells = game.rows * game.cols;
  assert.equal(game.letters.length, cells);
  for (let i = 0; i < cells; i++) {
    if (!game.isLetter(i)) {
      assert.equal(game.letters[i], '', `legend cell ${i} holds a letter`);
    } else {
      assert.equal([...game.letters[i]].length, 1, `cell ${i} holds "${game.letters[i]}"`);
    }
  }
  const anyLetter = game.kinds.some((_, i) => game.isLetter(i));
  if (anyLetter) assert.ok(game.isLetter(game.cursor), `the cursor ${game.cursor} is off the letters`);
  else assert.equal(game.cursor, -1);
  assert.ok(game.direction === ACROSS || game.direction === DOWN);

  // The word at the cursor: the cursor's cell among them, each next to the one before in the
  // direction, and no letter cell just before or after it.
  const word = game.wordCells();
  if (game.cursor >= 0) {
    assert.ok(word.includes(game.cursor));
    const [dr, dc] = game.direction === ACROSS ? [0, 1] : [1, 0];
    for (let k = 1; k < word.length; k++) {
      assert.equal(word[k], game.letterAt(game.rowOf(word[k - 1]) + dr, game.colOf(word[k - 1]) + dc));
    }
    const first = word[0];
    const last = word[word.length - 1];
    assert.equal(game.letterAt(game.rowOf(first) - dr, game.colOf(first) - dc), -1);
    assert.equal(game.letterAt(game.rowOf(last) + dr, game.colOf(last) + dc), -1);
  } else {
    assert.deepEqual(word, []);
  }

  // The solved state is every letter right, and the report says so exactly then.
  const allRight = game.kinds.every((_, i) => !game.isLetter(i) || game.letters[i] === game.solution[i]);
  assert.equal(game.isSolved(), allRight);
  if (allRight) assert.equal(game.report(), 'Tajnička je OK. Ostatné je OK.');
  else assert.notEqual(game.report(), 'Tajnička je OK. Ostatné je OK.');

  // What is kept comes back the same in a new game of the same crossword.
  const entries = game.entries();
  assert.equal(entries.length, cells);
  assert.ok(before.restoreEntries(entries));
  assert.deepEqual(before.letters, game.letters);
}

function play(seed, steps) {
  const random = randomOf(seed);
  const game = randomGame(random);
  const twin = new Game({
    rows: game.rows, cols: game.cols, grid: gridOf(game), clues: [],
    solution: scramble(game.solution.join(''), layoutKey(gridOf(game))),
  });
  const done = [];
  try {
    checkInvariants(game, twin);
    for (let n = 0; n < steps; n++) {
      const [name, step] = randomStep(random, game);
      done.push(name);
      const letters = [...game.letters];
      const cursor = game.cursor;
      // Right after typing, the diacritic accents the letter just typed, which the cursor left.
      const justTyped = game.typed && game.typed.at === cursor && letters[game.typed.cell] !== ' '
        ? game.typed.cell : cursor;
      const changed = name === 'diacritic' ? justTyped : cursor;
      step();
      // Typing, erasing and the diacritic change one cell, the cursor's or the one just typed.
      if (/^(type|space|diacritic)/.test(name)) {
        game.letters.forEach((l, i) => { if (i !== changed) assert.equal(l, letters[i], `cell ${i}`); });
      }
      // Backspace empties one cell, the cursor's after it moved there if it did.
      if (name === 'backspace' && cursor >= 0) {
        assert.equal(game.letters[game.cursor], ' ');
        game.letters.forEach((l, i) => { if (i !== game.cursor) assert.equal(l, letters[i], `cell ${i}`); });
        assert.ok(game.cursor === cursor || game.cursor === game.neighbour(cursor, -1));
        if (letters[cursor] === ' ' && game.neighbour(cursor, -1) >= 0) assert.notEqual(game.cursor, cursor);
      }
      // Tab lands where a word of two letters or more begins, when there is one.
      if (name.startsWith('tab') && cursor >= 0) {
        const [dr, dc] = game.direction === ACROSS ? [0, 1] : [1, 0];
        const starts = game.kinds.map((_, i) => i).filter((i) => {
          const [r, c] = [game.rowOf(i), game.colOf(i)];
          return game.isLetter(i) && game.letterAt(r - dr, c - dc) < 0 && game.letterAt(r + dr, c + dc) >= 0;
        });
        if (starts.length > 0) assert.ok(starts.includes(game.cursor), `tab to ${game.cursor}`);
        else assert.equal(game.cursor, cursor);
      }
      if (name === 'diacritic' && changed >= 0 && letters[changed] !== ' ') {
        assert.equal(groupOf(game.letters[changed]), groupOf(letters[changed]));
      }
      checkInvariants(game, twin);
    }
  } catch (error) {
    error.message = `seed ${seed}, ${game.rows}x${game.cols} ${gridOf(game).join('/')}, ` +
      `after: ${done.slice(-12).join('; ')}\n${error.message}`;
    throw error;
  }
}

function gridOf(game) {
  const rows = [];
  for (let r = 0; r < game.rows; r++) rows.push(game.kinds.slice(r * game.cols, (r + 1) * game.cols).join(''));
  return rows;
}

const SEEDS = process.env.TICHOPISY_PROPERTY_SEED
  ? [Number(process.env.TICHOPISY_PROPERTY_SEED)]
  : Array.from({ length: 400 }, (_, k) => 1000 + k);

test('random play keeps the cursor on letters, the words whole and the kept entries true', () => {
  for (const seed of SEEDS) play(seed, 150);
});

test('the diacritic cycle of every letter comes back to it within its group', () => {
  for (const ch of [...LETTERS, 'Ë', 'Ĺ', 'Ń', 'Ŕ', 'Ś', 'Ź']) {
    let at = ch;
    const seen = [];
    for (let k = 0; k < 6 && (k === 0 || at !== ch); k++) {
      seen.push(at);
      at = nextVariant(at);
      assert.equal(groupOf(at), groupOf(ch), `${ch} went to ${at}`);
    }
    assert.equal(at, ch, `${ch}: ${seen.join(' ')}`);
  }
});

test('any text hidden with any key comes back whole', () => {
  const random = randomOf(7);
  for (let n = 0; n < 500; n++) {
    const text = Array.from({ length: random.below(40) }, () => random.pick([...LETTERS, ' '])).join('');
    const key = random.below(2 ** 32);
    assert.equal(unscramble(scramble(text, key), text.length, key), text);
  }
});
