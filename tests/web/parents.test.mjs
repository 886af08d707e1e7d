// The parents' corner in a real Chromium, as a family uses it: a child plays a chapter,
// then a grown-up opens the corner from the title's padlock through the gate (holds the
// button, reads the multiplication, types the answer), opens the child's profile, types a
// name on the keyboard and exports the answers: the browser downloads a CSV file with the
// chapter's ten answers. Then names in every alphabet reach the name field through the
// page's hidden text input: text inserted as a phone's keyboard inserts it ("Zoë", "Ñandú",
// "Straße", "João"), Backspace erasing one character, and a Chinese name composed in pinyin
// (CDP's Input.imeSetComposition, shown in the field while composed) and handed over in
// characters. The page runs on a virtual clock (?driven=SEED) that only Module.tamuWait
// moves; taps are real mouse clicks on the canvas.
//   node --test parents.test.mjs   (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, labelOf, site, shotsFolder, passParentalGate } from './browser.mjs';

const shots = shotsFolder('parents');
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
const shown = async (text) => (await scene()).some((n) => n.visible && n.text === text);
const focusedId = () => page.evaluate(() => document.activeElement?.id || '');

async function tap(x, y) {
  const at = await designToPage(page, x, y);
  await page.mouse.click(at.x, at.y);
}

// Taps the visible button that says `text`, or fails naming the screen.
async function tapText(text) {
  const nodes = await scene();
  const node = nodes.find((n) => n.visible && /(Button|Item)$/.test(n.class) && labelOf(n) === text);
  assert.ok(node, `no "${text}" on ${nodes.find((n) => n.depth === 1)?.class}`);
  await tap(node.x, node.y);
  await wait(0.1);
}

const passGate = () => passParentalGate(page, { scene, wait, press: tapText });

test('a child plays a chapter; a grown-up passes the gate, names the child and downloads its answers', { timeout: 180_000 }, async () => {
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await wait(1);

  // The child: chapter 1 of grade 1, each fruit counted and the button with that number tapped.
  await tap(360, 630);   // Start
  await wait(1);
  await tap(530, 950);   // grade 1
  await wait(1);
  await tap(200, 1070);  // chapter 1
  await wait(4);         // the countdown
  const counted = [];
  for (let question = 1; question <= 10; question++) {
    const nodes = await scene();
    const board = nodes.find((n) => n.tag === 121 && n.visible);
    assert.ok(board, `question ${question}: no board`);
    const fruit = board.children.filter((n) => n.visible && /^f\d+\.png$/.test(n.frame || '')).length;
    const right = nodes.find((n) => n.class === 'MyOptionItem' && n.visible && labelOf(n) === String(fruit));
    assert.ok(right, `question ${question}: no button says ${fruit}`);
    counted.push(String(fruit));
    await tap(right.x, right.y);
    await wait(1.2);  // the tick is held 0.6 s, then the next board slides in
  }
  await wait(1.5);
  assert.equal(await screen(), 'GameLayer');
  assert.ok((await scene()).some((n) => n.class === 'FinishDlgLayer'), 'the tenth answer opens the result');

  // Back to the title, where the padlock stands.
  for (let i = 0; i < 4 && (await screen()) !== 'StartLayer'; i++) {
    await page.keyboard.press('Escape');
    await wait(1);
  }
  assert.equal(await screen(), 'StartLayer');

  // The grown-up: the padlock, the gate, the first child's profile.
  await tap(660, 1220);
  await passGate();
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  const edit = (await scene()).find((n) => n.tag === 3201);  // the first child's Edit button
  assert.ok(edit, 'the corner lists the first child');
  await tap(edit.x, edit.y);
  await wait(1);
  assert.equal(await screen(), 'ProfileEditLayer');

  // A name typed on the keyboard: letters as typed, digits left out, Backspace erases.
  // The ë comes as a keyboard with that key sends it (Playwright types only the keys of a
  // US keyboard as key events).
  await page.keyboard.type('Zo');
  const cdp = await browser.context.newCDPSession(page);
  for (const type of ['keyDown', 'keyUp']) await cdp.send('Input.dispatchKeyEvent', { type, key: 'ë', text: 'ë' });
  await page.keyboard.type('2x');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  await wait(0.1);
  assert.ok((await scene()).some((n) => n.text === 'Zoë'), 'the name field shows Zoë, its cursor gone');

  // The export: a download of the child's answers, named by the child's number and the day.
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: TIMEOUT }),
                                        tapText('Export answers')]);
  await wait(0.1);
  await page.screenshot({ path: join(shots, 'exported.png') });
  assert.equal(download.suggestedFilename(), 'tamu-child1-2026-01-02.csv');
  assert.equal(await download.failure(), null);
  const lines = readFileSync(await download.path(), 'utf8').trimEnd().split('\n');
  assert.equal(lines[0], '\uFEFFtime,mode,grade,chapter,kind,answer,correct,first_try,seconds', 'the byte order mark, then the header');
  const rows = lines.slice(1).map((l) => l.split(','));
  assert.equal(rows.length, 10, lines.join('\n'));
  assert.deepEqual(rows.map((r) => r[5]), counted, 'the answers given, in order');
  for (const [time, mode, grade, chapter, , , correct, firstTry] of rows) {
    assert.match(time, /^2026-01-02T00:00:\d\dZ$/);
    // a new install's first child plays calm
    assert.deepEqual([mode, grade, chapter, correct, firstTry], ['calm', '1', '1', '1', '1']);
  }
  assert.ok((await scene()).some((n) => n.text === 'Saved: tamu-child1-2026-01-02.csv'), 'the screen says where it went');
  assert.deepEqual(pageErrors, []);
});

