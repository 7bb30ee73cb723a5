// The page around a Game: the grid in the document, keys, taps, the on-screen keyboard, the
// aids, the stopwatch and the progress kept in the browser.
import { ACROSS, Game, hashText, letterOfKey, timeText } from './logic.mjs';

const $ = (id) => document.getElementById(id);

// Where progress lives; a private window, a sandboxed frame or a full disk may refuse it.
class Keeper {
  constructor(key) { this.key = key; }
  load() {
    try { return JSON.parse(localStorage.getItem(this.key) || 'null'); } catch { return null; }
  }
  save(value) {
    try { localStorage.setItem(this.key, JSON.stringify(value)); } catch { /* kept for this visit only */ }
  }
  clear() {
    try { localStorage.removeItem(this.key); } catch { /* nothing was kept */ }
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
  ms() { return this.elapsed + (this.since === null ? 0 : performance.now() - this.since); }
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
    this.keeper = new Keeper(`tichopisy:${hashText(dataText).toString(16)}`);
    this.solved = false;
    this.revealed = false;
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

  buildLegend(cell, i, r, c) {
    const clue = this.game.clues.get(i) || { across: '', down: '' };
    const lines = [clue.across, clue.down].filter((t) => t);
    for (const line of lines) {
      const span = document.createElement('span');
      span.textContent = line;
      if (line.length > 5) span.className = 'long';
      cell.append(span);
    }
    const parts = [];
    if (clue.across) parts.push(`vodorovne ${clue.across}`);
    if (clue.down) parts.push(`zvisle ${clue.down}`);
    cell.setAttribute('aria-label',
      `riadok ${r + 1}, stĺpec ${c + 1}, legenda${parts.length ? ': ' + parts.join(', ') : ''}`);
    cell.setAttribute('aria-readonly', 'true');
    cell.className = `legend${lines.length === 2 ? ' both' : ''}`;
  }

  // Cells as large as a finger where the screen allows, else the whole width.
  fit() {
    const { game } = this;
    const grid = $('grid');
    // The board's width less its padding and the grid's outer lines.
    const room = Math.max(120, grid.parentElement.clientWidth - 12);
    let width = Math.max(12, Math.min(48, Math.floor(room / Math.max(1, game.cols))));
    // With a mouse the whole grid fits the window's height too, down to cells still easy to hit;
    // on a phone the board scrolls above the keyboard instead.
    if (!window.matchMedia('(pointer: coarse), (max-width: 700px)').matches) {
      const top = grid.getBoundingClientRect().top + window.scrollY;
      const tall = window.innerHeight - top - 12;
      const byHeight = Math.floor(tall / Math.max(1, game.rows) / 0.86);
      width = Math.min(width, Math.max(32, byHeight));
    }
    grid.style.setProperty('--scw', `${width}px`);
    grid.style.setProperty('--sch', `${Math.round(width * 0.86)}px`);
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
        const r = game.rowOf(i) + 1;
        const c = game.colOf(i) + 1;
        cell.setAttribute('aria-label', `riadok ${r}, stĺpec ${c}${game.isSecret(i) ? ', tajnička' : ''}, ${text ? 'písmeno ' + text : 'prázdne'}`);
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
    this.toolState();
  }

  toolState() {
    document.querySelector('[data-do="check"]').setAttribute('aria-pressed', String(this.game.differencesShown));
  }

  say(text) { $('status').textContent = text; }

  // Every change ends here: the grid, the stopwatch, the solved message and the kept state.
  changed() {
    this.render();
    const solved = this.game.isSolved();
    if (solved && !this.solved) {
      this.solved = true;
      this.runClock();
      this.tick();
      this.say(this.revealed
        ? `Riešenie je doplnené. Čas: ${timeText(this.clock.ms() / 1000)}`
        : `Vyriešené správne! Čas: ${timeText(this.clock.ms() / 1000)}`);
    } else if (!solved && this.solved) {
      this.solved = false;
      this.runClock();
    }
    this.save();
  }

  save() {
    const { game } = this;
    this.keeper.save({
      entries: game.entries(), time: Math.round(this.clock.ms()), solved: this.solved,
      revealed: this.revealed, cursor: game.cursor, direction: game.direction,
      differences: game.differencesShown,
    });
  }

  restore() {
    const kept = this.keeper.load();
    if (!kept || !this.game.restoreEntries(kept.entries)) return;
    const { game } = this;
    if (Number.isInteger(kept.cursor) && game.isLetter(kept.cursor)) game.cursor = kept.cursor;
    if (kept.direction === 0 || kept.direction === 1) game.direction = kept.direction;
    game.differencesShown = kept.differences === true;
    this.clock.set(Number.isFinite(kept.time) ? Math.max(0, kept.time) : 0);
    this.revealed = kept.revealed === true;
    this.solved = game.isSolved();
    if (this.solved) this.say(`Vyriešené. Čas: ${timeText(this.clock.ms() / 1000)}`);
    else if (game.letters.some((l) => l && l !== ' ')) this.say('Pokračujete tam, kde ste prestali.');
  }

  runClock() { this.clock.run(!this.solved && !document.hidden); }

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
    switch (what) {
      case 'letter': game.hintLetter(); break;
      case 'word': game.hintWord(); break;
      case 'diacritic': game.cycleDiacritic(); break;
      case 'direction': game.toggleDirection(); break;
      case 'backspace': game.eraseBackwards(); break;
      case 'check':
        game.differencesShown = !game.differencesShown;
        if (game.differencesShown) this.say(`${game.report()} Čas: ${timeText(this.clock.ms() / 1000)}`);
        break;
      case 'solve':
        this.ask('Naozaj ukázať celé riešenie?', () => {
          this.revealed = true;
          game.solve();
          this.changed();
        });
        return;
      case 'restart':
        this.ask('Začať odznova? Vpísané písmená a čas sa zmažú.', () => {
          game.restart();
          this.solved = false;
          this.revealed = false;
          this.clock.set(0);
          this.keeper.clear();
          this.say('');
          this.render();
          this.tick();
          this.runClock();
        });
        return;
      default: return;
    }
    this.changed();
  }

