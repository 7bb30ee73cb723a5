// The collection list's reading of the player's kept progress, run by Node's own test runner.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { progressOf, stateText, totalsText } from '../../src/player/collection.mjs';

test('what the player kept reads as empty, started or solved with its time', () => {
  const cases = [
    [null, 'empty', 'prázdna'],
    ['nonsense', 'empty', 'prázdna'],
    [{ entries: '#  #   ' }, 'empty', 'prázdna'],
    [{ entries: '#A #   ', time: 5000 }, 'started', 'rozlúštená'],
    [{ entries: '#AB#CDE', time: 754000, solved: true }, 'solved', 'vyriešená za 0:12:34'],
    [{ entries: '#AB#CDE', time: 1000, solved: true, revealed: true }, 'solved', 'riešenie zobrazené'],
  ];
  for (const [kept, state, text] of cases) {
    const progress = progressOf(kept);
    assert.equal(progress.state, state, JSON.stringify(kept));
    assert.equal(stateText(progress), text, JSON.stringify(kept));
  }
});

test('the totals count the solved and the started and add the solved times', () => {
  const list = [
    { state: 'solved', seconds: 60 }, { state: 'started', seconds: 10 },
    { state: 'empty', seconds: 0 }, { state: 'solved', seconds: 3600 },
  ];
  assert.equal(totalsText(list), 'Vyriešené 2 z 4, rozlúštené 1, čas spolu 1:01:00');
  assert.equal(totalsText(list.slice(1, 3)), 'Vyriešené 0 z 2, rozlúštené 1');
});
