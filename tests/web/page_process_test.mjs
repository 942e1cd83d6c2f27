// The program in a real browser, as a user meets it: the information box
// from the page's address, a press, the overflow warning, and a failure
// that ends the program. Keys and clicks come through the browser's input
// path. Usage: node --test tests/web/page_process_test.mjs, with
// LEDCALC_WEB_SITE naming the folder of ledcalc.html and fault_program.html
// (build/web/site).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  clickMessageBoxOk,
  edit,
  editValues,
  exitCode,
  focusedEditIndex,
  isFocusInMessageBox,
  isMainWindowShown,
  isMessageBoxUp,
  mainCaption,
  messageBox,
  openProgram,
  pressCalculate,
  retype,
  servedSite,
  typeValues,
  visibleAfterEnd,
  waitForMessageBoxGone,
} from './page_driver.mjs';

const site = process.env.LEDCALC_WEB_SITE ?? fileURLToPath(new URL('../../build/web/site', import.meta.url));
for (const page of ['ledcalc.html', 'fault_program.html']) {
  if (!existsSync(join(site, page))) throw new Error(`no ${page} in ${site}`);
}

const session = servedSite(site);

// Each case in a page of its own, closed whatever the case's outcome; no
// script error may have reached the page.
async function withProgram(path, run) {
  const page = await openProgram(session.browser, session.address, path);
  try {
    await run(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

describe('the information box', () => {
  const answers = {
    'a click on OK': (page) => clickMessageBoxOk(page),
    Enter: (page) => page.keyboard.press('Enter'),
    space: (page) => page.keyboard.press('Space'),
  };
  for (const [answer, give] of Object.entries(answers)) {
    test(`shows who made the program, alone, and ${answer} ends it with 0`, () =>
      withProgram('ledcalc.html?/ih', async (page) => {
        assert.deepEqual(await messageBox(page), {
          caption: 'Velkor Info',
          text: 'Сделано в Velkor.',
          buttons: ['OK'],
        });
        assert.equal(await isMainWindowShown(page), false);
        await give(page);
        assert.equal(await exitCode(page), '0');
        assert.deepEqual(await visibleAfterEnd(page), []);
      }));
  }

  // Argument 1 is the address after "?", percent-decoded and cut as a
  // command line; only exactly "/ih" shows the box.
  const addresses = [
    ['?%2Fih', true],
    ['?/ih%20x', true],
    ['?%22%22%20/ih', true],
    ['?/IH', false],
    ['?/ih.', false],
    ['?-ih', false],
    ['?x%20/ih', false],
    ['', false],
  ];
  for (const [query, showsInfo] of addresses) {
    test(`ledcalc.html${query} shows ${showsInfo ? 'the information box' : 'the window'}`, () =>
      withProgram(`ledcalc.html${query}`, async (page) => {
        if (showsInfo) {
          assert.equal((await messageBox(page)).caption, 'Velkor Info');
        } else {
          assert.equal(await isMessageBoxUp(page), false);
          assert.equal(await page.title(), mainCaption);
          assert.equal(await focusedEditIndex(page), edit.voltage);
        }
      }));
  }
});

describe('a press', () => {
  test('the example typed and «Расчёт» clicked shows 32.4676 and keeps what was typed', () =>
    withProgram('ledcalc.html', async (page) => {
      assert.equal(await focusedEditIndex(page), edit.voltage);
      await typeValues(page, '220', '50', '0.47');
      await pressCalculate(page);
      assert.deepEqual(await editValues(page), ['220', '50', '0.47', '32.4676']);
      assert.equal(await isMessageBoxUp(page), false);
    }));
});

describe('an overflow', () => {
  test('warns in a box over an inert page, and after OK every box holds what the user left in it', () =>
    withProgram('ledcalc.html', async (page) => {
      await typeValues(page, '1e300', '1e10', '1');
      await retype(page, edit.current, '5');
      await pressCalculate(page);
      assert.deepEqual(await messageBox(page), {
        caption: mainCaption,
        text: 'Floating point overflow',
        buttons: ['OK'],
      });
      // While the box is up, a click on a box and typing reach nothing
      // behind it, and the box keeps the focus.
      await retype(page, edit.voltage, '9');
      assert.equal(await isMessageBoxUp(page), true);
      assert.equal(await isFocusInMessageBox(page), true, 'a click behind the box leaves the focus in it');
      await page.keyboard.press('Enter');
      await waitForMessageBoxGone(page);
      assert.deepEqual(await editValues(page), ['1e300', '1e10', '1', '5']);
      assert.equal(await isMainWindowShown(page), true);

      await retype(page, edit.voltage, '220');
      await retype(page, edit.frequency, '50');
      await pressCalculate(page);
      assert.deepEqual(await editValues(page), ['220', '50', '1', '69.08']);
    }));
});

// The failure report's test program, a page beside ledcalc.html.
const faultProgram = 'fault_program';

// The failure report's cases for the page: the rows of
// tests/failure/failure_cases.tsv for both systems and for the web, a web
// row in place of the row for both of the same name. The frames' clean-up
// ("cleaned") has no meaning in the page: a trap unwinds no C++ frames.
function failureCases() {
  const table = readFileSync(fileURLToPath(new URL('../failure/failure_cases.tsv', import.meta.url)), 'utf8');
  const cases = new Map();
  for (const line of table.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [name, runsOn, code, caption, text, also] = line.split('\t');
    if (runsOn === 'web' || (runsOn === 'both' && !cases.has(name))) {
      cases.set(name, { name, code, caption, text, behind: also.split(',').includes('behind') });
    }
  }
  return [...cases.values()];
}

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The row's text as a pattern for the fault program at ADDRESS: its module
// is its WebAssembly file, by address in the first line and by name in an
// access violation.
function textPattern(row, address) {
  const pattern = row.text
    .replaceAll('<module>', `Exception Exception in module ${escaped(`${address}${faultProgram}.wasm`)} at <hex>\\.\\n`)
    .replaceAll('<name>', escaped(`${faultProgram}.wasm`))
    .replaceAll('<hex>', '[0-9A-F]{8}')
    .replaceAll('\\\\n', '\\n');
  return new RegExp(`^${pattern}$`);
}

describe('a failure', () => {
  for (const row of failureCases()) {
    test(`${row.name}: its failure text in the report's box, then nothing more runs`, () =>
      withProgram(`${faultProgram}.html?${row.name}`, async (page) => {
        const box = await messageBox(page);
        assert.equal(box.caption, row.caption);
        assert.match(box.text, textPattern(row, session.address));
        assert.deepEqual(box.buttons, ['OK']);
        assert.equal(await isMainWindowShown(page), row.behind, 'a window behind the box');
        await clickMessageBoxOk(page);
        assert.equal(await exitCode(page), row.code);
        assert.deepEqual(await visibleAfterEnd(page), []);
      }));
  }
});
