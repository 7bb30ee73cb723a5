// The program's ipuz export read by an ipuz reader of another project, as other crossword
// programs would read it: every clue found under its number, on the cells of its word.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parse } from '@xwordly/xword-parser';

const program = process.env.TICHOPISY_PROGRAM;
const samples = process.env.TICHOPISY_CROSSWORDS;

for (const name of readdirSync(samples).filter((file) => file.endsWith('.tpy'))) {
    test(`${name}: every clue of the export is found under its number`, () => {
        const out = join(mkdtempSync(join(tmpdir(), 'ipuz-')), 'puzzle.ipuz');
        execFileSync(program, ['--export', out, join(samples, name)], {
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
        });
        const text = readFileSync(out, 'utf8');
        const ours = JSON.parse(text);
        const read = parse(text, { filename: 'puzzle.ipuz' });
        assert.equal(read.grid.width, ours.dimensions.width);
        assert.equal(read.grid.height, ours.dimensions.height);
        for (const [list, found] of [
            ['Across', read.clues.across],
            ['Down', read.clues.down],
        ]) {
            const written = ours.clues[list];
            assert.ok(written.length > 0, `${list} has clues`);
            assert.deepEqual(
                found.map((clue) => [clue.number, clue.text]),
                written.map((clue) => [clue.number, clue.clue]),
            );
            for (const clue of written) {
                // The numbered cell is the word's first, and the cells spell the answer.
                const [x, y] = clue.cells[0];
                assert.equal(read.grid.cells[y - 1][x - 1].number, clue.number);
                const letters = clue.cells.map(([cx, cy]) => read.grid.cells[cy - 1][cx - 1].solution);
                assert.equal(letters.join(''), clue.answer);
            }
        }
    });
}
