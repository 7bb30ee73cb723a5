// The solving rules of a tichopis, with no page around them: the cursor and the writing
// direction, typing and erasing, the diacritic cycle, hints and checking.

export const ACROSS = 0;
export const DOWN = 1;
// The legend of a word of the secret phrase, which shows no consonants; read out by its name.
export const SECRET_LEGEND = '* * *';
export const spokenLegend = (text) => (text === SECRET_LEGEND ? 'tajnička' : text);
// Steps of undo kept; a 30×30 grid keeps them in well under a megabyte.
const undoSteps = 500;

// Each group is a base letter and its accented forms; the diacritic cycle walks a group.
const VARIANT_TABLE =
  '.AÁÄ.B.CČ.DĎ.EËÉĚ.F.G.H.IÍ.J.K.LĹĽ.M.NŃŇ.OÖÓÔ.P.Q.RŔŘ.SŚŠ.TŤ.UÜÚŮ.V.W.X.YÝ.ZŹŽ.';
// The letters a keyboard types directly; the other accented forms come by the cycle.
const TYPED_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ';

export function nextVariant(ch) {
  const at = VARIANT_TABLE.indexOf(ch);
  if (ch === '.' || at < 0) return ch;
  if (VARIANT_TABLE[at + 1] !== '.') return VARIANT_TABLE[at + 1];
  return VARIANT_TABLE[VARIANT_TABLE.lastIndexOf('.', at) + 1];
}

// The upper-case letter a key or composed text stands for, or null when it is no letter of
// the crossword's alphabet.
export function letterOfKey(text) {
  if (typeof text !== 'string') return null;
  const one = text.normalize('NFC');
  if ([...one].length !== 1) return null;
  const upper = one.toLocaleUpperCase('sk');
  return upper.length === 1 && TYPED_LETTERS.includes(upper) ? upper : null;
}

// FNV-1a over the UTF-16 code units of a text.
export function hashText(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash >>> 0;
}

// The key stream that hides the solution: xorshift32 seeded by the layout's hash.
function* keyStream(seed) {
  let x = seed >>> 0 || 0x9e3779b9;
  for (;;) {
    x ^= x << 13;
    x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5;
    x >>>= 0;
    yield x & 0xffff;
  }
}

// The layout as the key is taken from: the grid rows joined by "/".
export function layoutKey(grid) {
  return hashText(grid.join('/'));
}

// Base64 of little-endian 16-bit units, each the solution letter's code unit XOR the stream.
export function unscramble(base64, count, seed) {
  const bytes =
    typeof atob === 'function'
      ? Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))
      : Uint8Array.from(Buffer.from(base64, 'base64'));
  const stream = keyStream(seed);
  let text = '';
  for (let i = 0; i < count; i++) {
    const unit = bytes[2 * i] | (bytes[2 * i + 1] << 8);
    text += String.fromCharCode(unit ^ stream.next().value);
  }
  return text;
}

export function scramble(text, seed) {
  const stream = keyStream(seed);
  const bytes = new Uint8Array(text.length * 2);
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i) ^ stream.next().value;
    bytes[2 * i] = unit & 0xff;
    bytes[2 * i + 1] = unit >> 8;
  }
  return typeof btoa === 'function'
    ? btoa(String.fromCharCode(...bytes))
    : Buffer.from(bytes).toString('base64');
}

// One crossword being solved. Cells are numbered row by row; letters[i] is ' ' when empty.
export class Game {
  // data: { rows, cols, grid: rows of '#' legend, '.' letter, '*' secret letter,
  //         clues: [[index, across, down], ...], solution: scrambled }
  constructor(data) {
    this.rows = data.rows;
    this.cols = data.cols;
    const kinds = data.grid.join('');
    this.kinds = [...kinds];
    this.clues = new Map(data.clues.map(([i, across, down]) => [i, { across, down }]));
    const letterCells = this.kinds.filter((k) => k !== '#').length;
    const plain = unscramble(data.solution, letterCells, layoutKey(data.grid));
    this.solution = new Array(this.kinds.length).fill('');
    let n = 0;
    for (let i = 0; i < this.kinds.length; i++) {
      if (this.isLetter(i)) this.solution[i] = plain[n++];
    }
    this.letters = this.kinds.map((k) => (k === '#' ? '' : ' '));
    this.direction = ACROSS;
    this.differencesShown = false;
    // Cells whose word was checked on its own; a cell leaves when its letter changes.
    this.checked = new Set();
    this.nextWordWhenFilled = true;
    this.history = [];
    // The cell a letter was last typed into and where the cursor went on to from it.
    this.typed = null;
    this.cursor = this.kinds.findIndex((k, i) => this.isLetter(i));
  }

