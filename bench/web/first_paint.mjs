// Navigation to the first paint of the whole window: ledcalc.html against
// bench/web/static_window.html (the same inputs, button and labels, no
// program), taking turns in one headless chromium, each run in a fresh
// browser context (nothing cached). The window is whole in the first frame
// in which every window of the page is laid out and shown, the fonts are
// loaded and every picture has pixels; the time is taken just after that
// frame. Medians of RUNS runs each; nothing is judged.
// Usage: node bench/web/first_paint.mjs SITE-FOLDER [RUNS]
import { mkdtempSync, readdirSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, serveFolder } from '../../tests/web/browser.mjs';

const site = resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 15);
const staticPage = fileURLToPath(new URL('static_window.html', import.meta.url));

// The program's window has 17 windows (the form, 4 boxes, the button, 10
// labels, the picture); the static page all but the picture.
const pages = [
  { name: 'ledcalc.html', windows: 17 },
  { name: 'static_window.html', windows: 16 },
];

// Both pages from one folder, so that they share an origin and a server.
const served = mkdtempSync(join(tmpdir(), 'ledcalc-first-paint-'));
for (const file of readdirSync(site)) symlinkSync(join(site, file), join(served, file));
symlinkSync(staticPage, join(served, 'static_window.html'));

function watchForWholeWindow(expected) {
  const hasPixels = (canvas) => {
    const context = canvas.getContext('2d');
    if (context === null || canvas.width === 0 || canvas.height === 0) return context === null;
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) return true;
    return false;
  };
  const isWhole = () => {
    const windows = [...document.querySelectorAll('[data-window]')];
    return (
      windows.length >= expected &&
      document.fonts.status === 'loaded' &&
      windows.every((window) => window.checkVisibility() && window.getBoundingClientRect().width > 0) &&
      [...document.querySelectorAll('canvas[data-window]')].every(hasPixels)
    );
  };
  const onFrame = () => {
    if (!isWhole()) {
      requestAnimationFrame(onFrame);
      return;
    }
    // A task queued in the frame's callback runs once that frame is drawn.
    setTimeout(() => {
      window.wholeWindowPaintedAt = performance.now();
    }, 0);
  };
  requestAnimationFrame(onFrame);
}

async function timeOnce(browser, address, page) {
  const context = await browser.createBrowserContext();
  try {
    const tab = await context.newPage();
    await tab.evaluateOnNewDocument(watchForWholeWindow, page.windows);
    await tab.goto(`${address}${page.name}`);
    // The browser's own first-content entry comes a little after its paint.
    await tab.waitForFunction(
      () => window.wholeWindowPaintedAt && performance.getEntriesByName('first-contentful-paint').length > 0,
      { timeout: 30000 },
    );
    return await tab.evaluate(() => ({
      whole: window.wholeWindowPaintedAt,
      firstContent: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    }));
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await serveFolder(served);
const browser = await launchBrowser();
try {
  // One untimed run of each: the browser's own start-up is in neither.
  for (const page of pages) await timeOnce(browser, server.address, page);
  const times = pages.map(() => []);
  for (let run = 0; run < runs; run++) {
    for (const [i, page] of pages.entries()) times[i].push(await timeOnce(browser, server.address, page));
  }
  const columns = (...cells) => console.log(cells[0].padEnd(34) + cells.slice(1).map((cell, i) => cell.padStart([13, 19, 8][i])).join(''));
  columns(`median of ${runs} runs, ms`, 'ledcalc.html', 'static_window.html', 'ratio');
  for (const [label, key] of [['navigation to the whole window', 'whole'], ['navigation to the first content', 'firstContent']]) {
    const [program, reference] = times.map((series) => median(series.map((time) => time[key])));
    columns(label, program.toFixed(1), reference.toFixed(1), (program / reference).toFixed(2));
  }
  console.log('(target: the whole window within 1.5 times the static page)');
} finally {
  await browser.close();
  server.stop();
  rmSync(served, { recursive: true, force: true });
}
