// "Prečo?" on the page: the steps the program found when it made the page, replayed against
// the letters typed, and the sentence that says why the first open one holds.
import { ACROSS, DOWN } from './logic.mjs';

const whyNumerals = [
  '',
  'jedným',
  'dvoma',
  'troma',
  'štyrmi',
  'piatimi',
  'šiestimi',
  'siedmimi',
  'ôsmimi',
  'deviatimi',
  'desiatimi',
  'jedenástimi',
  'dvanástimi',
  'trinástimi',
  'štrnástimi',
  'pätnástimi',
  'šestnástimi',
  'sedemnástimi',
  'osemnástimi',
  'devätnástimi',
  'dvadsiatimi',
];

export const whyMistake = 'V mriežke je chyba: najprv ju nájdite';

// "troma políčkami": how many cells, after "nad" or "pred".
export function cellsInstrumental(count) {
  const number = count >= 1 && count <= 20 ? whyNumerals[count] : String(count);
  return `${number} ${count === 1 ? 'políčkom' : 'políčkami'}`;
}

// The run through a cell in a direction, its legend and whether it starts at the grid's edge.
function whyRun(game, cell, direction) {
  const word = game.wordThrough(cell, direction);
  const [dr, dc] = direction === ACROSS ? [0, 1] : [1, 0];
  const first = word.cells[0];
  const edge = game.rowOf(first) - dr < 0 || game.colOf(first) - dc < 0;
  return { ...word, direction, edge };
}

function whyFor(run) {
  if (run.edge) return 'bez legendy';
  return run.legend ? `pre legendu ${run.legend}` : 'pre prázdnu legendu';
}

function whyGiven(given) {
  const from = given.length === 1 ? 'z krížiaceho sa slova' : 'z krížiacich sa slov';
  return ` a ${given.join(', ')} ${from}`;
}

export function whyWordText(run, word, given) {
  if (run.edge) {
    return given.length
      ? `Slovo bez legendy${whyGiven(given)}: jediné slovo je ${word}.`
      : `Slovo bez legendy môže byť iba ${word}.`;
  }
  if (!given.length) return `Z legendy ${run.legend} sa hodí iba ${word}.`;
  const place = run.direction === ACROSS ? 'pred' : 'nad';
  return `${run.legend} ${place} ${cellsInstrumental(run.cells.length)}${whyGiven(given)}: jediné slovo je ${word}.`;
}

export function whyCellText(runs, letter, usesTyped) {
  const typed = usesTyped ? 'S už napísanými písmenami ' : '';
  if (runs.length === 1) {
    return usesTyped
      ? `${typed}majú všetky slová ${whyFor(runs[0])} tu ${letter}.`
      : `Všetky slová ${whyFor(runs[0])} majú tu ${letter}.`;
  }
  const pair = `${whyFor(runs[0])} a ${whyFor(runs[1])}`;
  return usesTyped
    ? `${typed}sa slová ${pair} môžu stretnúť tu iba v písmene ${letter}.`
    : `Slová ${pair} sa môžu stretnúť tu iba v písmene ${letter}.`;
}

// One step of the page's data: a number n >= 0 is the word starting at cell n >> 1, across
// when n is even; a negative one, -(4 * cell + runs) - 1, is a cell, runs naming its word
// across (1) and down (2).
function whyDecode(game, code) {
  if (code >= 0) {
    const run = whyRun(game, code >> 1, code & 1 ? DOWN : ACROSS);
    return { word: true, runs: [run], cells: run.cells };
  }
  const cell = (-code - 1) >> 2;
  const which = (-code - 1) & 3;
  const runs = [ACROSS, DOWN]
    .filter((d) => which & (d === ACROSS ? 1 : 2))
    .map((d) => whyRun(game, cell, d));
  return { word: false, runs, cells: [cell] };
}

// The step to show, as { cursor, direction, text }; cursor -1 when the text alone is the
// answer: a wrong letter, no step left, or a page made without steps.
export function whyStep(game, steps) {
  const isEmpty = (i) => game.letters[i] === ' ';
  const letterCells = game.kinds.map((_, i) => i).filter((i) => game.isLetter(i));
  const answer = (text) => ({ cursor: -1, direction: game.direction, text });
  if (letterCells.some((i) => !isEmpty(i) && !game.isRight(i))) return answer(whyMistake);
  // The cells the steps before have fixed: what each step took as given.
  const known = new Set();
  for (const code of Array.isArray(steps) ? steps : []) {
    const step = whyDecode(game, code);
    const around = step.runs.flatMap((run) => run.cells);
    const given = around.filter((i) => known.has(i));
    const targets = step.cells.filter((i) => !known.has(i));
    if (given.every((i) => !isEmpty(i)) && targets.some(isEmpty)) {
      const run = step.runs[0];
      const letters = given.filter((i) => run.cells.includes(i)).map((i) => game.solution[i]);
      const word = run.cells.map((i) => game.solution[i]).join('');
      const text = step.word
        ? whyWordText(run, word, letters)
        : whyCellText(step.runs, game.solution[step.cells[0]], given.length > 0);
      return { cursor: targets.find(isEmpty), direction: run.direction, text };
    }
    for (const i of step.cells) known.add(i);
  }
  if (!letterCells.some(isEmpty)) return answer('Všetky políčka sú vyplnené.');
  return answer('Z legiend a napísaných písmen sa ďalší krok odvodiť nedá.');
}
