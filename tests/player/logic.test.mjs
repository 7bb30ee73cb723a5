// The page's solving rules, run by Node's own test runner.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  ACROSS,
  DOWN,
  Game,
  countText,
  layoutKey,
  letterOfKey,
  nextVariant,
  scramble,
  timeText,
  unscramble,
} from '../../src/player/logic.mjs';

// A game from rows drawn as text: '#' a legend, a letter the solution of a letter cell, a
// lower-case letter a cell of the secret phrase.
function gameOf(rows) {
  const grid = rows.map((row) =>
    [...row]
      .map((ch) => {
        if (ch === '#') return '#';
        return ch === ch.toLocaleUpperCase('sk') ? '.' : '*';
      })
      .join(''),
  );
  const letters = rows.join('').replaceAll('#', '').toLocaleUpperCase('sk');
  return new Game({
    rows: rows.length,
    cols: rows[0].length,
    grid,
    clues: [],
    solution: scramble(letters, layoutKey(grid)),
  });
}

// Row-major index of (row, col).
const at = (game, row, col) => row * game.cols + col;
const typed = (game, text) => [...text].forEach((ch) => game.putLetter(ch));
const lettersOf = (game, row) =>
  game.letters
    .slice(row * game.cols, (row + 1) * game.cols)
    .map((l) => l || '#')
    .join('');

const SMALL = ['#####', '#KOS#', '#ÁNO#', '#####'];

test('the diacritic cycle walks each group and leaves the rest alone', () => {
  const cases = [
    ['A', 'Á'],
    ['Á', 'Ä'],
    ['Ä', 'A'],
    ['E', 'Ë'],
    ['Ě', 'E'],
    ['L', 'Ĺ'],
    ['Ľ', 'L'],
    ['O', 'Ö'],
    ['Ô', 'O'],
    ['Z', 'Ź'],
    ['Ž', 'Z'],
    ['K', 'K'],
    ['a', 'a'],
    ['1', '1'],
    ['.', '.'],
    [' ', ' '],
  ];
  for (const [from, to] of cases) assert.equal(nextVariant(from), to, from);
});

test('keys give the upper-case letter, composed forms included, and nothing else', () => {
  const cases = [
    ['a', 'A'],
    ['Z', 'Z'],
    ['ľ', 'Ľ'],
    ['ô', 'Ô'],
    ['ä', 'Ä'],
    ['ř', 'Ř'],
    ['a\u0301', 'Á'],
    ['c\u030c', 'Č'],
    ['ë', null],
    ['1', null],
    [' ', null],
    ['Enter', null],
    ['Dead', null],
    ['', null],
    [undefined, null],
  ];
  for (const [key, letter] of cases) assert.equal(letterOfKey(key), letter, String(key));
});

test('the hidden solution comes back whole and shows none of its letters', () => {
  const letters = 'ŠKOLAČASĽADÔVOD';
  const key = layoutKey(['#....', '.....']);
  const hidden = scramble(letters, key);
  assert.equal(unscramble(hidden, letters.length, key), letters);
  assert.notEqual(unscramble(hidden, letters.length, key + 1), letters);
  assert.ok(!Buffer.from(hidden, 'base64').toString('latin1').includes('KOLA'));
});

test('with the next word off, typing fills the word and stays on its last cell; down moves down', () => {
  const game = gameOf(SMALL);
  game.nextWordWhenFilled = false;
  assert.equal(game.cursor, at(game, 1, 1));
  typed(game, 'KOS');
  assert.equal(lettersOf(game, 1), '#KOS#');
  assert.equal(game.cursor, at(game, 1, 3));
  game.putLetter('X');
  assert.equal(lettersOf(game, 1), '#KOX#');

  game.cursor = at(game, 1, 2);
  game.toggleDirection();
  typed(game, 'PRQ');
  assert.equal(game.direction, DOWN);
  assert.equal(lettersOf(game, 1), '#KPX#');
  assert.equal(lettersOf(game, 2), '#␣Q␣#'.replaceAll('␣', ' '));
  assert.equal(game.cursor, at(game, 2, 2));
});

