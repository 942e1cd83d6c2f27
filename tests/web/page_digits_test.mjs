// Every digit the page shows is the native program's: a few hundred value
// triples typed into the page's three boxes, «Расчёт» clicked each time,
// and the current box read back, against the native ledcalc-cli on the
// same texts (its batch mode, one line each; an empty line where the
// product overflows, where the page must warn and keep the last current).
// Usage: node --test tests/web/page_digits_test.mjs, with LEDCALC_WEB_SITE
// (the folder of ledcalc.html), LEDCALC_CLI (a native ledcalc-cli) and
// LEDCALC_WEB_DIGIT_CASES (how many triples; 300 unless told).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

import { edit, editValues, mainCaption, messageBox, openProgram, pressCalculate, retype, servedSite, waitForMessageBoxGone } from './page_driver.mjs';

const root = new URL('../../', import.meta.url);
const site = process.env.LEDCALC_WEB_SITE ?? fileURLToPath(new URL('build/web/site', root));
const cli = process.env.LEDCALC_CLI ?? fileURLToPath(new URL('build/native/app/cli/ledcalc-cli', root));
const count = Number(process.env.LEDCALC_WEB_DIGIT_CASES ?? 300);

// A fixed sequence, so that a failing triple comes back on the next run.
function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 2 ** 32;
  };
  return {
    below: (n) => Math.floor(next() * n),
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}

// Texts as people type them: mostly the usual values and plain decimals,
// then long digit strings, exponents (some near the ends of the double's
// range), what the boxes read past (a comma, a space, letters, a sign) and
// an empty box.
function valueText(random) {
  const digits = (n) => Array.from({ length: n }, () => random.below(10)).join('');
  const usual = () =>
    random.pick(['220', '230', '110', '127', '240', '50', '60', '400', '0.1', '0.22', '0.33', '0.47', '0.68', '1', '1.5', '2.2', '4.7']);
  const decimal = () => `${digits(1 + random.below(4))}.${digits(1 + random.below(6))}`;
  const kinds = [
    usual,
    usual,
    usual,
    decimal,
    decimal,
    () => digits(1 + random.below(17)),
    () => `0.${digits(1 + random.below(19))}`,
    () => `${1 + random.below(9)}.${digits(random.below(4))}e${random.pick(['', '-', '+'])}${random.below(30)}`,
    () => `${1 + random.below(9)}e${random.pick(['', '-'])}${250 + random.below(70)}`,
    () => `${digits(1 + random.below(3))},${digits(1 + random.below(3))}`,
    () => `${random.pick(['', ' ', '-', '+', 'x'])}${digits(1 + random.below(4))}${random.pick(['', ' ', 'V', 'mkF', '.5.5', ' 000'])}`,
    () => '',
  ];
  return random.pick(kinds)();
}

function cases() {
  const random = randomSource(20240615);
  return Array.from({ length: count }, () => [valueText(random), valueText(random), valueText(random)]);
}

// The native program's answer for each triple: its batch mode's lines.
function nativeCurrents(triples) {
  const input = triples.map((triple) => `${triple.join('\t')}\n`).join('');
  const run = spawnSync(cli, [], { input, encoding: 'latin1' });
  if (run.error) throw run.error;
  const lines = run.stdout.split('\n');
  assert.equal(lines.length, triples.length + 1, `${cli} printed ${lines.length - 1} lines for ${triples.length}`);
  return lines.slice(0, triples.length);
}

const session = servedSite(site);

test(`${count} typed triples give the native program's digits`, async () => {
  const triples = cases();
  const expected = nativeCurrents(triples);
  const page = await openProgram(session.browser, session.address, 'ledcalc.html');
  const mismatches = [];
  let shown = '';
  for (const [i, triple] of triples.entries()) {
    await retype(page, edit.voltage, triple[0]);
    await retype(page, edit.frequency, triple[1]);
    await retype(page, edit.capacitance, triple[2]);
    await pressCalculate(page);
    if (expected[i] === '') {
      const box = await messageBox(page);
      assert.deepEqual([box.caption, box.text], [mainCaption, 'Floating point overflow'], JSON.stringify(triple));
      await page.keyboard.press('Enter');
      await waitForMessageBoxGone(page);
    } else {
      shown = expected[i];
    }
    const values = await editValues(page);
    if (values.join('\t') !== [...triple, shown].join('\t')) mismatches.push({ typed: triple, page: values, native: shown });
  }
  assert.deepEqual(page.problems, []);
  await page.close();
  assert.deepEqual(mismatches.slice(0, 10), [], `${mismatches.length} of ${count} triples differ`);
});
