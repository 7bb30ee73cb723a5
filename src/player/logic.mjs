// The solving rules of a tichopis, with no page around them: the cursor and the writing
// direction, typing and erasing, the diacritic cycle, hints and checking.

export const ACROSS = 0;
export const DOWN = 1;

// Each group is a base letter and its accented forms; the diacritic cycle walks a group.
const VARIANT_TABLE = '.AÁÄ.B.CČ.DĎ.EËÉĚ.F.G.H.IÍ.J.K.LĹĽ.M.NŃŇ.OÖÓÔ.P.Q.RŔŘ.SŚŠ.TŤ.UÜÚŮ.V.W.X.YÝ.ZŹŽ.';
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
    x ^= x << 13; x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5; x >>>= 0;
    yield x & 0xffff;
  }
}

// The layout as the key is taken from: the grid rows joined by "/".
export function layoutKey(grid) {
  return hashText(grid.join('/'));
}

// Base64 of little-endian 16-bit units, each the solution letter's code unit XOR the stream.
export function unscramble(base64, count, seed) {
  const bytes = typeof atob === 'function'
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
    this.cursor = this.kinds.findIndex((k, i) => this.isLetter(i));
  }

  isLetter(i) { return this.kinds[i] === '.' || this.kinds[i] === '*'; }
  isSecret(i) { return this.kinds[i] === '*'; }

  letterAt(row, col) {
    if (row < 0 || row >= this.rows || col < 0 || col >= this.cols) return -1;
    const i = row * this.cols + col;
    return this.isLetter(i) ? i : -1;
  }

  step() { return this.direction === ACROSS ? [0, 1] : [1, 0]; }
  rowOf(i) { return Math.floor(i / this.cols); }
  colOf(i) { return i % this.cols; }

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
    if (i === this.cursor) this.toggleDirection();
    else this.cursor = i;
  }

  toggleDirection() { this.direction = this.direction === ACROSS ? DOWN : ACROSS; }

  // Arrows neither wrap nor jump over legend cells.
  arrow(dRow, dCol) {
    if (this.cursor < 0) return;
    const target = this.letterAt(this.rowOf(this.cursor) + dRow, this.colOf(this.cursor) + dCol);
    if (target >= 0) this.cursor = target;
  }

  home() { if (this.cursor >= 0) this.cursor = this.wordEnd(-1); }
  end() { if (this.cursor >= 0) this.cursor = this.wordEnd(1); }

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

  // Writes at the cursor and moves on within the word; a space erases.
  putLetter(ch) {
    if (this.cursor < 0) return;
    this.letters[this.cursor] = ch;
    const next = this.neighbour(this.cursor, 1);
    if (next >= 0) this.cursor = next;
  }

  // Backspace: the letter under the cursor, or when that cell is empty the one before it.
  eraseBackwards() {
    if (this.cursor < 0) return;
    if (this.letters[this.cursor] !== ' ') {
      this.letters[this.cursor] = ' ';
      return;
    }
    const before = this.neighbour(this.cursor, -1);
    if (before < 0) return;
    this.cursor = before;
    this.letters[before] = ' ';
  }

  cycleDiacritic() {
    if (this.cursor < 0 || this.letters[this.cursor] === ' ') return;
    this.letters[this.cursor] = nextVariant(this.letters[this.cursor]);
  }

  hintLetter() {
    if (this.cursor >= 0) this.putLetter(this.solution[this.cursor]);
  }

  hintWord() {
    for (const i of this.wordCells()) this.letters[i] = this.solution[i];
  }

  solve() {
    this.letters.forEach((_, i) => {
      if (this.isLetter(i)) this.letters[i] = this.solution[i];
    });
  }

  restart() {
    this.letters = this.letters.map((l, i) => (this.isLetter(i) ? ' ' : l));
    this.differencesShown = false;
  }

  // A letter is right when it is the solution's, accent and all; an empty cell is right only
  // where the solution is a space too.
  isRight(i) { return this.letters[i] === this.solution[i]; }

  // Shown in red: an entered letter that differs, while the differences are shown.
  isMarkedWrong(i) {
    return this.differencesShown && this.isLetter(i) && this.letters[i] !== ' ' && !this.isRight(i);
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
    return (secretRight ? 'Tajnička je OK.' : 'V tajničke sú chyby.') +
      (restRight ? ' Ostatné je OK.' : ' V ostatných písmenách sú chyby.');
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

// "H:MM:SS" for a number of seconds.
export function timeText(seconds) {
  const s = Math.max(0, Math.floor(seconds));
  const pad = (n) => String(n).padStart(2, '0');
  return `${Math.floor(s / 3600)}:${pad(Math.floor(s / 60) % 60)}:${pad(s % 60)}`;
}