test('a tap moves the cursor, a second tap turns the direction, a legend takes nothing', () => {
  const game = gameOf(SMALL);
  game.tap(at(game, 2, 3));
  assert.deepEqual([game.cursor, game.direction], [at(game, 2, 3), ACROSS]);
  game.tap(at(game, 2, 3));
  assert.deepEqual([game.cursor, game.direction], [at(game, 2, 3), DOWN]);
  game.tap(at(game, 0, 0));
  assert.deepEqual([game.cursor, game.direction], [at(game, 2, 3), DOWN]);
});

test('the current word runs between legends in the direction', () => {
  const game = gameOf(['#AB#C', '#DE#F']);
  game.cursor = at(game, 0, 2);
  assert.deepEqual(game.wordCells(), [at(game, 0, 1), at(game, 0, 2)]);
  game.toggleDirection();
  assert.deepEqual(game.wordCells(), [at(game, 0, 2), at(game, 1, 2)]);
  game.cursor = at(game, 0, 4);
  game.direction = ACROSS;
  assert.deepEqual(game.wordCells(), [at(game, 0, 4)]);
});

test('arrows stop at the edge and at legends', () => {
  const game = gameOf(SMALL);
  const moves = [
    [0, -1, at(game, 1, 1)],
    [-1, 0, at(game, 1, 1)],
    [0, 1, at(game, 1, 2)],
    [1, 0, at(game, 2, 2)],
    [1, 0, at(game, 2, 2)],
    [0, 1, at(game, 2, 3)],
    [0, 1, at(game, 2, 3)],
  ];
  for (const [dr, dc, where] of moves) {
    game.arrow(dr, dc);
    assert.equal(game.cursor, where, `${dr},${dc}`);
  }
  const edge = gameOf(['AB', 'CD']);
  edge.arrow(-1, 0);
  edge.arrow(0, -1);
  assert.equal(edge.cursor, 0);
});

test('Backspace erases the letter under the cursor, else the one before it', () => {
  const game = gameOf(SMALL);
  game.nextWordWhenFilled = false;
  typed(game, 'KOS');
  game.eraseBackwards();
  assert.deepEqual([lettersOf(game, 1), game.cursor], ['#KO #', at(game, 1, 3)]);
  game.eraseBackwards();
  assert.deepEqual([lettersOf(game, 1), game.cursor], ['#K  #', at(game, 1, 2)]);
  game.eraseBackwards();
  game.eraseBackwards();
  assert.deepEqual([lettersOf(game, 1), game.cursor], ['#   #', at(game, 1, 1)]);
});

test('Delete erases and moves on like typing a space', () => {
  const game = gameOf(SMALL);
  typed(game, 'KOS');
  game.cursor = at(game, 1, 1);
  game.putLetter(' ');
  assert.deepEqual([lettersOf(game, 1), game.cursor], ['# OS#', at(game, 1, 2)]);
});

test('Tab and Shift+Tab go round the word starts, Home and End to the word ends', () => {
  const game = gameOf(['#AB#C', '#D#EF', '#GHI#']);
  const starts = [at(game, 0, 1), at(game, 1, 3), at(game, 2, 1)];
  for (const expected of [...starts.slice(1), starts[0]]) {
    game.jumpToWord(true);
    assert.equal(game.cursor, expected);
  }
  game.cursor = at(game, 2, 3);
  game.jumpToWord(false);
  assert.equal(game.cursor, at(game, 1, 3));
  game.cursor = at(game, 2, 2);
  game.end();
  assert.equal(game.cursor, at(game, 2, 3));
  game.home();
  assert.equal(game.cursor, at(game, 2, 1));
  game.direction = DOWN;
  game.cursor = at(game, 0, 1);
  game.jumpToWord(true);
  assert.equal(game.cursor, at(game, 0, 4), 'a one-letter run starts no word');
});

