// The plural categories the game takes for a count in the browser (the web backend's
// Intl.PluralRules, called through the program) against the table node's Intl wrote,
// which the desktop's ICU is tested against too (tests/unit/CountedTextTest.cpp): the
// same forms for every count 0-1000 in every language on both backends.
//   node --test plural.test.mjs      (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, site } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const LANGUAGES = ['en', 'es', 'fr', 'de', 'pt-BR', 'zh'];  // the program's order
let server, browser, page;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the browser build takes the same plural category as the desktop for 0-1000', async () => {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  const rows = readFileSync(join(here, '../data/plural_categories.tsv'), 'utf8').trim().split('\n')
    .map((line) => line.split('\t'));
  assert.equal(rows.length, 6 * 1001);
  const differing = await page.evaluate(([rows, languages]) => rows
    .filter(([language, count, category]) =>
      Module.tamuPluralCategory(languages.indexOf(language), Number(count)) !== category)
    .map((row) => row.join(' ')), [rows, LANGUAGES]);
  assert.deepEqual(differing, []);
});
