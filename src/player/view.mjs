// The page around a Game: the grid in the document, keys, taps, the on-screen keyboard, the
// aids, the stopwatch and the progress kept in the browser.
import {
  ACROSS,
  Game,
  SECRET_LEGEND,
  countText,
  hashText,
  letterOfKey,
  spokenLegend,
  timeText,
} from './logic.mjs';
import { whyStep } from './why.mjs';

const $ = (id) => document.getElementById(id);

// The media query of the touch layout, as in the style sheet.
const touchLayout = '(pointer: coarse), (max-width: 700px)';
// Cell height to width, and the narrowest cell a fingertip hits (its height then 38 px).
const cellRatio = 0.86;
const fingerCell = 44;
// What the whole-grid view, being read-only, does not do.
const writingActs = new Set([
  'letter',
  'word',
  'diacritic',
  'backspace',
  'checkword',
  'next',
  'undo',
]);

// The scroll position along one axis that shows the word [from, to] when it fits the view of
// the size, else as much of it as fits around the cursor's [at, end].
function scrollTo(now, size, [from, to], [at, end]) {
  let position = now;
  if (to - from <= size) {
    if (from < position) position = from;
    if (to > position + size) position = to - size;
    return position;
  }
  if (at < position) position = Math.max(from, end - size);
  if (end > position + size) position = Math.min(at, to - size);
  return position;
}

// What "Over slovo" found, in the number's grammar.
function wrongText(count) {
  if (count === 0) return 'V slove nie je chyba.';
  if (count === 1) return 'V slove je 1 chybné písmeno.';
  if (count < 5) return `V slove sú ${count} chybné písmená.`;
  return `V slove je ${count} chybných písmen.`;
}

// The current word as the status line says it when the direction turns.
function wordText(info) {
  const way = info.direction === ACROSS ? 'Vodorovne' : 'Zvisle';
  const legend = info.legend ? `legenda ${spokenLegend(info.legend)}` : 'bez legendy';
  return `${way}, ${legend}, ${countText(info.length, 'písmeno', 'písmená', 'písmen')}.`;
}

// A live region speaks only when its text changes: the same message again, as a second
// "Over slovo" gives, is emptied first and written a frame later.
// A message written meanwhile wins over the one still waiting.
const latest = new WeakMap();
function speak(region, text) {
  const again = text !== '' && region.textContent === text;
  const token = {};
  latest.set(region, token);
  region.textContent = again ? '' : text;
  if (!again) return;
  requestAnimationFrame(() => {
    if (latest.get(region) === token) region.textContent = text;
  });
}

// Where progress lives; a private window, a sandboxed frame or a full disk may refuse it.
class Keeper {
  constructor(key) {
    this.key = key;
  }
  load() {
    try {
      return JSON.parse(localStorage.getItem(this.key) || 'null');
    } catch {
      return null;
    }
  }
  save(value) {
    try {
      localStorage.setItem(this.key, JSON.stringify(value));
    } catch {
      /* kept for this visit only */
    }
  }
  clear() {
    try {
      localStorage.removeItem(this.key);
    } catch {
      /* nothing was kept */
    }
  }
}

// Counts only while the page is seen and the puzzle not yet solved.
class Stopwatch {
  constructor(onTick) {
    this.elapsed = 0;
    this.since = null;
    this.onTick = onTick;
    this.timer = null;
  }
  ms() {
    return this.elapsed + (this.since === null ? 0 : performance.now() - this.since);
  }
  run(on) {
    if (on && this.since === null) {
      this.since = performance.now();
      this.timer = setInterval(this.onTick, 1000);
    } else if (!on && this.since !== null) {
      this.elapsed = this.ms();
      this.since = null;
      clearInterval(this.timer);
    }
  }
  set(ms) {
    this.elapsed = ms;
    if (this.since !== null) this.since = performance.now();
  }
}

class Page {
  constructor(dataText) {
    const data = JSON.parse(dataText);
    this.game = new Game(data);
    this.why = data.why;
    this.keeper = new Keeper(`tichopisy:${hashText(dataText).toString(16)}`);
    this.solved = false;
    this.revealed = false;
    this.hinted = false;
    this.overview = false;
    this.clock = new Stopwatch(() => this.tick());
    this.shown = [];
    // Sized while the grid is still empty, so that measuring lays out the heading alone.
    this.fit();
    this.build();
    this.restore();
    this.render();
    this.tick();
    this.runClock();
    this.wire();
  }

