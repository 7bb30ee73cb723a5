// The collection's list: each puzzle's grade and progress, the chosen one in the player, the
// totals. Progress is what the player keeps, read from the same storage under its key.
import { hashText, timeText } from './logic.mjs';

const byId = (id) => document.getElementById(id);

// The player keeps a puzzle's progress under the hash of its data's text.
function storedProgress(dataText) {
  try {
    return JSON.parse(localStorage.getItem(`tichopisy:${hashText(dataText).toString(16)}`) || 'null');
  } catch {
    return null;
  }
}

// 'empty', 'started' or 'solved', with the time of a solved one in seconds.
export function progressOf(kept) {
  if (!kept || typeof kept !== 'object') return { state: 'empty', seconds: 0 };
  const seconds = Number.isFinite(kept.time) ? Math.max(0, kept.time) / 1000 : 0;
  if (kept.solved === true) return { state: 'solved', seconds, revealed: kept.revealed === true };
  const typed = typeof kept.entries === 'string' && /[^#\s]/u.test(kept.entries);
  return { state: typed ? 'started' : 'empty', seconds };
}

export function stateText(progress) {
  if (progress.state === 'solved') {
    return progress.revealed ? 'riešenie zobrazené' : `vyriešená za ${timeText(progress.seconds)}`;
  }
  return progress.state === 'started' ? 'rozlúštená' : 'prázdna';
}

export function totalsText(progresses) {
  const solved = progresses.filter((p) => p.state === 'solved');
  const started = progresses.filter((p) => p.state === 'started').length;
  const seconds = solved.reduce((sum, p) => sum + p.seconds, 0);
  return `Vyriešené ${solved.length} z ${progresses.length}, rozlúštené ${started}` +
    (solved.length ? `, čas spolu ${timeText(seconds)}` : '');
}

const escapeHtml = (text) => text.replace(/[&<>"]/g, (ch) => `&#${ch.charCodeAt(0)};`);

class Collection {
  constructor(data) {
    this.data = data;
    this.showList();
    byId('back').addEventListener('click', () => this.showList());
  }

  showList() {
    byId('frame').replaceChildren();
    byId('play').hidden = true;
    byId('list').hidden = false;
    const items = document.createDocumentFragment();
    const progresses = this.data.puzzles.map((puzzle, i) => {
      const progress = progressOf(storedProgress(puzzle.data));
      const button = document.createElement('button');
      button.type = 'button';
      button.className = progress.state;
      button.dataset.n = String(i + 1);
      for (const text of [`${i + 1}.`, `${puzzle.grade}, ${puzzle.size}`, stateText(progress)]) {
        const span = document.createElement('span');
        span.textContent = text;
        button.append(span);
      }
      button.lastChild.className = 'state';
      button.addEventListener('click', () => this.open(i));
      const item = document.createElement('li');
      item.append(button);
      items.append(item);
      return progress;
    });
    byId('puzzles').replaceChildren(items);
    byId('totals').textContent = totalsText(progresses);
    // How long the list took to show can be measured from outside.
    performance.mark('tichopisy-list');
  }

  open(i) {
    const puzzle = this.data.puzzles[i];
    const page = this.data.player
      .replace(this.data.dataMark, () => puzzle.data)
      .replaceAll(this.data.titleMark, escapeHtml(puzzle.title));
    const frame = document.createElement('iframe');
    frame.title = puzzle.title;
    frame.srcdoc = page;
    byId('playing').textContent = puzzle.title;
    byId('list').hidden = true;
    byId('play').hidden = false;
    byId('frame').replaceChildren(frame);
    frame.addEventListener('load', () => frame.contentWindow.focus());
  }
}

if (typeof document !== 'undefined' && byId('collection')) {
  new Collection(JSON.parse(byId('collection').textContent));
}