  isLetter(i) {
    return this.kinds[i] === '.' || this.kinds[i] === '*';
  }
  isSecret(i) {
    return this.kinds[i] === '*';
  }

  letterAt(row, col) {
    if (row < 0 || row >= this.rows || col < 0 || col >= this.cols) return -1;
    const i = row * this.cols + col;
    return this.isLetter(i) ? i : -1;
  }

  step() {
    return this.direction === ACROSS ? [0, 1] : [1, 0];
  }
  rowOf(i) {
    return Math.floor(i / this.cols);
  }
  colOf(i) {
    return i % this.cols;
  }

  // The cell before (sign -1) or after (sign 1) i in the direction, or -1 past the word.
  neighbour(i, sign) {
    const [dr, dc] = this.step();
    return this.letterAt(this.rowOf(i) + sign * dr, this.colOf(i) + sign * dc);
  }

  wordEnd(sign) {
    if (this.cursor < 0) return -1;
    let i = this.cursor;
    for (let next = this.neighbour(i, sign); next >= 0; next = this.neighbour(i, sign)) i = next;
    return i;
  }

  // The cells of the current word, the cursor's own included, first to last.
  wordCells() {
    if (this.cursor < 0) return [];
    const cells = [];
    for (let i = this.wordEnd(-1); i >= 0; i = this.neighbour(i, 1)) cells.push(i);
    return cells;
  }

  // A tap or click: on the cursor it turns the direction, on a letter cell it moves there.
  tap(i) {
    if (!this.isLetter(i)) return;
    this.typed = null;
    if (i === this.cursor) this.toggleDirection();
    else this.cursor = i;
  }

  toggleDirection() {
    this.direction = this.direction === ACROSS ? DOWN : ACROSS;
  }

  // Arrows neither wrap nor jump over legend cells.
  arrow(dRow, dCol) {
    if (this.cursor < 0) return;
    const target = this.letterAt(this.rowOf(this.cursor) + dRow, this.colOf(this.cursor) + dCol);
    if (target >= 0) this.cursor = target;
  }

  home() {
    if (this.cursor >= 0) this.cursor = this.wordEnd(-1);
  }
  end() {
    if (this.cursor >= 0) this.cursor = this.wordEnd(1);
  }

  // Whether a word of two letter cells at least begins at i in the direction.
  wordStartsAt(i) {
    return this.isLetter(i) && this.neighbour(i, -1) < 0 && this.neighbour(i, 1) >= 0;
  }

  // Tab and Shift+Tab: the next or the previous word start in reading order, round the end;
  // counted from the start of the current word, so that Shift+Tab inside a word goes to the
  // word before it.
  jumpToWord(forward) {
    if (this.cursor < 0) return;
    const count = this.rows * this.cols;
    const origin = this.wordEnd(-1);
    for (let k = 1; k <= count; k++) {
      const at = (origin + (forward ? k : count - k)) % count;
      if (this.wordStartsAt(at)) {
        this.cursor = at;
        return;
      }
    }
  }

  // Writes at the cursor and moves on within the word; a space erases. The word's last empty
  // cell typed, the cursor goes on to the next word that still has an empty cell.
  putLetter(ch) {
    if (this.cursor < 0) return;
    const cell = this.cursor;
    const filling = this.letters[cell] === ' ' && ch !== ' ';
    this.write(cell, ch);
    const wordFilled = !this.wordCells().some((i) => this.letters[i] === ' ');
    if (!(filling && this.nextWordWhenFilled && wordFilled && this.nextEmptyWord())) {
      const next = this.neighbour(this.cursor, 1);
      if (next >= 0) this.cursor = next;
    }
    this.typed = ch === ' ' ? null : { cell, at: this.cursor };
  }

  write(i, ch) {
    if (this.letters[i] !== ch) this.checked.delete(i);
    this.letters[i] = ch;
  }

  // The first cell of each word of two letters or more in the direction, in reading order.
  wordStarts(direction) {
    const starts = [];
    const [dr, dc] = direction === ACROSS ? [0, 1] : [1, 0];
    for (let i = 0; i < this.kinds.length; i++) {
      const r = this.rowOf(i);
      const c = this.colOf(i);
      if (
        this.isLetter(i) &&
        this.letterAt(r - dr, c - dc) < 0 &&
        this.letterAt(r + dr, c + dc) >= 0
      ) {
        starts.push(i);
      }
    }
    return starts;
  }

  cellsFrom(start, direction) {
    const [dr, dc] = direction === ACROSS ? [0, 1] : [1, 0];
    const cells = [];
    for (let i = start; i >= 0; i = this.letterAt(this.rowOf(i) + dr, this.colOf(i) + dc))
      cells.push(i);
    return cells;
  }

