// Worksheets made in a real Chromium, as a parent makes them: through the gate to the
// first child's report, "Print a worksheet", 20 questions with the key, and the browser
// downloads the PDF. The file is read back with poppler's pdftotext (every question's
// number, the key's page), pdffonts (embedded) and qpdf --check, and its text is the
// native program's for the same chapter and seed (tamu --worksheet). The PDF writer is
// fetched only then, never on the first visit; leaving while a sheet is made ends it; a
// sheet in Chinese fetches the Chinese print face and embeds it. The time to make the
// sheet, the program's memory and the file's size are printed (the README's benchmark
// figures for the browser). The page runs on the virtual clock (?driven=SEED).
//   node --test worksheet.test.mjs   (TAMU_SITE: the built site; TAMU_NATIVE: the native program)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, site, native, shotsFolder, NUMBER_WORDS, labelOf } from './browser.mjs';

const shots = shotsFolder('worksheet');
const SEED = 1767312000;  // 2026-01-02 00:00 UTC

let server, browser, page;
const pageErrors = [];
const requested = [];  // the site's paths the page asked for
const writerOrFace = () => requested.filter((p) => /tamu_pdf\.|-print\.ttf$/.test(p));

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  page.on('request', (r) => requested.push(new URL(r.url()).pathname));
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

// Taps "Save as PDF" and moves the clock on until the browser downloads the sheet; the
// file (kept in the shots as `name`) and the seconds it took. `whileMaking` runs once
// when the screen first counts a question made.
async function makeSheet(name, questions, whileMaking = async () => {}) {
  const downloaded = page.waitForEvent('download', { timeout: 120_000 });
  let done = false;
  downloaded.then(() => { done = true; }, () => { done = true; });
  const started = Date.now();
  await tapTag(3551);  // Save as PDF
  let counted = false;
  while (!done) {
    await wait(0.05);
    if (!counted && (await scene()).some((n) => n.visible && new RegExp(`^\u2026 \\d+ / ${questions}$`).test(n.text || ''))) {
      counted = true;
      await whileMaking();
    }
  }
  const seconds = (Date.now() - started) / 1000;
  const download = await downloaded;
  assert.ok(counted, 'the screen counts the questions while the sheet is made');
  assert.equal(await download.failure(), null);
  const file = join(shots, name);
  copyFileSync(await download.path(), file);
  await wait(0.2);
  assert.ok((await scene()).some((n) => n.text?.endsWith(download.suggestedFilename())), 'the screen says where it went');
  return { file, seconds, suggested: download.suggestedFilename() };
}

const pdfText = (file) => execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });

// The same sheet made by the native program, on a data folder of its own.
function nativeSheet(args, file) {
  const home = mkdtempSync(join(tmpdir(), 'tamu-sheet-'));
  try {
    execFileSync(native, [...args, '--out', file], { env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'),
      XDG_CONFIG_HOME: join(home, 'config') }, stdio: 'ignore' });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
  return file;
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
  assert.deepEqual(writerOrFace(), [], 'a visit that makes no sheet fetches neither the PDF writer nor the print face');

  // Leaving while the sheet is made ends it; the next one is made whole.
  await makeSheetLeftEarly();
  await tapTag(3601);
  await wait(1);
  await tapTag(3532);  // 20 questions
  const { file, seconds, suggested } = await makeSheet('sheet.pdf', 20,
    () => page.screenshot({ path: join(shots, 'making.png') }));
  assert.match(suggested, /^tamu-worksheet-1-1-\d+\.pdf$/);
  await page.screenshot({ path: join(shots, 'downloaded.png') });
  assert.ok(writerOrFace().some((p) => p.endsWith('/tamu_pdf.wasm')), 'the PDF writer is fetched for the sheet');
  assert.ok(!writerOrFace().some((p) => p.endsWith('-print.ttf')), 'an English sheet needs no Chinese face');

  execFileSync('qpdf', ['--check', file]);  // throws when the file is damaged
  const pages = execFileSync('pdfinfo', [file], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1];
  assert.equal(pages, '3', 'two pages of questions and the key');
  const text = pdfText(file);
  for (let n = 1; n <= 20; n++) assert.match(text, new RegExp(`(^|\\s)${n}\\.`), `question ${n} is on the sheet`);
  assert.match(text, /— Answers/, 'the key has its page');
  const fonts = execFileSync('pdffonts', [file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  assert.match(fonts, /LiberationSans/, fonts);
  assert.doesNotMatch(fonts.split('\n').slice(2).join('\n'), /\sno\s+no\s/, 'every font embedded');

  // The same questions and answers, in the same places, as the native program's sheet.
  const seed = text.match(/seed (\d+)/)[1];
  const nativeFile = nativeSheet(['--worksheet', '1:1', '--seed', seed, '--pages', '2'], join(shots, 'sheet-native.pdf'));
  assert.equal(text, pdfText(nativeFile), 'the browser prints the sheet the native program prints');

  const memory = await page.evaluate(() => HEAPU8.length);
  console.log(`worksheet in the browser: 20 questions with the key in ${seconds.toFixed(1)} s (virtual-clock steps included), ` +
              `program memory ${(memory / 1048576).toFixed(0)} MB, ${(statSync(file).size / 1024).toFixed(0)} KB`);

  // In Chinese: the corner's language button, then a sheet of ten.
  await page.keyboard.press('Escape');
  await wait(1);
  await page.keyboard.press('Escape');
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  const pageLanguage = () => page.evaluate(() => document.documentElement.lang);
  assert.equal(await pageLanguage(), 'en');
  for (let i = 0; i < 6 && !(await scene()).some((n) => n.tag === 3401 && labelOf(n) === '中文'); i++) {
    await tapTag(3401);
    await wait(0.5);
  }
  assert.equal(await pageLanguage(), 'zh-CN', "the page's lang follows the game's language");
  await tapTag(3101);
  await wait(1);
  await tapTag(3601);
  await wait(1);
  const chinese = await makeSheet('sheet-zh.pdf', 10);
  assert.ok(writerOrFace().some((p) => p.endsWith('/NotoSansSC-Bold-print.ttf')), 'the Chinese face is fetched');
  execFileSync('qpdf', ['--check', chinese.file]);
  const chineseFonts = execFileSync('pdffonts', [chinese.file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  assert.match(chineseFonts, /NotoSansCJKsc-Bold.*\syes\s/, chineseFonts);  // the print face, embedded
  const chineseText = pdfText(chinese.file);
  assert.match(chineseText, /[\u4e00-\u9fff]/, 'the sheet is in Chinese');
  const chineseSeed = chineseText.match(/seed (\d+)/)[1];
  assert.equal(chineseText, pdfText(nativeSheet(['--worksheet', '1:1', '--seed', chineseSeed, '--pages', '1', '--language', 'zh'],
    join(shots, 'sheet-zh-native.pdf'))));
  await page.screenshot({ path: join(shots, 'downloaded-zh.png') });
  assert.deepEqual(pageErrors, []);
});

// Starts a sheet and leaves with the back key once a question is made: the report shows,
// nothing is downloaded, and the page reports no error.
async function makeSheetLeftEarly() {
  let downloads = 0;
  const count = () => { downloads++; };
  page.on('download', count);
  await tapTag(3551);
  for (let i = 0; i < 200 && !(await scene()).some((n) => n.visible && /^\u2026 \d+ \/ 10$/.test(n.text || '')); i++) await wait(0.05);
  await page.keyboard.press('Escape');
  await wait(1);
  assert.equal(await screen(), 'ReportLayer', 'the back key leaves while the sheet is made');
  await wait(1);
  page.off('download', count);
  assert.equal(downloads, 0, 'a sheet left unfinished is not downloaded');
}