test('the diacritic cycle works on the cursor letter and not on an empty cell', () => {
  const game = gameOf(SMALL);
  game.cycleDiacritic();
  assert.equal(game.letters[game.cursor], ' ');
  game.putLetter('A');
  game.cursor = at(game, 1, 1);
  for (const expected of ['Á', 'Ä', 'A']) {
    game.cycleDiacritic();
    assert.equal(game.letters[game.cursor], expected);
  }
});

test('hints fill the cursor letter or the whole word; solving fills everything', () => {
  const game = gameOf(SMALL);
  game.hintLetter();
  assert.deepEqual([lettersOf(game, 1), game.cursor], ['#K  #', at(game, 1, 2)]);
  game.direction = DOWN;
  game.hintWord();
  assert.deepEqual([lettersOf(game, 1), lettersOf(game, 2)], ['#KO #', '# N #']);
  assert.ok(!game.isSolved());
  game.solve();
  assert.ok(game.isSolved());
  game.restart();
  assert.equal(lettersOf(game, 1), '#   #');
});

test('the check report and the red marks treat an accent as a wrong letter', () => {
  const game = gameOf(['#ka', '#MÁ']);
  const cases = [
    ['KAMÁ', 'Tajnička je OK. Ostatné je OK.'],
    ['KAMA', 'Tajnička je OK. V ostatných písmenách sú chyby.'],
    ['K MÁ', 'V tajničke sú chyby. Ostatné je OK.'],
    ['    ', 'V tajničke sú chyby. V ostatných písmenách sú chyby.'],
  ];
  for (const [entries, report] of cases) {
    assert.ok(game.restoreEntries(`#${entries.slice(0, 2)}#${entries.slice(2)}`));
    assert.equal(game.report(), report, entries);
  }
  game.restoreEntries('#KA#MA');
  assert.ok(!game.isMarkedWrong(at(game, 1, 2)));
  game.differencesShown = true;
  assert.ok(game.isMarkedWrong(at(game, 1, 2)));
  assert.ok(!game.isMarkedWrong(at(game, 1, 1)));
  game.restoreEntries('#KA# A');
  assert.ok(!game.isMarkedWrong(at(game, 1, 1)), 'an empty cell shows no mark');
});

test('kept entries come back only onto the same layout', () => {
  const game = gameOf(SMALL);
  typed(game, 'KO');
  const kept = game.entries();
  const again = gameOf(SMALL);
  assert.ok(again.restoreEntries(kept));
  assert.equal(lettersOf(again, 1), '#KO #');
  for (const bad of [null, 42, kept.slice(1), 'K' + kept.slice(1)]) {
    assert.ok(!again.restoreEntries(bad), String(bad));
  }
});

test('a grid without letter cells has no cursor and ignores every key', () => {
  const game = gameOf(['##', '##']);
  assert.equal(game.cursor, -1);
  game.putLetter('A');
  game.arrow(0, 1);
  game.eraseBackwards();
  game.jumpToWord(true);
  game.hintWord();
  assert.equal(game.entries(), '####');
  assert.ok(game.isSolved());
});

test('times read as hours, minutes and seconds', () => {
  const cases = [
    [0, '0:00:00'],
    [59.9, '0:00:59'],
    [61, '0:01:01'],
    [3600 * 25 + 5, '25:00:05'],
  ];
  for (const [seconds, text] of cases) assert.equal(timeText(seconds), text);
});

// Two across words over two down words, and a one-letter word across at the bottom left.
const CROSS = ['#####', '#KOS#', '#ÁNO#', '#L#K#'];