  // Puts the cursor on the first empty cell of a word (its first cell when it is full).
  selectWord(start, direction) {
    this.direction = direction;
    const cells = this.cellsFrom(start, direction);
    this.cursor = cells.find((i) => this.letters[i] === ' ') ?? start;
  }

  // The next word after the current one with an empty cell: on in the same direction round
  // the end, then the other direction from its beginning. False when every cell is filled.
  nextEmptyWord() {
    const origin = this.wordEnd(-1);
    const open = (start, direction) =>
      this.cellsFrom(start, direction).some((i) => this.letters[i] === ' ');
    const same = this.wordStarts(this.direction);
    const order = [...same.filter((i) => i > origin), ...same.filter((i) => i <= origin)];
    const found = order.find((start) => open(start, this.direction));
    if (found !== undefined) {
      this.selectWord(found, this.direction);
      return true;
    }
    const other = this.direction === ACROSS ? DOWN : ACROSS;
    const crossing = this.wordStarts(other).find((start) => open(start, other));
    if (crossing === undefined) return false;
    this.selectWord(crossing, other);
    return true;
  }

  // The words a legend cell leads: across to its right, down below it.
  legendWords(i) {
    const words = [];
    const right = this.letterAt(this.rowOf(i), this.colOf(i) + 1);
    const below = this.letterAt(this.rowOf(i) + 1, this.colOf(i));
    if (right >= 0) words.push([right, ACROSS]);
    if (below >= 0) words.push([below, DOWN]);
    return words;
  }

  // A tap on a legend selects its first word, and the next one when that is already selected.
  tapLegend(i) {
    const words = this.legendWords(i);
    if (!words.length) return false;
    const current = words.findIndex(
      ([start, d]) => d === this.direction && this.wordEnd(-1) === start,
    );
    const [start, direction] = words[(current + 1) % words.length];
    this.selectWord(start, direction);
    return true;
  }

  // The legend cell before the current word, or -1 for a word that begins at the grid's edge.
  legendOfWord() {
    const first = this.wordEnd(-1);
    if (first < 0) return -1;
    const [dr, dc] = this.step();
    const r = this.rowOf(first) - dr;
    const c = this.colOf(first) - dc;
    return r < 0 || c < 0 ? -1 : r * this.cols + c;
  }

  // What the legend bar shows: the word's legend, its direction and the letters so far.
  wordInfo() {
    const legend = this.legendOfWord();
    const clue = this.clues.get(legend);
    const cells = this.wordCells();
    return {
      legend: (clue && (this.direction === ACROSS ? clue.across : clue.down)) || '',
      direction: this.direction,
      length: cells.length,
      letters: cells.map((i) => this.letters[i]).join(''),
    };
  }

  // The word through any letter cell in a direction, first to last, and its legend ('' for a
  // word that begins at the grid's edge); what a screen reader hears for a cell off the cursor.
  wordThrough(i, direction) {
    const [dr, dc] = direction === ACROSS ? [0, 1] : [1, 0];
    let first = i;
    for (
      let before = this.letterAt(this.rowOf(i) - dr, this.colOf(i) - dc);
      before >= 0;
      before = this.letterAt(this.rowOf(before) - dr, this.colOf(before) - dc)
    )
      first = before;
    const r = this.rowOf(first) - dr;
    const c = this.colOf(first) - dc;
    const clue = r < 0 || c < 0 ? undefined : this.clues.get(r * this.cols + c);
    return {
      cells: this.cellsFrom(first, direction),
      legend: (clue && (direction === ACROSS ? clue.across : clue.down)) || '',
    };
  }

  // What a screen reader says of a letter cell: where it is, the word it belongs to and what
  // it holds. The cursor's word runs in the writing direction; any other cell names its word in
  // that direction too unless it has none there, so that moving along a word says the same
  // legend and only the position changes.
  cellName(i) {
    let direction = this.direction;
    let word = this.wordThrough(i, direction);
    if (word.cells.length < 2 && i !== this.cursor) {
      const other = direction === ACROSS ? DOWN : ACROSS;
      const crossing = this.wordThrough(i, other);
      if (crossing.cells.length > 1) {
        direction = other;
        word = crossing;
      }
    }
    const parts = [`riadok ${this.rowOf(i) + 1}, stĺpec ${this.colOf(i) + 1}`];
    if (this.isSecret(i)) parts.push('tajnička');
    parts.push(
      direction === ACROSS ? 'vodorovne' : 'zvisle',
      word.legend ? `legenda ${spokenLegend(word.legend)}` : 'bez legendy',
      countText(word.cells.length, 'písmeno', 'písmená', 'písmen'),
      `${word.cells.indexOf(i) + 1}. písmeno`,
      this.letters[i] === ' ' ? 'prázdne' : this.letters[i],
    );
    if (this.isMarkedWrong(i)) parts.push('chybné');
    return parts.join(', ');
  }

