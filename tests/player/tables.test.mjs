// The page's copies of the window's tables: the letters a key types, the diacritic cycle and
// the default colours are the window's own. The window's side comes from player_tables
// (TICHOPISY_PLAYER_TABLES names it), which prints them from the C++ code.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { letterOfKey, nextVariant } from '../../src/player/logic.mjs';

const window = JSON.parse(execFileSync(process.env.TICHOPISY_PLAYER_TABLES, { encoding: 'utf8' }));
const css = readFileSync(fileURLToPath(new URL('../../src/player/player.css', import.meta.url)), 'utf8');

// "#fff", "#ffffff" or "rgb(1, 2, 3)" as "#rrggbb".
function hex(value) {
  const rgb = value.match(/^rgb\(\s*(\d+),\s*(\d+),\s*(\d+)\s*\)$/);
  if (rgb) return `#${rgb.slice(1).map((n) => Number(n).toString(16).padStart(2, '0')).join('')}`;
  const short = value.match(/^#([0-9a-f])([0-9a-f])([0-9a-f])$/i);
  if (short) return `#${short.slice(1).map((d) => d + d).join('')}`.toLowerCase();
  return value.toLowerCase();
}

// A custom property of :root, or the root's own text colour, through the property it names.
function rootColour(name) {
  const root = css.match(/:root\s*{([^}]*)}/)[1];
  const found = root.match(new RegExp(`(?:^|[;\\s])${name}:\\s*([^;]+);`));
  assert.ok(found, `player.css sets no ${name}`);
  const value = found[1].trim();
  const named = value.match(/^var\((--[a-z-]+)\)$/);
  return named ? rootColour(named[1]) : hex(value);
}

test('a key types the same letter in the page as in the window', () => {
  for (const { text, typed } of window.characters) {
    assert.equal(letterOfKey(text), typed, `the key "${text}"`);
  }
});

test('the diacritic cycle goes from each letter to the same next one', () => {
  // "." is no letter: the page's table uses it to part its groups.
  for (const { text, next } of window.characters.filter((c) => c.text !== '.')) {
    assert.equal(nextVariant(text), next, `after "${text}"`);
  }
});

const COLOURS = [
  ['background', '--background'],
  ['current', '--current'],
  ['secret', '--secret'],
  ['highlight', '--highlight'],
  ['letter', 'color'],
];

for (const [name, property] of COLOURS) {
  test(`the page's ${name} colour is the window's default`, () => {
    assert.equal(rootColour(property), window.colours[name]);
  });
}