test('the last empty cell of a word typed, the cursor goes to the next word with an empty cell', () => {
  const game = gameOf(CROSS);
  typed(game, 'KO');
  assert.equal(game.cursor, at(game, 1, 3), 'not the last cell yet: on within the word');
  typed(game, 'S');
  assert.deepEqual([game.cursor, game.direction], [at(game, 2, 1), ACROSS]);
  // A word already begun: its first empty cell, not its first cell.
  game.cursor = at(game, 2, 2);
  game.putLetter('N');
  game.cursor = at(game, 2, 1);
  game.putLetter('Á');
  assert.equal(game.cursor, at(game, 2, 2), 'on to the next cell, filled or not');
  game.cursor = at(game, 2, 3);
  // No across word is left open: the first open word down, round from the grid's start.
  game.putLetter('O');
  assert.deepEqual([game.cursor, game.direction], [at(game, 3, 1), DOWN]);
  // Writing over a letter is no filling, and a full grid leaves the cursor where it goes.
  game.putLetter('L');
  assert.deepEqual([game.cursor, game.direction], [at(game, 3, 3), DOWN]);
  game.putLetter('K');
  assert.ok(game.letters.every((l) => l !== ' '));
  assert.equal(game.cursor, at(game, 3, 3));
  game.cursor = at(game, 1, 1);
  game.putLetter('X');
  assert.equal(game.cursor, at(game, 2, 1), 'over a letter it moves on as before');
  assert.equal(game.nextEmptyWord(), false);
});

test('a tap on a legend selects its word across, then down, at the first empty cell', () => {
  const game = gameOf(['##AB', '#CDE', '#F##']);
  const legend = at(game, 0, 1);
  const corner = at(game, 1, 0);
  game.letters[at(game, 1, 1)] = 'C';
  game.cursor = at(game, 1, 3);
  assert.equal(game.tapLegend(legend), true);
  assert.deepEqual([game.cursor, game.direction], [at(game, 0, 2), ACROSS]);
  game.tapLegend(legend);
  assert.deepEqual([game.cursor, game.direction], [at(game, 2, 1), DOWN], 'C filled: its empty F');
  game.tapLegend(legend);
  assert.deepEqual([game.cursor, game.direction], [at(game, 0, 2), ACROSS], 'and round again');
  game.tapLegend(corner);
  assert.deepEqual(
    [game.cursor, game.direction],
    [at(game, 1, 2), ACROSS],
    'a legend with one word',
  );
  game.tapLegend(corner);
  assert.deepEqual([game.cursor, game.direction], [at(game, 1, 2), ACROSS]);
  assert.equal(game.tapLegend(at(game, 2, 3)), false, 'a legend with no word takes nothing');
});

test('the legend bar reads the legend before the word, its direction, length and letters', () => {
  const game = new Game({
    rows: 2,
    cols: 3,
    grid: ['#..', '#..'],
    clues: [
      [0, 'KV', ''],
      [3, 'MS', ''],
    ],
    solution: scramble('KVMS', layoutKey(['#..', '#..'])),
  });
  game.putLetter('K');
  assert.deepEqual(game.wordInfo(), { legend: 'KV', direction: ACROSS, length: 2, letters: 'K ' });
  game.toggleDirection();
  // A word down from the grid's top edge has no legend.
  assert.deepEqual(game.wordInfo(), { legend: '', direction: DOWN, length: 2, letters: '  ' });
});