  // Backspace: the letter under the cursor, or when that cell is empty the one before it.
  eraseBackwards() {
    if (this.cursor < 0) return;
    if (this.letters[this.cursor] !== ' ') {
      this.write(this.cursor, ' ');
      return;
    }
    const before = this.neighbour(this.cursor, -1);
    if (before < 0) return;
    this.cursor = before;
    this.write(before, ' ');
  }

  // The accent goes on the letter just typed, which the cursor has already left, as long as
  // the cursor has not been moved since; otherwise on the letter under the cursor.
  cycleDiacritic() {
    if (this.cursor < 0) return;
    const justTyped = this.typed && this.typed.at === this.cursor ? this.typed.cell : -1;
    const cell = justTyped >= 0 && this.letters[justTyped] !== ' ' ? justTyped : this.cursor;
    if (this.letters[cell] === ' ') return;
    this.write(cell, nextVariant(this.letters[cell]));
  }

  hintLetter() {
    if (this.cursor >= 0) this.putLetter(this.solution[this.cursor]);
  }

  hintWord() {
    for (const i of this.wordCells()) this.write(i, this.solution[i]);
  }

  // Marks the current word's wrong letters until they are written over.
  checkWord() {
    for (const i of this.wordCells()) this.checked.add(i);
  }

  // How many of the current word's letters are wrong.
  wrongInWord() {
    return this.wordCells().filter((i) => this.letters[i] !== ' ' && !this.isRight(i)).length;
  }

  solve() {
    this.letters.forEach((_, i) => {
      if (this.isLetter(i)) this.write(i, this.solution[i]);
    });
  }

  restart() {
    this.letters = this.letters.map((l, i) => (this.isLetter(i) ? ' ' : l));
    this.differencesShown = false;
    this.checked.clear();
    this.history = [];
  }

  // Runs a change of the letters as one step that undo takes back, cursor and all; a change
  // that leaves every letter as it was is no step.
  undoable(change) {
    const before = { letters: [...this.letters], cursor: this.cursor, direction: this.direction };
    change();
    if (this.letters.every((l, i) => l === before.letters[i])) return;
    this.history.push(before);
    if (this.history.length > undoSteps) this.history.shift();
  }

  undo() {
    const step = this.history.pop();
    if (!step) return false;
    step.letters.forEach((l, i) => {
      if (l !== this.letters[i]) this.write(i, l);
    });
    this.cursor = step.cursor;
    this.direction = step.direction;
    return true;
  }

  // A letter is right when it is the solution's, accent and all; an empty cell is right only
  // where the solution is a space too.
  isRight(i) {
    return this.letters[i] === this.solution[i];
  }

  // Shown in red: an entered letter that differs, while the differences are shown.
  isMarkedWrong(i) {
    return (
      (this.differencesShown || this.checked.has(i)) &&
      this.isLetter(i) &&
      this.letters[i] !== ' ' &&
      !this.isRight(i)
    );
  }

  isSolved() {
    return this.kinds.every((_, i) => !this.isLetter(i) || this.isRight(i));
  }

  // The check report: one sentence on the secret phrase, one on the other letters.
  report() {
    let secretRight = true;
    let restRight = true;
    this.kinds.forEach((_, i) => {
      if (!this.isLetter(i) || this.isRight(i)) return;
      if (this.isSecret(i)) secretRight = false;
      else restRight = false;
    });
    return (
      (secretRight ? 'Tajnička je OK.' : 'V tajničke sú chyby.') +
      (restRight ? ' Ostatné je OK.' : ' V ostatných písmenách sú chyby.')
    );
  }

  // The entries as one text, one character per cell ('#' on legends), for keeping.
  entries() {
    return this.letters.map((l, i) => (this.isLetter(i) ? l : '#')).join('');
  }

  restoreEntries(text) {
    if (typeof text !== 'string' || text.length !== this.kinds.length) return false;
    for (let i = 0; i < text.length; i++) {
      if ((text[i] === '#') === this.isLetter(i)) return false;
    }
    this.letters = [...text].map((ch) => (ch === '#' ? '' : ch));
    return true;
  }
}

// A count with its noun in Slovak grammar: one, two to four, five and more.
export function countText(count, one, few, many) {
  return `${count} ${count === 1 ? one : count >= 2 && count <= 4 ? few : many}`;
}

// "H:MM:SS" for a number of seconds.
export function timeText(seconds) {
  const s = Math.max(0, Math.floor(seconds));
  const pad = (n) => String(n).padStart(2, '0');
  return `${Math.floor(s / 3600)}:${pad(Math.floor(s / 60) % 60)}:${pad(s % 60)}`;
}