  // Keys as the program takes them; anything with Ctrl or a system key stays the browser's.
  key(event) {
    if (event.ctrlKey && !event.altKey || event.metaKey) return;
    const { game } = this;
    if (event.key === 'Escape') {
      // Tab moves between words here, so Escape is the way out of the grid to the aids.
      document.querySelector('.tools button').focus();
      event.preventDefault();
      return;
    }
    switch (event.key) {
      case 'ArrowLeft': game.arrow(0, -1); break;
      case 'ArrowRight': game.arrow(0, 1); break;
      case 'ArrowUp': game.arrow(-1, 0); break;
      case 'ArrowDown': game.arrow(1, 0); break;
      case 'Tab': game.jumpToWord(!event.shiftKey); break;
      case 'Home': game.home(); break;
      case 'End': game.end(); break;
      case ' ': case 'Enter': game.toggleDirection(); break;
      case 'Backspace': game.eraseBackwards(); break;
      case 'Delete': game.putLetter(' '); break;
      case '.': game.cycleDiacritic(); break;
      default: {
        const letter = letterOfKey(event.key);
        if (!letter) return;
        game.putLetter(letter);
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
      this.game.tap(Number(cell.dataset.i));
      grid.focus({ preventScroll: true });
      this.changed();
    });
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
      else {
        this.game.putLetter(button.textContent);
        this.changed();
      }
    });
    document.addEventListener('visibilitychange', () => {
      this.runClock();
      this.save();
    });
    window.addEventListener('pagehide', () => this.save());
    window.addEventListener('resize', () => this.fit());
    // Focusing lays the page out at once; after the first frame it does not hold up the paint.
    requestAnimationFrame(() => setTimeout(() => grid.focus({ preventScroll: true })));
  }
}

new Page($('puzzle').textContent);