test('names in every alphabet reach the name field through the page\'s text input', { timeout: 180_000 }, async () => {
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await wait(1);
  await tap(660, 1220);  // the padlock
  await passParentalGate(page, { scene, wait, press: tapText });
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  await tapText('Add a child');
  await wait(1);
  assert.equal(await screen(), 'ProfileEditLayer');
  assert.equal(await focusedId(), 'tamu-text', 'the hidden input has the focus while the name is typed');

  const cdp = await browser.context.newCDPSession(page);
  for (const [name, erased] of [['Zoë', 'Zo'], ['Ñandú', 'Ñand'], ['Straße', 'Straß'], ['João', 'Joã']]) {
    await page.keyboard.insertText(name);
    await wait(0.1);
    assert.ok(await shown(name + '|'), `the field shows ${name}`);
    await page.keyboard.press('Backspace');
    await wait(0.1);
    assert.ok(await shown(erased + '|'), `one Backspace leaves ${erased}`);
    for (let i = 0; i < [...erased].length; i++) await page.keyboard.press('Backspace');
    await wait(0.1);
    assert.ok(await shown('|'), `the field is empty again after ${name}`);
  }

  // A phone's keyboard sends no Backspace key: it deletes in the input, which erases too.
  await page.keyboard.insertText('Leo');
  await page.evaluate(() => document.execCommand('delete'));
  await wait(0.1);
  assert.ok(await shown('Le|'), 'a deletion in the input erases a letter');
  for (let i = 0; i < 2; i++) await page.keyboard.press('Backspace');

  // Pinyin composed, then its characters chosen, twice.
  await cdp.send('Input.imeSetComposition', { text: 'wang', selectionStart: 4, selectionEnd: 4 });
  await wait(0.1);
  assert.ok(await shown('wang|'), 'the composition is shown at the cursor');
  await cdp.send('Input.insertText', { text: '王' });
  await cdp.send('Input.imeSetComposition', { text: 'xiao ming', selectionStart: 9, selectionEnd: 9 });
  await wait(0.1);
  assert.ok(await shown('王xiao ming|'));
  await page.screenshot({ path: join(shots, 'composing.png') });
  await cdp.send('Input.insertText', { text: '小明' });
  await wait(0.1);
  assert.ok(await shown('王小明|'), 'the chosen characters are the name');
  await page.keyboard.press('Enter');
  await wait(0.1);
  assert.ok(await shown('王小明'), 'Enter ends the typing');
  assert.notEqual(await focusedId(), 'tamu-text', 'and lets the input go');
  await page.screenshot({ path: join(shots, 'named.png') });

  // A tap on the field gives the input the focus again.
  await tap(360, 1045);
  await wait(0.1);
  assert.equal(await focusedId(), 'tamu-text');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  assert.ok(await shown('王小明'), 'the corner names the child');
  assert.deepEqual(pageErrors, []);
});
