// The page around the game: a tap under an open popup reaches nothing; a second tab on the game
// says it is open elsewhere; a browser without WebGL, or without storage, is told so; after the first
// visit the game starts and plays with the network cut.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import * as web from './support.mjs';

// a fresh install in the United States: the intro goes on to the main scene by itself
const FRESH = '?seed=3&time=1767225600&lang=en&country=US&fixed-steps&fast=0';
const SETTINGS = [373, 679], OK = [197, 349], START = [197, 239], REVIEW = [197, 417], SHARE = [333, 680];

let site, browser;
before(async () => {
  site = await web.serveSite();
  browser = await web.launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

async function freshMain(page) {
  await page.goto(site.url + FRESH);
  await web.started(page);
  const at = await web.runTo(page, 9.3);
  assert.equal(at.scene, web.MAIN, 'the main scene, with no popup');
  return at;
}

async function tapAndRun(page, [x, y], seconds) {
  await web.touch(page, x, y);
  return web.runTo(page, (await web.status(page)).time + seconds);
}

test('a tap under an open popup reaches nothing', async () => {
  const page = await web.phonePage(browser);
  const errors = web.watchConsole(page);
  try {
    await freshMain(page);
    assert.equal((await tapAndRun(page, SETTINGS, 0.5)).scene, web.MAIN | web.POPUP, 'the settings opened');
    // Start lies under the open settings, outside its panel
    const under = await tapAndRun(page, START, 2);
    assert.equal(under.scene, web.MAIN | web.POPUP, 'the tap on Start under the popup did nothing');
    // closed, the same tap starts a run: it was on Start
    assert.equal((await tapAndRun(page, OK, 1)).scene, web.MAIN, 'OK closed the settings');
    assert.ok((await tapAndRun(page, START, 2)).scene & web.GAME, 'Start began a run');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the browser\'s back gesture is Back, and turning the phone keeps the game in place', async () => {
  const page = await web.phonePage(browser);
  const errors = web.watchConsole(page);
  try {
    await freshMain(page);
    // Back on the main scene asks whether to leave
    await page.evaluate(() => history.back());
    await page.waitForFunction(() => history.state && history.state.quorvel);   // given back for the next one
    assert.equal((await web.runTo(page, 10)).scene, web.MAIN | web.POPUP, 'the back gesture opened the quit question');
    await page.keyboard.press('Escape');
    assert.equal((await web.runTo(page, 10.5)).scene, web.MAIN, 'Escape, Back again, closed it');
    // landscape: the design keeps its shape, with bars at the sides, drawn at the pixel ratio
    await page.setViewport({...web.PHONE, width: 844, height: 390});
    // the browser tells the page of the new size at its next frame
    await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return Math.abs(c.height - c.getBoundingClientRect().height * devicePixelRatio) <= 3;
    }, {timeout: 10000}).catch(() => {});
    await web.runTo(page, 11);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return {width: r.width, height: r.height, left: r.left, pixels: c.width, rows: c.height};
    });
    assert.ok(Math.abs(canvas.width / canvas.height - 394 / 700) < 0.01, `the design's shape: ${JSON.stringify(canvas)}`);
    assert.ok(Math.abs(canvas.height - 390) < 1 && canvas.left > 200, `letterboxed: ${JSON.stringify(canvas)}`);
    assert.ok(Math.abs(canvas.rows - canvas.height * 3) <= 3, `sharp at the pixel ratio: ${JSON.stringify(canvas)}`);
    assert.ok((await tapAndRun(page, START, 2)).scene & web.GAME, 'a tap on Start still lands on it');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the host opens addresses in a new tab and shares through the share sheet, else as a download', async () => {
  const page = await web.phonePage(browser);
  const errors = web.watchConsole(page);
  try {
    await freshMain(page);
    // what the page hands the browser, recorded instead of leaving for another site or a dialog
    await page.evaluate(() => {
      window.handed = [];
      window.open = (...args) => { handed.push({open: args}); return null; };
      navigator.canShare = () => true;
      navigator.share = async (data) => {
        const file = data.files && data.files[0];
        const head = file ? Array.from(new Uint8Array(await file.arrayBuffer()).slice(0, 4)) : [];
        handed.push({share: {text: data.text, name: file && file.name, type: file && file.type, head}});
      };
      HTMLAnchorElement.prototype.click = function () { handed.push({download: this.download, href: this.href}); };
    });
    await tapAndRun(page, SETTINGS, 0.5);
    await tapAndRun(page, REVIEW, 0.5);
    await tapAndRun(page, OK, 0.5);
    await tapAndRun(page, SHARE, 0.5);
    await page.evaluate(() => { delete navigator.share; navigator.share = undefined; });
    await tapAndRun(page, SHARE, 0.5);
    await new Promise((r) => setTimeout(r, 200));   // the share's file is read asynchronously
    const handed = await page.evaluate(() => window.handed);
    // the share reads its picture before it is handed on, so the download may come first
    const [open, share, download] = ['open', 'share', 'download'].map((kind) => handed.find((h) => kind in h));
    assert.equal(handed.length, 3, JSON.stringify(handed));
    assert.match(open.open[0], /^https:\/\//, 'the game page opens');
    assert.equal(open.open[1], '_blank', 'in a new tab');
    assert.match(share.share.text, /^#quorvel Quorvel is waiting/, 'the share has its text, from the string table');
    assert.deepEqual(share.share.head, [0x89, 0x50, 0x4e, 0x47], 'and its picture, a PNG');
    assert.equal(download.download, 'quorvel.png', 'with no share sheet the picture is a download');
    assert.match(download.href, /^blob:/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a second tab on the game says the game is open elsewhere', async () => {
  const first = await web.phonePage(browser);
  try {
    await first.goto(site.url + FRESH);
    await web.started(first);
    const second = await first.browserContext().newPage();
    await second.setViewport(web.PHONE);
    await second.goto(site.url + FRESH);
    await second.waitForFunction(() => !document.getElementById('cover').hidden &&
                                       /open in another tab/.test(document.getElementById('message').textContent),
                                 {timeout: 30000});
    assert.equal((await web.status(second)).time, -1, 'the second tab did not start the game');
    await second.close();
  } finally {
    await first.close();
  }
});

test('an option in the address the program refuses is shown, and the game does not start', async () => {
  const page = await web.phonePage(browser);
  try {
    await page.goto(site.url + '?seed=eleven');
    await page.waitForFunction(() => /could not start.*--seed/.test(document.getElementById('message').textContent),
                               {timeout: 60000});
    assert.equal((await web.status(page)).time, -1);
  } finally {
    await page.close();
  }
});

test('a browser without WebGL is told why the game cannot run', async () => {
  const plain = await web.launchBrowser(['--disable-3d-apis']);
  try {
    const page = await plain.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => /no WebGL/.test(document.getElementById('message').textContent), {timeout: 30000});
    assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'the program was not loaded');
  } finally {
    await plain.close();
  }
});

// IndexedDB missing (as some browsers' private windows) or refused when opened (as others', or a
// blocked site): the page says progress cannot be kept, and the program is not loaded
const NO_STORAGE = [
  ['missing', () => { delete window.indexedDB; Object.defineProperty(window, 'indexedDB', {value: undefined}); }],
  ['throwing on open', () => {
    IDBFactory.prototype.open = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
  }],
  ['failing the open', () => {
    IDBFactory.prototype.open = function () {
      const request = {result: undefined, error: new DOMException('blocked', 'UnknownError')};
      setTimeout(() => request.onerror?.({target: request}), 0);
      return request;
    };
  }],
];
for (const [how, block] of NO_STORAGE) {
  test(`a browser with IndexedDB ${how} is told its progress could not be kept`, async () => {
    const page = await web.phonePage(browser);
    try {
      await page.evaluateOnNewDocument(block);
      await page.goto(site.url + FRESH);
      await page.waitForFunction(() => /keeps no storage/.test(document.getElementById('message').textContent),
                                 {timeout: 30000});
      assert.equal(await page.evaluate(() => document.getElementById('bar').hidden), true, 'no progress bar');
      assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'the program was not loaded');
    } finally {
      await page.close();
    }
  });
}

test('after the first visit the game starts and plays with the network cut', async () => {
  const own = await web.serveSite();
  const page = await web.phonePage(browser);
  const errors = web.watchConsole(page);
  try {
    await page.goto(own.url + FRESH);
    await web.started(page);
    // the offline copy is whole once the worker is active
    const kept = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      while (registration.active.state !== 'activated') await new Promise((r) => setTimeout(r, 50));
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('quorvel-')));
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    });
    for (const file of ['/', '/quorvel.js', '/quorvel.wasm', '/quorvel.data', '/shell.js', '/manifest.webmanifest'])
      assert.ok(kept.includes(file), `${file} is kept offline`);
    await own.close();
    await page.setOfflineMode(true);
    await page.reload();
    await web.started(page);
    await web.runTo(page, 9.3);
    assert.ok((await tapAndRun(page, START, 2)).scene & web.GAME, 'Start began a run with no network');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await own.close();
  }
});
