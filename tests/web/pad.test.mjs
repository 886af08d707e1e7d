// The number pad and counting by touching in a real Chromium, through the screen reader's
// mirror: in the skills section's "Add Within 10" chapter the first question is picked and
// the second written on the pad; each of the pad's keys is a button of the question's
// group, pressing them as a screen reader does writes the number, OK answers it, and the
// game moves on. The counters are counted by the numbers a touch gives them.
//   node --test pad.test.mjs   (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, parseDump, site } from './browser.mjs';
import { accessibilityTree as readTree, nameOf, pressByName } from './screen_reader.mjs';

const SEED = 1767312000;
// Skills open to chapter 27, timed play, the chapters in their present order.
const SETTINGS = 'tamu-settings 1\nb Torvi_Data_Existed 1\nb Calm_Mode 0\ni profile_1_avatar 0\n' +
  'b profile_1_exists 1\ns profile_1_name =\ni 3_ChapterOrder 2\ni 3_EnableQuestionNum 27\nend 7\n';
let server, browser, page, cdp;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  cdp = await browser.context.newCDPSession(page);
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await page.evaluate((s) => { localStorage.clear(); localStorage.setItem('tamu.settings', s); }, SETTINGS);
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await wait(1);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function wait(seconds) {
  await page.evaluate((s) => Module.tamuWait(s), seconds);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const scene = async () => parseDump(await page.evaluate(() => Module.tamuDump()));
const screen = () => page.evaluate(() => Module.tamuSceneClass());
const accessibilityTree = () => readTree(cdp);
const press = (name) => pressByName(cdp, page, name, wait);



// Every node of the dump (parseDump lists them all, each also under its parent).
const flat = (nodes) => nodes;
const subtree = (node) => [node, ...node.children.flatMap(subtree)];

test('the pad is reached through the mirror, key by key, and a written answer moves the chapter on', { timeout: 180_000 }, async () => {
  await press('Start');
  await wait(1);
  await press('Skills');
  await wait(1);
  await press('Add Within 10');
  await wait(4);
  assert.equal(await screen(), 'GameLayer');

  for (let question = 1; question <= 2; question++) {
    const spots = flat(await scene()).filter((n) => n.class === 'CountSpot' && n.visible);
    assert.ok(spots.length > 0, `question ${question}: counters to count`);
    const tree = await accessibilityTree();
    const group = tree.byRole('group')[0];
    assert.ok(group, `question ${question}: the buttons grouped under the question`);
    const names = tree.buttons(group).map(nameOf);
    const answer = String(spots.length);
    if (question === 1) {
      assert.ok(names.includes(answer), `the picked question offers ${answer} (${names})`);
      await press(answer);
    } else {
      for (const key of ['1', '2', '3', '4', '5', 'Rub out', '6', '7', '8', '9', '0', 'OK'])
        assert.ok(names.includes(key), `the pad's key "${key}" is a button of the question (${names})`);
      for (const digit of answer) await press(digit);
      const written = flat(await scene()).find((n) => n.class === 'NumberPad');
      assert.ok(subtree(written).some((n) => n.text === answer), `the box shows ${answer}`);
      await press('OK');
      // The live region follows the frame after the judgement.
      let said = '';
      for (let frame = 0; frame < 10 && !/^(Great!|Well done!|Super!|You got it!)$/.test(said); frame++) {
        const tree = await accessibilityTree();
        said = tree.textOf(tree.byRole('status')[0]);
        if (!/^(Great!|Well done!|Super!|You got it!)$/.test(said)) await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
      }
      assert.match(said, /^(Great!|Well done!|Super!|You got it!)$/, 'a cheer is said');
    }
    await wait(1.2);
  }
  const third = flat(await scene());
  assert.ok(!third.some((n) => n.class === 'NumberPad' && n.visible), 'the third question is picked again');
  assert.ok(third.some((n) => n.text === '3 / 10' || n.text === '3/10'), 'the chapter is on its third question');
});
