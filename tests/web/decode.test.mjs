// A page without threads decodes images on its main thread: where a scene asks for many at once
// (the intro giving way to the main scene), the decoding is spread over frames, so that no one
// turn carries most of it. That the scene then draws whole is the desktop's picture of it
// (same.test.mjs).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import * as web from './support.mjs';

const FRESH = '?seed=3&time=1767225600&lang=en&country=US&fixed-steps&fast=0';
// the intro gives way to the main scene at seven seconds
const BEFORE_MAIN = 6.5, AFTER_MAIN = 8.5;

let site, browser;
before(async () => {
  site = await web.serveSite();
  browser = await web.launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

test('the main scene\'s images are decoded over several frames, none of them carrying most', async () => {
  const page = await web.phonePage(browser);
  const errors = web.watchConsole(page);
  try {
    await page.goto(site.url + FRESH);
    await web.started(page);
    await web.runTo(page, BEFORE_MAIN);
    // each turn drawn, as the browser's frames are, and timed
    const turns = await page.evaluate((until) => {
      const spent = [];
      while (Module._quorvel_web_game_time() < until) {
        const start = performance.now();
        if (!Module._quorvel_web_turns(1)) break;
        spent.push({ms: performance.now() - start, scene: Module._quorvel_web_scene()});
      }
      return spent;
    }, AFTER_MAIN);
    assert.equal(turns.at(-1).scene, web.MAIN, 'the main scene came');
    // what the change cost beyond a plain turn's work
    const plain = turns.map((t) => t.ms).sort((a, b) => a - b)[Math.floor(turns.length / 2)];
    const extra = turns.map((t) => Math.max(0, t.ms - plain));
    const total = extra.reduce((a, b) => a + b, 0), longest = Math.max(...extra);
    assert.ok(total > 0, 'the change cost something');
    assert.ok(longest < total * 0.4,
              `the longest turn carried ${longest.toFixed(1)} of ${total.toFixed(1)} ms beyond a plain turn's`);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
