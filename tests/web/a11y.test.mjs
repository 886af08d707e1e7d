// The page as a screen reader sees it, in a real Chromium: Chromium's own accessibility
// tree (the DevTools protocol's Accessibility.getFullAXTree) must hold the screen's buttons
// by name, a question's answers grouped under the question, and a live region saying what
// the voice says; pressing a button there (focus and Enter, as a screen reader does) must
// move the game on. axe-core checks the title, a question and the parents' corner. A
// browser set to reduce motion gets the game's less motion.
//   node --test a11y.test.mjs   (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, parseDump, site, passParentalGate } from './browser.mjs';
import { accessibilityTree as readTree, nameOf, pressByName } from './screen_reader.mjs';

const require = createRequire(import.meta.url);
const SEED = 1767312000;
let server, browser, page, cdp;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  cdp = await browser.context.newCDPSession(page);
  await page.goto(`${server.url}?driven=${SEED}`);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await wait(1);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Time moves on, then a frame is drawn (and the mirror follows it).
async function wait(seconds) {
  await page.evaluate((s) => Module.tamuWait(s), seconds);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const scene = async () => parseDump(await page.evaluate(() => Module.tamuDump()));
const screen = () => page.evaluate(() => Module.tamuSceneClass());
const accessibilityTree = () => readTree(cdp);
const press = (name) => pressByName(cdp, page, name, wait);



async function axeViolations(what) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  }
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(violations, [], `axe on ${what}`);
}

test('the title is a landmark with a hidden heading and named buttons, the canvas hidden', { timeout: 120_000 }, async () => {
  const tree = await accessibilityTree();
  assert.ok(tree.byRole('main').length === 1, 'one main landmark');
  assert.ok(tree.byRole('heading').some((h) => /Tamu/.test(nameOf(h))), 'a heading names the game');
  assert.ok(!tree.nodes.some((n) => n.role?.value === 'canvas'), 'the canvas is hidden from the tree');
  const names = tree.buttons().map(nameOf);
  for (const name of ['Start', 'Quit', "Parents' corner", 'Voice on', 'Music on']) assert.ok(names.includes(name), `"${name}" in ${names}`);
  assert.ok((await scene()).some((n) => n.class === 'ParticleSystem'), 'snow falls on the title');
  await axeViolations('the title');
});

test('a question is read from the tree and answered through it, and the game moves on', { timeout: 180_000 }, async () => {
  await press('Start');
  await wait(1);
  assert.equal(await screen(), 'SelectPassLayer');
  await press('Grade 1');
  await wait(1);
  await press('Count the Fruit');
  await wait(4);  // the countdown
  assert.equal(await screen(), 'GameLayer');

  for (let question = 1; question <= 3; question++) {
    const tree = await accessibilityTree();
    const group = tree.byRole('group').find((g) => nameOf(g) === 'How many fruits?');
    assert.ok(group, `question ${question}: a group named by the question (${tree.byRole('group').map(nameOf)})`);
    const answers = tree.buttons(group).map(nameOf).filter((n) => /^\d+$/.test(n));
    assert.equal(answers.length, 4, `question ${question}: four answers in the group (${tree.buttons(group).map(nameOf)})`);
    const status = tree.byRole('status')[0];
    assert.ok(status, 'a live region');
    assert.equal(tree.textOf(status), 'How many fruits?', 'the live region says the question as the voice does');
    if (question === 1) await axeViolations('a question');

    // The right answer, counted on the board as a child would.
    const nodes = await scene();
    const board = nodes.find((n) => n.tag === 121 && n.visible);
    const fruit = board.children.filter((n) => n.visible && /^f\d+\.png$/.test(n.frame || '')).length;
    assert.ok(answers.includes(String(fruit)), `question ${question}: ${fruit} among ${answers}`);
    const before = JSON.stringify(board.children.map((n) => [n.frame, n.x, n.y]));
    await press(String(fruit));
    const cheered = await accessibilityTree();
    assert.match(cheered.textOf(cheered.byRole('status')[0]), /^(Great!|Well done!|Super!|You got it!)$/, 'a cheer is said');
    await wait(1.2);  // the right answer is held 0.6 s, then the boards slide
    const next = (await scene()).find((n) => n.tag === 121 && n.visible);
    assert.notEqual(JSON.stringify(next.children.map((n) => [n.frame, n.x, n.y])), before, 'the next question is on the board');
  }
});

test("the parents' corner passes axe", { timeout: 120_000 }, async () => {
  for (let i = 0; i < 4 && (await screen()) !== 'StartLayer'; i++) {
    await page.keyboard.press('Escape');
    await wait(1);
  }
  assert.equal(await screen(), 'StartLayer');
  await press("Parents' corner");
  await passParentalGate(page, { scene, wait, press });
  await wait(1);
  assert.equal(await screen(), 'ParentsCornerLayer');
  const names = (await accessibilityTree()).buttons().map(nameOf);
  assert.ok(names.length >= 3, `the corner's buttons are in the tree (${names})`);
  await axeViolations("the parents' corner");
});

test("a browser set to reduce motion gets the game's less motion: no snow falls", { timeout: 120_000 }, async () => {
  const still = await browser.context.newPage();
  try {
    await still.emulateMedia({ reducedMotion: 'reduce' });
    await still.goto(`${server.url}?driven=${SEED}`);
    await still.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
    await still.evaluate(() => Module.tamuWait(1));
    const classes = parseDump(await still.evaluate(() => Module.tamuDump())).map((n) => n.class);
    assert.ok(classes.includes('StartLayer'), 'the title is up');
    assert.ok(!classes.includes('ParticleSystem'), 'no snow on the title');
  } finally {
    await still.close();
  }
});