  build() {
    const { game } = this;
    const grid = $('grid');
    grid.style.setProperty('--cols', game.cols);
    grid.style.setProperty('--rows', game.rows);
    const fragment = document.createDocumentFragment();
    this.cells = [];
    for (let r = 0; r < game.rows; r++) {
      const row = document.createElement('div');
      row.className = 'row';
      row.setAttribute('role', 'row');
      for (let c = 0; c < game.cols; c++) {
        const i = r * game.cols + c;
        const cell = document.createElement('div');
        cell.id = `c${i}`;
        cell.setAttribute('role', 'gridcell');
        cell.dataset.i = i;
        if (!game.isLetter(i)) this.buildLegend(cell, i, r, c);
        row.append(cell);
        this.cells.push(cell);
      }
      fragment.append(row);
    }
    grid.append(fragment);
    this.shown = this.cells.map(() => ({ cls: null, text: null, label: null }));
  }

  // The cell's name is its own text, the words between the legends hidden from the eye: a
  // name given apart from the text would not hold the two visible lines as they stand.
  buildLegend(cell, i, r, c) {
    const clue = this.game.clues.get(i) || { across: '', down: '' };
    const spoken = (text) => {
      const span = document.createElement('span');
      span.className = 'spoken';
      span.textContent = text;
      cell.append(span);
    };
    const ways = [
      [clue.across, 'vodorovne'],
      [clue.down, 'zvisle'],
    ].filter(([line]) => line);
    spoken(`riadok ${r + 1}, stĺpec ${c + 1}, legenda${ways.length ? ':' : ''}`);
    for (const [k, [line, way]] of ways.entries()) {
      const secret = line === SECRET_LEGEND;
      spoken(`${k ? ',' : ''} ${way}${secret ? ' tajnička' : ''}`);
      const span = document.createElement('span');
      span.textContent = line;
      // Three asterisks read one by one would say nothing of the secret phrase.
      if (secret) span.setAttribute('aria-hidden', 'true');
      if (line.length > 5) span.className = 'long';
      cell.append(span);
    }
    cell.setAttribute('aria-readonly', 'true');
    cell.className = `legend${ways.length === 2 ? ' both' : ''}`;
  }

  // With a mouse the whole grid fits the window, down to cells still easy to hit. On a touch
  // screen cells stay as large as a fingertip and the board pans instead; "Celá mriežka" shows
  // the whole grid at once, too small to type into.
  fit() {
    const { game } = this;
    const board = $('board');
    const grid = $('grid');
    // The board's room less its padding and the grid's outer lines.
    const wide = Math.max(120, board.clientWidth - 12);
    const byWidth = Math.floor(wide / Math.max(1, game.cols));
    const touch = window.matchMedia(touchLayout).matches;
    this.touch = touch;
    let width;
    if (touch) {
      const tall = Math.max(60, board.clientHeight - 12);
      const byHeight = Math.floor(tall / Math.max(1, game.rows) / cellRatio);
      const whole = Math.min(byWidth, byHeight);
      width = this.overview
        ? Math.max(6, Math.min(fingerCell, whole))
        : Math.max(fingerCell, Math.min(56, whole));
    } else {
      const top = board.getBoundingClientRect().top + window.scrollY;
      const tall = window.innerHeight - top - 12;
      const byHeight = Math.floor(tall / Math.max(1, game.rows) / cellRatio);
      width = Math.min(Math.max(12, Math.min(48, byWidth)), Math.max(32, byHeight));
    }
    this.cellWidth = width;
    this.cellHeight = Math.round(width * cellRatio);
    grid.style.setProperty('--scw', `${width}px`);
    grid.style.setProperty('--sch', `${this.cellHeight}px`);
    grid.classList.toggle('overview', this.overview);
    this.room = null;
    this.follow();
  }

  // Pans the board so that the cursor and as much of its word as fits are in view.
  follow() {
    const { game } = this;
    if (game.cursor < 0 || this.overview) return;
    if (!this.touch) {
      // With a mouse the window scrolls, not the board alone.
      this.cells?.[game.cursor]?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      return;
    }
    const board = $('board');
    if (!this.room) {
      // Read once a layout: reading them after each change would lay the page out again.
      const grid = $('grid');
      this.room = {
        left: grid.offsetLeft,
        top: grid.offsetTop,
        width: board.clientWidth,
        height: board.clientHeight,
      };
      this.scrolled = [board.scrollLeft, board.scrollTop];
    }
    const { room } = this;
    const cells = game.wordCells();
    const first = cells[0];
    const last = cells[cells.length - 1];
    const span = (start, end, size, offset) => [
      offset + 1 + start * size,
      offset + (end + 1) * size,
    ];
    const across = (a, b) => span(game.colOf(a), game.colOf(b), this.cellWidth, room.left);
    const down = (a, b) => span(game.rowOf(a), game.rowOf(b), this.cellHeight, room.top);
    const [nowX, nowY] = this.scrolled;
    const x = scrollTo(nowX, room.width, across(first, last), across(game.cursor, game.cursor));
    const y = scrollTo(nowY, room.height, down(first, last), down(game.cursor, game.cursor));
    if (x === nowX && y === nowY) return;
    board.scrollTo(x, y);
    this.scrolled = [board.scrollLeft, board.scrollTop];
  }

