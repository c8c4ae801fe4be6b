// A first session on a phone-sized touch screen: the intro leads to the main scene, then Start, the
// first-play tutorial and a run are played with touch events; the run's score and coins are in the
// store, a reload finds every record again, and hiding the page stores the folder in IndexedDB.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import * as web from './support.mjs';

// the taps of the bot's first minutes on a fresh install in Germany (consent, Start, the tutorial, a
// run), made here as touches at the same game times: the page is held, the test runs its turns up
// to each touch, as the headless program steps
const SESSION = web.readScript(web.sessionFile('first-minutes.txt'));
const OPTIONS = '?seed=3&time=1767225600&lang=en&country=DE&fixed-steps&fast=0';
const RUN_OVER = 86;   // game seconds: the first run has ended and its score is shown

let site, browser, page, errors;
before(async () => {
  site = await web.serveSite();
  browser = await web.launchBrowser();
  page = await web.phonePage(browser);
  errors = web.watchConsole(page);
});
after(async () => {
  await browser?.close();
  await site?.close();
});

test('the intro leads to the main scene, and a run played by touch is in the store', async () => {
  await page.goto(site.url + OPTIONS);
  await web.started(page);
  const taps = SESSION.filter((c) => c.verb === 'tap' && c.time < RUN_OVER);
  let sawMain = false, sawGame = false;
  for (const tap of taps) {
    const now = await web.runTo(page, tap.time);
    sawMain ||= (now.scene & web.MAIN) !== 0;
    sawGame ||= (now.scene & web.GAME) !== 0;
    await web.touch(page, tap.args[0], tap.args[1]);
  }
  await web.runTo(page, RUN_OVER);
  assert.ok(sawMain, 'the main scene came after the intro');
  assert.ok(sawGame, 'Start led into a run');

  const store = await web.pageStore(page);
  const stage1 = store.S_D.arScoreList.find((s) => s.Score_Id === 'Stage1_Score');
  assert.ok(stage1.Best_Score > 0, `a score was stored: ${JSON.stringify(stage1)}`);
  assert.ok(store.M_D.nCoin > 10, `the run paid coins beyond the first 10: ${JSON.stringify(store.M_D)}`);
  assert.equal(store.H_D.nGameCount, 1, 'one run was played');
  assert.ok(store.H_D.nGuideNum > 0, 'the tutorial was passed');
  // the run's save reached IndexedDB by itself, with the page neither hidden nor closed
  const inFolder = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/UserDefault.json')));
  let stored;
  for (let tries = 0; tries < 100; ++tries) {
    stored = (await web.storedFiles(page))['/data/UserDefault.json'];
    if (stored && stored.text === inFolder) break;
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.equal(stored && stored.text, inFolder, 'the saved store is in IndexedDB');
  assert.deepEqual(errors, []);
});

test('hiding the page stores the folder in IndexedDB', async () => {
  await page.evaluate(() => window.quorvelSync());
  const before = await web.storedFiles(page);
  const key = '/data/UserDefault.json';
  assert.ok(before[key], 'the store was kept in IndexedDB');
  // the phone going to the background: the page hidden, as the browser reports it
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.evaluate(() => window.quorvelSync());
  const stored = await web.storedFiles(page);
  assert.ok(stored[key].timestamp > before[key].timestamp, 'the background handler saved, and the save was stored');
  const inFolder = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/data/UserDefault.json')));
  assert.equal(stored[key].text, inFolder, 'IndexedDB holds the folder as the game left it');
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.deepEqual(errors, []);
});

test('a reload keeps every record', async () => {
  const kept = await web.pageStore(page);
  await page.reload();
  // the stored folder is read before the game starts: the launch already has it
  await web.started(page);
  await web.runTo(page, 1);
  const reloaded = await web.pageStore(page);
  for (const record of Object.keys(kept)) {
    // the records as the game read them back; their save time moves on with the new launch
    const strip = ({TIME_FLAG, ...rest}) => rest;
    assert.deepEqual(strip(reloaded[record]), strip(kept[record]), `the record ${record} came back`);
  }
  assert.deepEqual(errors, []);
});
