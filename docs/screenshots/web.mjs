// The README's pictures of the browser build: the main scene of a fresh install on a phone-sized
// page (390 x 844 at pixel ratio 3) in headless Chromium, in English and in Korean. Run by
// docs/screenshots/make once the site is built (./scripts/web) and tests/web/run has installed
// the test packages.
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import * as web from '../../tests/web/support.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = await web.serveSite();
const browser = await web.launchBrowser();
try {
  for (const lang of ['en', 'ko']) {
    const page = await web.phonePage(browser);
    await page.goto(site.url + `?seed=3&time=1767225600&lang=${lang}&country=US&fixed-steps&fast=0`);
    await web.started(page);
    await web.runTo(page, 9.3);
    await page.screenshot({path: join(here, `web_${lang}.png`)});
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
console.log('web: docs/screenshots/web_en.png and web_ko.png');