  render() {
    const { game } = this;
    const word = new Set(game.wordCells());
    for (let i = 0; i < this.cells.length; i++) {
      if (!game.isLetter(i)) continue;
      let cls = 'letter';
      if (word.has(i)) cls += ' word';
      if (game.isSecret(i)) cls += ' secret';
      if (i === game.cursor) cls += ' cursor';
      if (game.isMarkedWrong(i)) cls += ' wrong';
      const text = game.letters[i] === ' ' ? '' : game.letters[i];
      const seen = this.shown[i];
      const cell = this.cells[i];
      if (seen.cls !== cls) {
        cell.className = cls;
        seen.cls = cls;
      }
      if (seen.text !== text) {
        cell.textContent = text;
        seen.text = text;
      }
      // The name follows the direction and the marks too, not the letter alone.
      const label = game.cellName(i);
      if (seen.label !== label) {
        cell.setAttribute('aria-label', label);
        seen.label = label;
      }
      const invalid = game.isMarkedWrong(i);
      if (seen.invalid !== invalid) {
        if (invalid) cell.setAttribute('aria-invalid', 'true');
        else cell.removeAttribute('aria-invalid');
        seen.invalid = invalid;
      }
      const selected = i === game.cursor ? 'true' : 'false';
      if (seen.selected !== selected) {
        cell.setAttribute('aria-selected', selected);
        seen.selected = selected;
      }
    }
    const grid = $('grid');
    if (game.cursor >= 0) grid.setAttribute('aria-activedescendant', `c${game.cursor}`);
    grid.dataset.direction = game.direction === ACROSS ? 'across' : 'down';
    this.showWord();
    this.toolState();
    this.follow();
  }

  // The legend bar: the current word's legend large, its direction and length, its letters.
  showWord() {
    const info = this.game.wordInfo();
    const way = `${info.direction === ACROSS ? '→' : '↓'} ${info.length}`;
    const letters = [...info.letters].map((l) => (l === ' ' ? '·' : l)).join('');
    for (const [id, text] of [
      ['clue-text', info.legend || '–'],
      ['clue-way', way],
      ['clue-letters', letters],
    ]) {
      const element = $(id);
      if (element.textContent !== text) element.textContent = text;
    }
  }

  toolState() {
    document
      .querySelector('[data-do="check"]')
      .setAttribute('aria-pressed', String(this.game.differencesShown));
    document
      .querySelector('[data-do="overview"]')
      .setAttribute('aria-pressed', String(this.overview));
    document
      .querySelector('[data-do="autonext"]')
      .setAttribute('aria-pressed', String(this.game.nextWordWhenFilled));
    $('grid').setAttribute('aria-readonly', String(this.overview));
  }

  say(text) {
    speak($('status'), text);
  }

  // For the ear alone: a turn of the direction moves no cell, so nothing else would speak,
  // and a status line growing by a line at each turn would shift the board under the finger.
  tell(text) {
    speak($('spoken'), text);
  }

  // Every change ends here: the grid, the stopwatch, the solved message and the kept state.
  changed() {
    this.render();
    const solved = this.game.isSolved();
    if (solved && !this.solved) {
      this.solved = true;
      this.runClock();
      this.tick();
      this.say(this.solvedText());
    } else if (!solved && this.solved) {
      this.solved = false;
      this.runClock();
    }
    this.saveSoon();
  }

  // Writing the storage takes longer than the change itself; it waits until the frame that
  // shows the change is painted. Leaving the page saves at once.
  saveSoon() {
    if (this.savePending) return;
    this.savePending = true;
    requestAnimationFrame(() =>
      setTimeout(() => {
        this.savePending = false;
        this.save();
      }),
    );
  }

  // How the puzzle came to be solved: alone, with the aids, or by showing the solution.
  solvedText() {
    const time = timeText(this.clock.ms() / 1000);
    if (this.revealed) return `Riešenie bolo ukázané. Čas: ${time}`;
    if (this.hinted) return `Vyriešené s nápovedou. Čas: ${time}`;
    return `Vyriešené správne! Čas: ${time}`;
  }

