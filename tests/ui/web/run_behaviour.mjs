// Runs the behaviour suite in the page: serves FOLDER, opens PAGE in
// headless chromium and gives the page the driver's input and screenshots
// (driver_library.js calls them while the suite waits), prints what the
// suite prints and exits with its result.
// Usage: node run_behaviour.mjs FOLDER PAGE
import { inflateSync } from 'node:zlib';
import { launchBrowser, serveFolder } from '../../web/browser.mjs';

const [folder, pageName] = process.argv.slice(2);
const kSuiteLimitMs = 240000;

// The Win32 key numbers that the suite presses, as the browser names them.
const keyNames = {
  0x08: 'Backspace', 0x09: 'Tab', 0x0d: 'Enter', 0x1b: 'Escape', 0x20: ' ', 0x21: 'PageUp', 0x22: 'PageDown',
  0x23: 'End', 0x24: 'Home', 0x25: 'ArrowLeft', 0x26: 'ArrowUp', 0x27: 'ArrowRight', 0x28: 'ArrowDown',
  0x2e: 'Delete',
};

// The pixels of a screenshot (8-bit RGB or RGBA PNG) as 0x00RRGGBB.
function decodePng(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels) throw new Error('screenshot: not an 8-bit RGB(A) PNG');
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const byte = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      if (filter === 2) predicted = up;
      if (filter === 3) predicted = (left + up) >> 1;
      if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = (byte + predicted) & 0xff;
    }
  }
  const pixels = [];
  for (let i = 0; i < width * height; i++) {
    pixels.push((rows[i * channels] << 16) | (rows[i * channels + 1] << 8) | rows[i * channels + 2]);
  }
  return pixels;
}

const server = await serveFolder(folder);
const browser = await launchBrowser();
let exitCode = 1;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 800 });
  page.on('console', (message) => console.log(message.text()));
  page.on('pageerror', (error) => console.log(`page error: ${error}`));
  await page.exposeFunction('ledcalcDriverKey', async (key, shift, ctrl, alt) => {
    const held = [shift && 'Shift', ctrl && 'Control', alt && 'Alt'].filter(Boolean);
    for (const modifier of held) await page.keyboard.down(modifier);
    await page.keyboard.press(keyNames[key] ?? String.fromCharCode(key));
    for (const modifier of held.reverse()) await page.keyboard.up(modifier);
  });
  await page.exposeFunction('ledcalcDriverType', (text) => page.keyboard.type(text));
  await page.exposeFunction('ledcalcDriverClick', (x, y) => page.mouse.click(x, y));
  // Another page in front and then this one again: the page loses the
  // browser's focus and gets it back.
  await page.exposeFunction('ledcalcDriverSwitchAwayAndBack', async () => {
    const other = await browser.newPage();
    await other.bringToFront();
    await page.bringToFront();
    await other.close();
  });
  await page.exposeFunction('ledcalcDriverPixels', async (x, y, width, height) =>
    decodePng(await page.screenshot({ clip: { x, y, width, height }, encoding: 'binary' })));
  await page.goto(`${server.address}${pageName}`);
  const code = await page.waitForFunction(() => document.documentElement.dataset.exitCode, {
    timeout: kSuiteLimitMs,
    polling: 200,
  });
  exitCode = Number(await code.jsonValue());
} finally {
  await browser.close();
  server.stop();
}
process.exit(exitCode);
