// A worksheet made in a real Chromium, as a parent makes one: through the gate to the
// first child's report, "Print a worksheet", 20 questions with the key, and the browser
// downloads the PDF. The file is read back with poppler's pdftotext (the chapter's title
// and every question's number, the key's page) and checked with qpdf --check. The time
// to make it, the program's memory and the file's size are printed (the README's
// benchmark figures for the browser). The page runs on the virtual clock (?driven=SEED).
//   node --test worksheet.test.mjs   (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, site, shotsFolder, NUMBER_WORDS, labelOf } from './browser.mjs';

const shots = shotsFolder('worksheet');
const SEED = 1767312000;  // 2026-01-02 00:00 UTC

let server, browser, page;
const pageErrors = [];

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  page.on('pageerror', (e) => pageErrors.push(String(e)));
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const wait = (seconds) => page.evaluate((s) => Module.tamuWait(s), seconds);
const scene = async () => parseDump(await page.evaluate(() => Module.tamuDump()));
const screen = async () => (await scene()).find((n) => n.depth === 1)?.class;

async function tapNode(node) {
  const at = await designToPage(page, node.x, node.y);
  await page.mouse.click(at.x, at.y);
  await wait(0.1);
}

async function tapTag(tag) {
  const node = (await scene()).find((n) => n.visible && n.tag === tag);
  assert.ok(node, `no node tagged ${tag} on ${await screen()}`);
  await tapNode(node);
}

async function tapText(text) {
  const node = (await scene()).find((n) => n.visible && /(Button|Item)$/.test(n.class) && labelOf(n) === text);
  assert.ok(node, `no "${text}" on ${await screen()}`);
  await tapNode(node);
}

// Holds the gate's button, then types the answer to the multiplication it asks.
async function passParentalGate() {
  await wait(0.1);
  const hold = (await scene()).find((n) => n.visible && n.text === 'Hold');
  assert.ok(hold, 'the gate shows its hold button');
  const at = await designToPage(page, hold.x, hold.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await wait(2.5);
  await page.mouse.up();
  const question = (await scene()).find((n) => n.visible && /^What is \w+ times \w+\?$/.test(n.text || ''));
  assert.ok(question, 'after holding, the gate asks its question');
  const [, a, b] = question.text.match(/^What is (\w+) times (\w+)\?$/);
  for (const digit of String(NUMBER_WORDS.indexOf(a) * NUMBER_WORDS.indexOf(b))) await tapText(digit);
  await tapText('OK');
}

test('a parent makes a 20-question worksheet with its key in the browser and downloads it', { timeout: 240_000 }, async () => {
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await wait(1);
  const padlock = await designToPage(page, 660, 1220);
  await page.mouse.click(padlock.x, padlock.y);
  await passParentalGate();
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  await tapTag(3101);  // the first child's report
  await wait(1);
  await tapTag(3601);  // Print a worksheet
  await wait(1);
  assert.equal(await screen(), 'WorksheetLayer');
  await tapTag(3532);  // 20 questions

  const downloaded = page.waitForEvent('download', { timeout: 120_000 });
  let done = false;
  downloaded.then(() => { done = true; }, () => { done = true; });
  const started = Date.now();
  await tapTag(3551);  // Save as PDF
  let busyShot = false;
  while (!done) {
    await wait(0.05);
    if (!busyShot && (await scene()).some((n) => n.visible && /^\u2026 \d+ \/ 20$/.test(n.text || ''))) {
      await page.screenshot({ path: join(shots, 'making.png') });
      busyShot = true;
    }
  }
  const seconds = (Date.now() - started) / 1000;
  const download = await downloaded;
  assert.ok(busyShot, 'the screen counts the questions while the sheet is made');
  assert.match(download.suggestedFilename(), /^tamu-worksheet-1-1-\d+\.pdf$/);
  assert.equal(await download.failure(), null);
  const file = join(shots, 'sheet.pdf');  // kept beside the shots, to look at
  copyFileSync(await download.path(), file);
  await wait(0.2);
  await page.screenshot({ path: join(shots, 'downloaded.png') });
  assert.ok((await scene()).some((n) => n.text === `Saved: ${download.suggestedFilename()}`), 'the screen says where it went');

  execFileSync('qpdf', ['--check', file]);  // throws when the file is damaged
  const pages = execFileSync('pdfinfo', [file], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1];
  assert.equal(pages, '3', 'two pages of questions and the key');
  const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  for (let n = 1; n <= 20; n++) assert.match(text, new RegExp(`(^|\\s)${n}\\.`), `question ${n} is on the sheet`);
  assert.match(text, /— Answers/, 'the key has its page');
  const fonts = execFileSync('pdffonts', [file], { encoding: 'utf8' });
  assert.match(fonts, /LiberationSans/, fonts);
  assert.doesNotMatch(fonts.split('\n').slice(2).join('\n'), /\sno\s+no\s/, 'every font embedded');

  const memory = await page.evaluate(() => HEAPU8.length);
  console.log(`worksheet in the browser: 20 questions with the key in ${seconds.toFixed(1)} s (virtual-clock steps included), ` +
              `program memory ${(memory / 1048576).toFixed(0)} MB, ${(statSync(file).size / 1024).toFixed(0)} KB`);
  assert.deepEqual(pageErrors, []);
});
