// Keyboard play in the browser: Tab shows the focus ring (the dump marks its node), Tab and
// Enter go from the title through the grade selection and the chapter list into a chapter,
// a digit answers, and a key typed into another element of the page (a button of a screen
// reader's mirror) is that element's alone.
//   node --test keys.test.mjs        (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, parseDump, site, shotsFolder } from './browser.mjs';

let server, browser, page;
const shots = shotsFolder();

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  await page.goto(server.url, { waitUntil: 'load' });
  await waitForScene('StartLayer');
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function waitForScene(name) {
  await page.waitForFunction((n) => window.Module && Module.tamuSceneClass && Module.tamuSceneClass() === n,
                             name, { timeout: TIMEOUT });
  await page.waitForTimeout(700);  // the fade
}

const focused = async () => parseDump(await page.evaluate(() => Module.tamuDump())).find((n) => n.focus === true);

async function keys(...names) {
  for (const name of names) await page.keyboard.press(name);
}

test('Tab shows the ring on the title\'s first button, reading from the top right', async () => {
  assert.equal(await focused(), undefined, 'no ring before a key');
  await keys('Tab');
  const node = await focused();
  assert.ok(node, 'Tab puts the ring on a node');
  assert.equal(node.frame, 'parents_btn1.png');
  await keys('Tab');
  assert.equal((await focused()).frame, 'start_btn1_android.png');
  await page.screenshot({ path: join(shots, 'focus_title.png') });
});

test('a key typed into another element of the page presses nothing in the game', async () => {
  await page.evaluate(() => {
    const b = document.createElement('button');
    b.id = 'elsewhere';
    b.textContent = 'elsewhere';
    document.body.appendChild(b);
    b.focus();
  });
  await keys('Enter', 'Tab');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => Module.tamuSceneClass()), 'StartLayer');
  await page.evaluate(() => { document.getElementById('elsewhere').remove(); document.body.focus(); });
  assert.equal((await focused()).frame, 'start_btn1_android.png', 'the game\'s ring stayed where it was');
});

test('Enter, Tab and a digit play from the title into a chapter\'s first answer', async () => {
  await keys('Enter');
  await waitForScene('SelectPassLayer');
  await keys('Tab', 'Tab', 'Tab', 'Enter');  // back, the crossword, grade 1
  await waitForScene('ListLayer');
  await keys('Tab', 'Tab');                   // back, chapter 1
  assert.equal((await focused()).class, 'TableViewCell');
  await keys('Enter');
  await waitForScene('GameLayer');
  await page.waitForFunction(() => /"class":"MyOptionItem"/.test(Module.tamuDump()), null, { timeout: TIMEOUT });
  await page.waitForTimeout(3500);  // the countdown
  const before = parseDump(await page.evaluate(() => Module.tamuDump())).find((n) => /^\d+\/10$/.test(n.text || ''));
  assert.equal(before?.text, '1/10');
  // Every digit in turn: one of them is right, and the chapter moves on once the tick has
  // been held and the board has slid away; a wrong one only dims its button.
  for (const digit of ['1', '2', '3', '4']) {
    await keys(digit);
    const moved = await page.waitForFunction(() => /"text":"(\d+)\/10"/.exec(Module.tamuDump())?.[1] !== '1',
                                            null, { timeout: 2500 })
      .then(() => true, () => false);
    if (moved) return;
  }
  assert.fail('no digit answered the first question');
});