test('a letter cell names its word, its place in it and what it holds, wrong letters too', () => {
  const grid = ['#...', '.#.#', '.*..'];
  const game = new Game({
    rows: 3,
    cols: 4,
    grid,
    clues: [
      [0, 'BC', 'DF'],
      [5, '* * *', ''],
    ],
    solution: scramble('ABCDEFGHI', layoutKey(grid)),
  });
  game.tap(at(game, 0, 2));
  game.letters[at(game, 0, 3)] = 'Q';
  game.letters[at(game, 2, 1)] = 'G';
  game.differencesShown = true;
  const cases = [
    [0, 2, 'riadok 1, stĺpec 3, vodorovne, legenda BC, 3 písmená, 2. písmeno, prázdne'],
    [0, 3, 'riadok 1, stĺpec 4, vodorovne, legenda BC, 3 písmená, 3. písmeno, Q, chybné'],
    // No word across here: the word down is the one to name.
    [1, 0, 'riadok 2, stĺpec 1, zvisle, legenda DF, 2 písmená, 1. písmeno, prázdne'],
    [2, 1, 'riadok 3, stĺpec 2, tajnička, vodorovne, bez legendy, 4 písmená, 2. písmeno, G'],
  ];
  for (const [r, c, name] of cases) assert.equal(game.cellName(at(game, r, c)), name);
  // The cursor's own word stays in the writing direction, one letter long as it may be; the
  // secret phrase's legend is said by its name, not as three asterisks.
  game.tap(at(game, 1, 2));
  assert.equal(
    game.cellName(at(game, 1, 2)),
    'riadok 2, stĺpec 3, vodorovne, legenda tajnička, 1 písmeno, 1. písmeno, prázdne',
  );
  game.toggleDirection();
  assert.match(game.cellName(at(game, 0, 2)), /zvisle, bez legendy, 3 písmená, 1\. písmeno/);
  assert.deepEqual(
    [1, 2, 4, 5, 22].map((n) => countText(n, 'písmeno', 'písmená', 'písmen')),
    ['1 písmeno', '2 písmená', '4 písmená', '5 písmen', '22 písmen'],
  );
});

test('checking a word marks its wrong letters only, until they are written over', () => {
  const game = gameOf(CROSS);
  game.nextWordWhenFilled = false;
  typed(game, 'KXS');
  game.cursor = at(game, 2, 1);
  typed(game, 'ANO');
  game.cursor = at(game, 1, 1);
  game.checkWord();
  assert.equal(game.wrongInWord(), 1);
  const wrong = game.letters.map((_, i) => game.isMarkedWrong(i));
  assert.deepEqual(
    wrong.map((w, i) => (w ? i : -1)).filter((i) => i >= 0),
    [at(game, 1, 2)],
  );
  game.cursor = at(game, 1, 2);
  game.putLetter('Y');
  assert.equal(game.isMarkedWrong(at(game, 1, 2)), false, 'a new letter is not checked yet');
});

test('undo takes back letters, hints and their cursor, a hundred steps and more', () => {
  const game = gameOf(Array.from({ length: 12 }, () => 'ABCDEFGHIJKL'));
  const empty = game.entries();
  const steps = [];
  for (let k = 0; k < 140; k++) {
    steps.push([game.entries(), game.cursor]);
    if (k % 7 === 3) game.undoable(() => game.hintWord());
    else if (k % 5 === 1) game.undoable(() => game.eraseBackwards());
    else game.undoable(() => game.putLetter('X'));
    if (game.entries() === steps[steps.length - 1][0]) steps.pop();
  }
  game.undoable(() => game.toggleDirection());
  while (steps.length) {
    const [entries, cursor] = steps.pop();
    assert.equal(game.undo(), true);
    assert.deepEqual([game.entries(), game.cursor], [entries, cursor]);
  }
  assert.equal(game.entries(), empty);
  assert.equal(game.undo(), false);
});

test('the diacritic goes on the letter just typed until the cursor is moved', () => {
  const game = gameOf(CROSS);
  game.nextWordWhenFilled = false;
  typed(game, 'KA');
  game.cycleDiacritic();
  game.cycleDiacritic();
  assert.equal(lettersOf(game, 1), '#KÄ #');
  typed(game, 'S');
  game.cycleDiacritic();
  assert.equal(lettersOf(game, 1), '#KÄŚ#', 'on the last cell the cursor stays on it');
  game.tap(at(game, 1, 2));
  game.cycleDiacritic();
  assert.equal(lettersOf(game, 1), '#KAŚ#', 'a tap moved the cursor: its own letter');
});
