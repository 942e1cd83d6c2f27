// Debian's chromium, headless, driven through puppeteer-core, and a folder
// served over http on 127.0.0.1 (a file:// page cannot fetch its
// WebAssembly). Everything that drives the page, tests and benchmarks,
// comes through here, so the driver resolves from tests/web/node_modules.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const serveScript = fileURLToPath(new URL('../../scripts/web-serve.mjs', import.meta.url));

// Starts scripts/web-serve.mjs on FOLDER; resolves to its address and a stop.
export async function serveFolder(folder) {
  const server = spawn(process.execPath, [serveScript, folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: server.stdout });
  const address = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    server.once('exit', (code) => reject(new Error(`web-serve.mjs ended with ${code} before its address`)));
  });
  return {
    address,
    stop() {
      lines.close();
      server.kill();
    },
  };
}

// The sandbox needs user namespaces that root does not get here.
export function launchBrowser() {
  const args = ['--disable-gpu', '--no-first-run', '--hide-scrollbars'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.LEDCALC_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
  });
}