  save() {
    const { game } = this;
    this.keeper.save({
      entries: game.entries(),
      time: Math.round(this.clock.ms()),
      solved: this.solved,
      revealed: this.revealed,
      hinted: this.hinted,
      cursor: game.cursor,
      direction: game.direction,
      differences: game.differencesShown,
      nextWord: game.nextWordWhenFilled,
    });
  }

  restore() {
    const kept = this.keeper.load();
    if (!kept || !this.game.restoreEntries(kept.entries)) return;
    const { game } = this;
    if (Number.isInteger(kept.cursor) && game.isLetter(kept.cursor)) game.cursor = kept.cursor;
    if (kept.direction === 0 || kept.direction === 1) game.direction = kept.direction;
    game.differencesShown = kept.differences === true;
    game.nextWordWhenFilled = kept.nextWord !== false;
    this.clock.set(Number.isFinite(kept.time) ? Math.max(0, kept.time) : 0);
    this.revealed = kept.revealed === true;
    this.hinted = kept.hinted === true;
    this.solved = game.isSolved();
    if (this.solved) this.say(this.solvedText());
    else if (game.letters.some((l) => l && l !== ' '))
      this.say('Pokračujete tam, kde ste prestali.');
  }

  runClock() {
    this.clock.run(!this.solved && !document.hidden);
    // For those who watch the page: whether the time still runs, not only what it reads.
    $('clock').dataset.running = String(this.clock.since !== null);
  }

  tick() {
    const text = timeText(this.clock.ms() / 1000);
    const clock = $('clock');
    if (clock.textContent !== text) clock.textContent = text;
    if (this.clock.since !== null && Math.floor(this.clock.ms() / 1000) % 5 === 0) this.save();
  }

  ask(text, then) {
    const dialog = $('ask');
    if (typeof dialog.showModal !== 'function') {
      if (window.confirm(text)) then();
      return;
    }
    $('ask-text').textContent = text;
    dialog.returnValue = '';
    dialog.onclose = () => {
      if (dialog.returnValue === 'yes') then();
      $('grid').focus();
    };
    dialog.showModal();
  }

  act(what) {
    const { game } = this;
    if (this.overview && writingActs.has(what)) return;
    switch (what) {
      case 'letter':
        this.hinted = true;
        if (game.cursor >= 0) this.say(`Nápoveda: písmeno ${game.solution[game.cursor]}.`);
        game.undoable(() => game.hintLetter());
        break;
      case 'word':
        this.hinted = true;
        game.undoable(() => game.hintWord());
        this.say(`Nápoveda: slovo ${game.wordInfo().letters}.`);
        break;
      case 'why': {
        const step = whyStep(game, this.why);
        if (step.cursor >= 0) {
          game.cursor = step.cursor;
          game.direction = step.direction;
        }
        this.say(step.text);
        break;
      }
      case 'diacritic':
        game.undoable(() => game.cycleDiacritic());
        break;
      case 'backspace':
        game.undoable(() => game.eraseBackwards());
        break;
      case 'direction':
        game.toggleDirection();
        this.tell(wordText(game.wordInfo()));
        break;
      case 'next':
        game.nextEmptyWord();
        break;
      case 'undo':
        this.say(game.undo() ? 'Posledný krok je vrátený.' : 'Nie je čo vrátiť.');
        break;
      case 'checkword': {
        game.checkWord();
        this.say(wrongText(game.wrongInWord()));
        break;
      }
      case 'check':
        game.differencesShown = !game.differencesShown;
        // The report spoke of the marks; with the marks gone it would mislead.
        this.say(
          game.differencesShown
            ? `${game.report()} Čas: ${timeText(this.clock.ms() / 1000)}`
            : 'Chyby už nie sú označené.',
        );
        break;
      case 'overview':
        this.overview = !this.overview;
        this.fit();
        this.say(this.overview ? 'Celá mriežka, len na pozeranie.' : '');
        break;
      case 'autonext':
        game.nextWordWhenFilled = !game.nextWordWhenFilled;
        this.say(
          game.nextWordWhenFilled
            ? 'Po doplnení slova prejde kurzor na ďalšie slovo.'
            : 'Po doplnení slova ostane kurzor v slove.',
        );
        break;
      case 'solve':
        this.ask('Naozaj ukázať celé riešenie?', () => {
          this.revealed = true;
          game.undoable(() => game.solve());
          this.changed();
        });
        return;
      case 'restart':
        this.ask('Začať odznova? Vpísané písmená a čas sa zmažú.', () => {
          game.restart();
          this.solved = false;
          this.revealed = false;
          this.hinted = false;
          this.clock.set(0);
          this.keeper.clear();
          this.say('Začínate odznova.');
          this.render();
          this.tick();
          this.runClock();
        });
        return;
      default:
        return;
    }
    this.changed();
  }

