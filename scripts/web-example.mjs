// What scripts/run.sh --web shows without a display: the page served from
// FOLDER opened in headless chromium, the example typed (220 V, 50 Hz,
// 0.47 uF) and «Расчёт» pressed, then a screenshot of the window saved to
// OUTPUT.png. Prints the current shown and the screenshot's path.
// Usage: node scripts/web-example.mjs FOLDER OUTPUT.png
import { resolve } from 'node:path';
import { launchBrowser, serveFolder } from '../tests/web/browser.mjs';
import { editValues, edit, openProgram, pressCalculate, typeValues } from '../tests/web/page_driver.mjs';

const [folder, output] = process.argv.slice(2);
const server = await serveFolder(resolve(folder));
console.log(`serving ${folder} at ${server.address}ledcalc.html`);
const browser = await launchBrowser();
try {
  const page = await openProgram(browser, server.address, 'ledcalc.html');
  await page.setViewport({ width: 657, height: 670 });
  await typeValues(page, '220', '50', '0.47');
  await pressCalculate(page);
  await page.waitForFunction(
    (index) => document.querySelectorAll('#form [data-window=edit]')[index].value !== '', {}, edit.current);
  await page.screenshot({ path: resolve(output), clip: { x: 0, y: 0, width: 657, height: 670 } });
  console.log(`current: ${(await editValues(page))[edit.current]}`);
  console.log(resolve(output));
  if (page.problems.length > 0) console.error(page.problems.join('\n'));
} finally {
  await browser.close();
  server.stop();
}
