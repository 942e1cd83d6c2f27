// What the tests see of the page: its windows by their data-window kind in
// creation order inside #form (the edits: voltage, frequency, capacitance,
// then the current), a message box as a modal dialog with its caption, text
// and OK button, and the program's end as the root element's data-exit-code.
// Input goes through the browser's own input path (keyboard and mouse
// events from outside the page), never through the DOM.

import { after, before } from 'node:test';

import { launchBrowser, serveFolder } from './browser.mjs';

export const mainCaption = 'Расчёт светодиодного драйвера';
export const edit = { voltage: 0, frequency: 1, capacitance: 2, current: 3 };

const waitLimit = { timeout: 10000 };

// The site served and a browser, for the tests of one file: started before
// its first test and ended after its last. Read `browser` and `address`
// inside the tests.
export function servedSite(folder) {
  const session = { browser: null, address: null, server: null };
  before(async () => {
    session.server = await serveFolder(folder);
    session.address = session.server.address;
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.stop();
  });
  return session;
}

// Opens a program's page, e.g. "ledcalc.html?/ih", and waits until the
// program has shown something: its window, a message box, or its end.
// page.problems collects the script errors that reach the page.
export async function openProgram(browser, address, path) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.problems = problems;
  await page.goto(`${address}${path}`);
  await page.waitForFunction(
    () =>
      document.getElementById('form')?.checkVisibility() ||
      document.querySelector('[role=dialog]') !== null ||
      document.documentElement.dataset.exitCode !== undefined,
    waitLimit,
  );
  return page;
}

export async function editValues(page) {
  return page.$$eval('#form [data-window=edit]', (boxes) => boxes.map((box) => box.value));
}

export async function focusedEditIndex(page) {
  return page.evaluate(() => [...document.querySelectorAll('#form [data-window=edit]')].indexOf(document.activeElement));
}

export async function isMainWindowShown(page) {
  return page.evaluate(() => {
    const form = document.getElementById('form');
    return form !== null && form.checkVisibility() && form.getBoundingClientRect().width > 0;
  });
}

// A left click in the middle of ELEMENT, as the mouse gives it.
async function clickMiddle(page, element) {
  const box = await element.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

export async function pressCalculate(page) {
  await clickMiddle(page, await page.$('#form [data-window=button]'));
}

// Types the three values as a user does from the start: into the focused
// voltage box, Tab, frequency, Tab, capacitance.
export async function typeValues(page, voltage, frequency, capacitance) {
  await page.keyboard.type(voltage);
  await page.keyboard.press('Tab');
  await page.keyboard.type(frequency);
  await page.keyboard.press('Tab');
  await page.keyboard.type(capacitance);
}

// Clicks into box INDEX, rubs its text out from the end with Backspace and
// types TEXT, as the keys of every backend do it alike.
export async function retype(page, index, text) {
  const box = (await page.$$('#form [data-window=edit]'))[index];
  await clickMiddle(page, box);
  await page.keyboard.press('End');
  for (let left = await box.evaluate((input) => input.value.length); left > 0; left--) {
    await page.keyboard.press('Backspace');
  }
  await page.keyboard.type(text);
}

// The message box that is up (waiting for it): its caption, its text and
// the labels of its buttons.
export async function messageBox(page) {
  const dialog = await page.waitForSelector('[role=dialog][aria-modal=true]', waitLimit);
  return dialog.evaluate((box) => ({
    caption: box.querySelector('[data-part=caption]')?.textContent,
    text: box.querySelector('[data-part=text]')?.textContent,
    buttons: [...box.querySelectorAll('button')].map((button) => button.textContent),
  }));
}

export async function isMessageBoxUp(page) {
  return (await page.$('[role=dialog]')) !== null;
}

export async function isFocusInMessageBox(page) {
  return page.evaluate(() => document.querySelector('[role=dialog]')?.contains(document.activeElement) ?? false);
}

export async function waitForMessageBoxGone(page) {
  await page.waitForFunction(() => document.querySelector('[role=dialog]') === null, waitLimit);
}

export async function clickMessageBoxOk(page) {
  await clickMiddle(page, await page.$('[role=dialog] button'));
}

// The program's exit code once it has ended.
export async function exitCode(page) {
  const code = await page.waitForFunction(() => document.documentElement.dataset.exitCode, waitLimit);
  return code.jsonValue();
}

// What the ended page still shows of the program: its windows, controls
// and boxes that are left in it.
export async function visibleAfterEnd(page) {
  return page.evaluate(() =>
    [...document.body.querySelectorAll('*')]
      .filter((element) => element.checkVisibility() && element.getBoundingClientRect().width > 0)
      .filter((element) => element.matches('input, button, canvas, [data-window], [role=dialog]'))
      .map((element) => element.outerHTML.slice(0, 80)),
  );
}