  // In the whole-grid view a tap only chooses where to go on solving.
  tap(i) {
    const { game } = this;
    if (this.overview) {
      this.overview = false;
      this.say('');
      if (game.isLetter(i)) game.cursor = i;
      else game.tapLegend(i);
      this.fit();
    } else if (game.isLetter(i)) game.tap(i);
    else if (!game.tapLegend(i)) return;
    this.changed();
  }

  // Keys as the program takes them; anything with Ctrl or a system key stays the browser's.
  key(event) {
    if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 'z') {
      event.preventDefault();
      this.act('undo');
      return;
    }
    if ((event.ctrlKey && !event.altKey) || event.metaKey) return;
    const { game } = this;
    if (this.overview) return;
    if (event.key === 'Escape') {
      // Tab moves between words here, so Escape is the way out of the grid to the aids.
      document.querySelector('.tools button').focus();
      event.preventDefault();
      return;
    }
    switch (event.key) {
      case 'ArrowLeft':
        game.arrow(0, -1);
        break;
      case 'ArrowRight':
        game.arrow(0, 1);
        break;
      case 'ArrowUp':
        game.arrow(-1, 0);
        break;
      case 'ArrowDown':
        game.arrow(1, 0);
        break;
      case 'Tab':
        game.jumpToWord(!event.shiftKey);
        break;
      case 'Home':
        game.home();
        break;
      case 'End':
        game.end();
        break;
      case ' ':
      case 'Enter':
        game.toggleDirection();
        this.tell(wordText(game.wordInfo()));
        break;
      case 'Backspace':
        game.undoable(() => game.eraseBackwards());
        break;
      case 'Delete':
        game.undoable(() => game.putLetter(' '));
        break;
      case '.':
        game.undoable(() => game.cycleDiacritic());
        break;
      default: {
        const letter = letterOfKey(event.key);
        if (!letter) return;
        game.undoable(() => game.putLetter(letter));
      }
    }
    event.preventDefault();
    this.changed();
  }

  wire() {
    const grid = $('grid');
    grid.tabIndex = 0;
    grid.addEventListener('keydown', (e) => this.key(e));
    grid.addEventListener('click', (e) => {
      const cell = e.target.closest('[role="gridcell"]');
      if (!cell) return;
      this.tap(Number(cell.dataset.i));
      grid.focus({ preventScroll: true });
    });
    $('clue').addEventListener('click', () => {
      this.game.toggleDirection();
      this.tell(wordText(this.game.wordInfo()));
      this.changed();
      grid.focus({ preventScroll: true });
    });
    $('clue').addEventListener('pointerdown', (e) => e.preventDefault());
    for (const button of document.querySelectorAll('[data-do]')) {
      button.addEventListener('click', () => {
        this.act(button.dataset.do);
        if (!$('ask').open) grid.focus({ preventScroll: true });
      });
    }
    const keyboard = $('keyboard');
    // The grid keeps the focus, so no phone keyboard opens over it.
    keyboard.addEventListener('pointerdown', (e) => e.preventDefault());
    keyboard.addEventListener('click', (e) => {
      const button = e.target.closest('button');
      if (!button) return;
      if (button.dataset.key) this.act(button.dataset.key);
      else if (!this.overview) {
        const letter = button.textContent;
        this.game.undoable(() => this.game.putLetter(letter));
        this.changed();
      }
    });
    document.addEventListener('visibilitychange', () => {
      this.runClock();
      this.save();
    });
    window.addEventListener('pagehide', () => this.save());
    window.addEventListener('resize', () => this.fit());
    const board = $('board');
    // A status of two lines or the phone's own bars take room from the board.
    new ResizeObserver(() => {
      this.room = null;
      this.follow();
    }).observe(board);
    board.addEventListener(
      'scroll',
      () => {
        this.scrolled = [board.scrollLeft, board.scrollTop];
      },
      { passive: true },
    );
    // Focusing lays the page out at once; after the first frame it does not hold up the paint.
    requestAnimationFrame(() => setTimeout(() => grid.focus({ preventScroll: true })));
  }
}

new Page($('puzzle').textContent);
