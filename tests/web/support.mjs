// What the browser tests share: the site served on the loopback address, Debian's Chromium started
// headless with a fresh profile, a phone-sized touch page, the game's state read from the page, and
// touches at design coordinates (394 x 700, y up, as the input scripts give them).
import puppeteer from 'puppeteer-core';
import {execFileSync, spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../web/serve.mjs';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.QUORVEL_WEB_SITE || join(ROOT, 'build-web/site');
export const DESKTOP = process.env.QUORVEL_PROGRAM || join(ROOT, 'build/quorvel');
export const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const DESIGN = {width: 394, height: 700};
// the scene bits of the page's status
export const MAIN = 1, GAME = 2, POPUP = 4;

// Chromium from QUORVEL_CHROMIUM, else the first on the path
export function findChromium() {
  if (process.env.QUORVEL_CHROMIUM) return process.env.QUORVEL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'});
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  return null;
}

export async function launchBrowser(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'quorvel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
                `--user-data-dir=${profile}`, ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                          ignoreDefaultArgs: ['--enable-automation'], protocolTimeout: 600000});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// the site, and any extra files beside it (name -> path), on a free port
export function serveSite(extra = {}) {
  return serve({root: SITE, extra});
}

// Messages the page printed as errors, and uncaught exceptions; Chromium's own notes about its
// software GL and deprecated audio nodes are warnings and stay out
export function watchConsole(page) {
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error && error.message || error)));
  return errors;
}

// a page in a context of its own: storage, offline copy and locks start empty
export async function phonePage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
  };
  await page.setViewport(PHONE);
  return page;
}

export async function status(page) {
  return page.evaluate(() => (window.Module && Module._quorvel_web_scene && Module.calledRun
    ? {time: Module._quorvel_web_game_time(), scene: Module._quorvel_web_scene()} : {time: -1, scene: 0}));
}

// waits until test(status) holds, polling; fails with the last status after `seconds` of real time
export async function waitFor(page, test, seconds, what) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    last = await status(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error(`waited ${seconds} s for ${what}; the game was at ${JSON.stringify(last)}`);
}

// held pages (?fast=0): the game once it runs, then its turns run from here up to a game time
export async function started(page) {
  const until = Date.now() + 120000;
  while (Date.now() < until) {
    const now = await status(page);
    if (now.time >= 0) return now;
    // a page that says the game could not start has nothing more to wait for
    const said = await page.evaluate(() => {
      const cover = document.getElementById('cover');
      return cover && !cover.hidden && document.getElementById('bar').hidden
        ? document.getElementById('message').textContent : '';
    });
    if (said) throw new Error(`the page says: ${said}`);
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error('waited 120 s for the game to start');
}

export async function runTo(page, time) {
  for (;;) {
    const now = (await status(page)).time;
    const turns = Math.min(600, Math.round((time - now) * 60));
    if (turns <= 0) return status(page);
    const going = await page.evaluate((n) => Module._quorvel_web_turns(n), turns);
    if (!going) return status(page);
  }
}

// the CSS point of a design point on the letterboxed canvas
export async function designToPage(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: rect.left + (x / DESIGN.width) * rect.width, y: rect.top + ((DESIGN.height - y) / DESIGN.height) * rect.height};
}

export async function touch(page, x, y) {
  const point = await designToPage(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// the records of the store in the page's writable folder, each decoded (the store keeps them in base64)
export async function pageStore(page) {
  const text = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/UserDefault.json')));
  return decodeStore(text);
}

export function decodeStore(text) {
  const raw = JSON.parse(text);
  const records = {};
  for (const [key, value] of Object.entries(raw))
    records[key] = typeof value === 'string' && /^[A-Za-z0-9+/=]+$/.test(value) && value.length > 8
      ? JSON.parse(Buffer.from(value, 'base64').toString('utf8')) : value;
  return records;
}

// the folder as IndexedDB keeps it: file path -> {timestamp, text}
export async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = (event) => {
        const at = event.target.result;
        if (!at) {
          db.close();
          resolve(files);
          return;
        }
        const value = at.value;
        files[at.key] = {timestamp: Number(value.timestamp),
                         text: value.contents ? new TextDecoder().decode(value.contents) : null};
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }));
}

// the input script's commands: [{time, verb, args}]
export function readScript(path) {
  return readFileSync(path, 'utf8').split('\n').map((line) => line.replace(/#.*/, '').trim()).filter(Boolean)
    .map((line) => {
      const [time, verb, ...args] = line.split(/\s+/);
      return {time: Number(time), verb, args: args.map(Number)};
    });
}

// the desktop program headless in a fresh folder; returns {folder, store, run}
export function runDesktop(args, {cwd} = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'quorvel-desktop-'));
  const run = spawnSync(DESKTOP, ['--headless', '--data-dir', join(folder, 'data'), ...args],
                        {cwd: cwd || folder, encoding: 'utf8', timeout: 300000});
  if (run.status !== 0) throw new Error(`the desktop program failed (${run.status}): ${run.stderr}`);
  const storePath = join(folder, 'data', 'UserDefault.json');
  return {folder, run, store: existsSync(storePath) ? decodeStore(readFileSync(storePath, 'utf8')) : null};
}

export function sessionFile(name) {
  return join(ROOT, 'tests/journey/sessions', name);
}

export {execFileSync};

// how far apart two PNGs are, decoded by the browser: the share of pixels whose channels differ by
// more than `near`, and the mean difference per channel; null when their sizes differ
export async function pictureDistance(page, first, second, near = 24) {
  return page.evaluate(async (a, b, near) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                             {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return {w: bitmap.width, h: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data};
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.w !== y.w || x.h !== y.h) return null;
    let far = 0, sum = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > near) ++far;
    }
    const count = x.data.length / 4;
    return {far: far / count, mean: sum / (count * 3), width: x.w, height: x.h};
  }, first.toString('base64'), second.toString('base64'), near);
}

// runs a held page's turns until its session is over (the script quits); the game time then
export async function runToEnd(page, most) {
  for (;;) {
    const going = await page.evaluate(() => Module._quorvel_web_turns(600));
    const now = await status(page);
    if (!going) return now;
    if (now.time > most) throw new Error(`the session went on past ${most} s`);
  }
}
