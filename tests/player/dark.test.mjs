// The page's dark look against the window's tmavy.cfg: the same cell and letter colours, and
// contrast enough on every cell for the letters and for a wrong letter's red.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const read = (path) => readFileSync(fileURLToPath(new URL(path, import.meta.url)), 'latin1');
const css = read('../../src/player/player.css');
const look = read('../../data/aplikacia/config/tmavy.cfg').split('\r\n');

// A settings file's colour: red in the low byte.
function fromLook(line) {
  const value = Number(look[line - 1]);
  return [value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff];
}

function darkProperty(name) {
  const block = css.match(/@media \(prefers-color-scheme: dark\)\s*{\s*:root\s*{([^}]*)}/)[1];
  const found = block.match(new RegExp(`${name}:\\s*([^;]+);`));
  assert.ok(found, `the dark look sets no ${name}`);
  const value = found[1].trim();
  const rgb = value.match(/^rgb\((\d+),\s*(\d+),\s*(\d+)\)$/);
  if (rgb) return rgb.slice(1).map(Number);
  const hex = value.match(/^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i);
  assert.ok(hex, `${name}: ${value} is no colour this test reads`);
  return hex.slice(1).map((h) => parseInt(h, 16));
}

function luminance(rgb) {
  const [r, g, b] = rgb.map((c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The lines of the settings file and the page's names for the same colours.
const CELLS = [
  ['plain cell', 6, '--background'],
  ['word', 7, '--highlight'],
  ['cursor', 8, '--current'],
  ['secret phrase', 9, '--secret'],
];
const LETTER = fromLook(10);
// The window draws a wrong letter in this red whatever the look.
const WINDOW_RED = [255, 0, 0];

test('the page has the dark look of the window', () => {
  for (const [what, line, property] of CELLS) {
    assert.deepEqual(darkProperty(property), fromLook(line), what);
  }
  assert.deepEqual(darkProperty('--text'), LETTER, 'letters');
});

test('letters and wrong letters stand out on every dark cell', () => {
  const pageRed = darkProperty('--wrong');
  for (const [what, line] of CELLS) {
    const ground = fromLook(line);
    assert.ok(luminance(ground) < 0.05, `${what} is dark`);
    assert.ok(contrast(LETTER, ground) >= 7, `letters on the ${what}: ${contrast(LETTER, ground)}`);
    assert.ok(contrast(WINDOW_RED, ground) >= 3, `the window's red on the ${what}`);
    assert.ok(contrast(pageRed, ground) >= 4.5, `the page's red on the ${what}`);
  }
  // The cells are told apart by more than their hue: the cursor most of all.
  const plain = fromLook(6);
  assert.ok(contrast(fromLook(8), plain) >= 1.4, 'the cursor on the plain cells');
});
