// The browser build's figures, for ./scripts/bench: what a first visit downloads (each file as
// served, compressed), the time from navigation to the game's first frame and to the main scene,
// and the heaviest drawn frame of a session in headless Chromium on a phone-sized page.
//   node tests/web/bench.mjs
import {statSync} from 'node:fs';
import {join} from 'node:path';
import * as web from './support.mjs';

const site = await web.serveSite({'first-minutes.txt': web.sessionFile('first-minutes.txt')});
const browser = await web.launchBrowser();
const ms = (value) => `${value.toFixed(1)} ms`;
try {
  // ---- a first visit, in real time ---------------------------------------------------------
  const page = await web.phonePage(browser);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  // each file's body as served (compressed): its length as sent; a body the program's compile
  // streams is not seen whole by the page's counters, so the sent length is the one read
  const sent = new Map();
  client.on('Network.responseReceived', (e) => {
    const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    if (e.response.status === 200) sent.set(new URL(e.response.url).pathname, Number(headers['content-length'] || 0));
  });
  const started = Date.now();
  await page.goto(site.url + '?lang=en&country=US');
  const first = await web.waitFor(page, (s) => s.time > 0, 120, 'the first frame');
  const firstFrame = Date.now() - started;
  await web.waitFor(page, (s) => (s.scene & web.MAIN) !== 0, 120, 'the main scene');
  const mainScene = Date.now() - started;
  // the offline copy is made by the worker beside the page: its requests are counted too
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (registration.active.state !== 'activated') await new Promise((r) => setTimeout(r, 50));
  });
  await new Promise((r) => setTimeout(r, 500));
  await page.close();
  const bytes = sent;
  let total = 0;
  console.log('== web: a first visit (390 x 844 at pixel ratio 3, headless Chromium, served gzip-compressed)');
  for (const [path, size] of [...bytes].sort((a, b) => b[1] - a[1])) {
    total += size;
    const built = statSync(join(web.SITE, path === '/' ? 'index.html' : path)).size;
    console.log(`  ${path.padEnd(24)} ${(size / 1024).toFixed(1).padStart(9)} KiB   (${(built / 1024).toFixed(1)} KiB as built)`);
  }
  console.log(`  ${'all'.padEnd(24)} ${(total / 1024).toFixed(1).padStart(9)} KiB`);
  console.log(`  machine: load ${(await import('node:os')).loadavg()[0].toFixed(1)}`);
  console.log(`  navigation to the first frame ${ms(firstFrame)}, to the main scene ${ms(mainScene)} (game time then ${first.time.toFixed(2)} s at the first frame)`);

  // ---- the frames of a session, each drawn and waited for -----------------------------------
  // the bot's first minutes (consent, tutorial, a run, the lists) stepped by the page; one frame in
  // twelve drawn and finished, its time from the turn to the GL work done; at the phone's pixel
  // ratio, then at 1, where the page's canvas has a ninth of the pixels
  for (const ratio of [3, 1]) {
    const held = await web.phonePage(browser);
    await held.setViewport({...web.PHONE, deviceScaleFactor: ratio});
    await held.goto(site.url + '?seed=3&time=1767225600&lang=en&country=DE&script=first-minutes.txt&fast=0');
    await web.started(held);
    const times = await held.evaluate(() => {
      const gl = Module.ctx;
      const spent = [];
      let going = true;
      while (going && Module._quorvel_web_game_time() < 235) {
        going = Module._quorvel_web_turns(11);
        if (!going) break;
        const start = performance.now();
        going = Module._quorvel_web_turns(1);
        gl.finish();
        spent.push(performance.now() - start);
      }
      return spent;
    });
    await held.close();
    times.sort((a, b) => a - b);
    const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
    console.log(`== web: ${times.length} drawn frames of the first four minutes at pixel ratio ${ratio} (turn, drawing, GL finished)`);
    console.log(`  median ${ms(at(0.5))}, 99th percentile ${ms(at(0.99))}, heaviest ${ms(times[times.length - 1])}`);
  }
} finally {
  await browser.close();
  await site.close();
}
