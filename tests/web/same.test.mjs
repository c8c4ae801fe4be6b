// The same game as the desktop's: the same seed, clock and input script end in the same store in
// the page as in the headless desktop program, and the main scene looks the same in either, in
// English and in Korean.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import * as web from './support.mjs';

const SESSION = web.sessionFile('first-minutes.txt');
const STARTED = ['--seed', '3', '--time', '1767225600', '--lang', 'en', '--country', 'DE'];
const scratch = mkdtempSync(join(tmpdir(), 'quorvel-same-'));
// the main scene of a fresh install in the United States (no consent asked), in either language
const MAIN_SHOT = join(scratch, 'main-shot.txt');
writeFileSync(MAIN_SHOT, '9 screenshot main.png\n9.1 quit\n');

let site, browser, errors;
before(async () => {
  site = await web.serveSite({'first-minutes.txt': SESSION, 'main-shot.txt': MAIN_SHOT});
  browser = await web.launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
  rmSync(scratch, {recursive: true, force: true});
});

async function held(query) {
  const page = await web.phonePage(browser);
  errors = web.watchConsole(page);
  await page.goto(site.url + query + '&fast=0');
  await web.started(page);
  return page;
}

// the player id is made from the data folder's path, which is /data/ in the page and a fresh
// temporary one for the desktop program: everything else must be the same
function withoutPlayerId(store) {
  const {H_D: {strUserId, ...profile}, ...rest} = store;
  assert.match(strUserId, /^(g\d{17})?$/);
  return {...rest, H_D: profile};
}

test('the same session ends in the same store in the page as in the desktop program', async () => {
  const desktop = web.runDesktop([...STARTED, '--script', SESSION]);
  let page;
  try {
    page = await held('?seed=3&time=1767225600&lang=en&country=DE&script=first-minutes.txt');
    const end = await web.runToEnd(page, 400);
    assert.ok(end.time > 200, `the whole session was played (${end.time} s)`);
    const store = await web.pageStore(page);
    assert.ok(store.S_D.arScoreList.some((s) => s.Best_Score > 0), 'the session scored');
    assert.deepEqual(withoutPlayerId(store), withoutPlayerId(desktop.store));
    assert.deepEqual(errors, []);
  } finally {
    await page?.close();
    rmSync(desktop.folder, {recursive: true, force: true});
  }
});

for (const lang of ['en', 'ko']) {
  test(`the main scene in ${lang} looks as the desktop program draws it`, async () => {
    const desktop = web.runDesktop(['--seed', '3', '--time', '1767225600', '--lang', lang, '--country', 'US',
                                    '--script', MAIN_SHOT]);
    let page;
    try {
      const expected = readFileSync(join(desktop.folder, 'main.png'));
      page = await held(`?seed=3&time=1767225600&lang=${lang}&country=US&script=main-shot.txt`);
      await web.runToEnd(page, 30);
      assert.ok((await web.status(page)).scene & web.MAIN, 'the main scene was up');
      const drawn = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/main.png'))));
      const distance = await web.pictureDistance(page, drawn, expected);
      assert.ok(distance, 'the pictures are of one size');
      assert.ok(distance.far < 0.01 && distance.mean < 2, `the page's picture is the desktop's: ${JSON.stringify(distance)}`);
      // the other language's picture is far from this one: the test tells the languages apart
      const other = web.runDesktop(['--seed', '3', '--time', '1767225600', '--lang', lang === 'en' ? 'ko' : 'en',
                                    '--country', 'US', '--script', MAIN_SHOT]);
      const apart = await web.pictureDistance(page, drawn, readFileSync(join(other.folder, 'main.png')));
      rmSync(other.folder, {recursive: true, force: true});
      assert.ok(apart.far > 0.01, `the languages' pictures differ: ${JSON.stringify(apart)}`);
      assert.deepEqual(errors, []);
    } finally {
      await page?.close();
      rmSync(desktop.folder, {recursive: true, force: true});
    }
  });
}
