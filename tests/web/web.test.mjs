// Plays the browser build in a real (headless) Chromium: the title screen is drawn, the
// Start button leads to the grade selection, a chapter is spoken (a pause between two
// numbers is a real silence), after the first visit
// the page starts again from the service worker's copy with the server gone, and Quit
// hands back to the page the game was opened from.
//   node --test web.test.mjs        (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage as designToPageOf, parseDump, labelOf, site, shotsFolder, NUMBER_WORDS } from './browser.mjs';

const shots = shotsFolder();

let server, browser, page;
const pageErrors = [];

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  browser = await launchBrowser();
  page = browser.page;
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') pageErrors.push(m.text()); });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const sceneClass = () => page.evaluate(() => (window.Module && Module.tamuSceneClass ? Module.tamuSceneClass() : ''));

async function waitForScene(name) {
  await page.waitForFunction((n) => window.Module && Module.tamuSceneClass && Module.tamuSceneClass() === n,
                             name, { timeout: TIMEOUT });
}

// How many distinct colours the canvas shows, sampled on a grid: a blank canvas has one.
async function canvasColours() {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let y = 0; y < c.height; y += 7)
      for (let x = 0; x < c.width; x += 7) {
        const i = 4 * (y * c.width + x);
        seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      }
    return seen.size;
  });
}

const designToPage = (x, y) => designToPageOf(page, x, y);

// The pictures decoded now (ImageBitmaps the page holds), by file.
const decodedPictures = () => page.evaluate(() => TamuWeb.textures
  .filter((t) => t && t.source instanceof ImageBitmap).map((t) => t.path.replace(/^\/assets\//, '')).sort());

test('the title screen is drawn on the canvas', async () => {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  assert.equal(await sceneClass(), 'StartLayer');
  assert.ok(await canvasColours() > 50, 'the canvas looks blank');
  // Only the title's own pictures were decoded for its first frame, not every picture.
  const decoded = await decodedPictures();
  assert.ok(decoded.includes('start.png'), `the title's background is decoded (${decoded})`);
  assert.ok(!decoded.includes('abg1.jpg') && !decoded.some((p) => p.startsWith('resQuestion')),
            `pictures of other screens wait for them (${decoded})`);
  await page.waitForTimeout(1000);  // the title's entrance animations
  await page.screenshot({ path: join(shots, 'title.png') });
});

// The visible nodes of the scene as the driver's dump lists them.
async function sceneNodes() {
  const text = await page.evaluate(() => Module.tamuDump());
  return text.trim().split('\n').map((line) => JSON.parse(line)).filter((n) => !n.end && n.visible);
}


// Passes the parental gate as a grown-up does: holds the blue button, reads the
// multiplication written in words and types its answer on the pad.
async function passParentalGate() {
  await page.waitForFunction(() => Module.tamuDump().includes('"class":"ParentalGateLayer"'), null, { timeout: TIMEOUT });
  await page.waitForTimeout(100);
  const holdWord = (await sceneNodes()).find((n) => n.text === 'Hold');
  assert.ok(holdWord, 'the gate shows its hold button');
  const hold = await designToPage(holdWord.x, holdWord.y);
  await page.mouse.move(hold.x, hold.y);
  await page.mouse.down();
  await page.waitForTimeout(2600);
  await page.mouse.up();
  const question = (await sceneNodes()).find((n) => /^What is \w+ times \w+\?$/.test(n.text || ''));
  assert.ok(question, 'after holding, the gate asks its question');
  const [, a, b] = question.text.match(/^What is (\w+) times (\w+)\?$/);
  const answer = NUMBER_WORDS.indexOf(a) * NUMBER_WORDS.indexOf(b);
  const press = async (label) => {
    // The pad's key, not the entry above it (which shows the same digit after one press).
    const key = parseDump(await page.evaluate(() => Module.tamuDump()))
      .find((n) => n.visible && n.class === 'ParentButton' && labelOf(n) === label);
    assert.ok(key, `the pad has a key ${label}`);
    const at = await designToPage(key.x, key.y);
    await page.mouse.click(at.x, at.y);
    await page.waitForTimeout(50);
  };
  for (const digit of String(answer)) await press(digit);
  await press('OK');
}

test('the rating button passes the grown-ups\' gate, then calls the page\'s host, and the progress lands in localStorage', async () => {
  await page.evaluate(() => {
    window.sentToHost = [];
    window.tamuHost = { sendMsg: (code) => window.sentToHost.push(code) };
    localStorage.clear();
  });
  const rate = await designToPage(420, 200);
  await page.mouse.click(rate.x, rate.y);
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.sentToHost), [], 'nothing leaves the game before the gate');
  await passParentalGate();
  await page.waitForFunction(() => window.sentToHost.length > 0, null, { timeout: TIMEOUT });
  const [sent, stored] = await page.evaluate(() => [window.sentToHost, localStorage.getItem('tamu.settings')]);
  assert.equal(sent.length, 1);
  assert.equal(typeof sent[0], 'number');
  assert.match(stored || '', /^tamu-settings 1\n[^]*\nend \d+\n?$/);
});

test('Start leads to the grade selection', async () => {
  const start = await designToPage(360, 630);
  await page.mouse.click(start.x, start.y);
  await waitForScene('SelectPassLayer');
  await page.waitForTimeout(800);  // the fade-in
  await page.screenshot({ path: join(shots, 'grades.png') });
  assert.ok(await canvasColours() > 50, 'the grade selection looks blank');
  // The grade selection's pictures came with it; the title's went with the title.
  const decoded = await decodedPictures();
  assert.ok(decoded.includes('abg1.jpg') && !decoded.includes('start.png'), `decoded now: ${decoded}`);
  // The clicks have started the sound: the title music plays and every sound decoded.
  const audio = await page.evaluate(() => ({
    state: TamuWeb.audio.context.state, music: TamuWeb.audio.music && TamuWeb.audio.music.path,
    failed: Object.keys(TamuWeb.audio.failed),
  }));
  assert.deepEqual(audio, { state: 'running', music: '/assets/bg.mp3', failed: [] });
});

// Hides or shows the tab as the browser does when the child switches away and back.
const setHidden = (hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('a chapter speaks in the browser: its title, the countdown and the first question, with the music ducked', async () => {
  const grade1 = await designToPage(530, 950);
  await page.mouse.click(grade1.x, grade1.y);
  await waitForScene('ListLayer');
  await page.waitForTimeout(800);  // the fade-in
  const chapter1 = await designToPage(200, 1070);
  await page.mouse.click(chapter1.x, chapter1.y);
  await waitForScene('GameLayer');
  // Speech is scheduled on the audio clock while the music's gain is down.
  const speaking = () => page.evaluate(() => {
    const A = TamuWeb.audio;
    return !!(A.speech && A.speech.sources.length > 0 && A.speech.end > A.context.currentTime &&
              A.bus && A.bus.gain.value < 0.5);
  });
  await page.waitForFunction(() => {
    const A = TamuWeb.audio;
    return A.speech && A.speech.end > A.context.currentTime && A.bus && A.bus.gain.value < 0.5;
  }, null, { timeout: TIMEOUT });
  assert.ok(await speaking(), 'the chapter title is said with the music ducked');
  // The countdown, then the first question comes up and is said.
  await page.waitForFunction(() => TamuWeb.audio.said.some((clips) => clips.some((c) => /question_title_count/.test(c))),
                             null, { timeout: TIMEOUT });
  const said = await page.evaluate(() => TamuWeb.audio.said.map((clips) => clips.map((c) => c.replace(/^.*\//, ''))));
  // The menus said what they are before ("Choose a grade!", "Choose a chapter!").
  assert.deepEqual(said.slice(0, 2), [['say_choose_grade.mp3'], ['say_choose_chapter.mp3']]);
  const title = said.findIndex((clips) => clips[0] === 'question_title_1_1.mp3');
  assert.deepEqual(said.slice(title, title + 4), [['question_title_1_1.mp3'], ['3.mp3'], ['2.mp3'], ['1.mp3']]);
  await page.screenshot({ path: join(shots, 'first-question.png') });
  assert.deepEqual(await page.evaluate(() => Object.keys(TamuWeb.audio.failed)), []);
  // A hidden tab falls silent.
  assert.ok(await page.evaluate(() => TamuWeb.audio.speech !== null));
  await setHidden(true);
  assert.equal(await page.evaluate(() => TamuWeb.audio.speech), null, 'speech goes on in a hidden tab');
  await setHidden(false);
  // When it has been said, the music comes back up.
  await page.waitForFunction(() => TamuWeb.audio.bus.gain.value > 0.9, null, { timeout: TIMEOUT });
  await page.keyboard.press('Escape');
  await waitForScene('ListLayer');
  await page.waitForTimeout(600);
  await page.keyboard.press('Escape');
  await waitForScene('SelectPassLayer');
  await page.waitForTimeout(600);
});

// "80, 205": where the game asks for a pause (an empty clip name) the next clip starts
// about 0.3 s after the one before ends, where the pieces of one number follow after the
// short gap; the slower voice spaces both further.
test('a pause between two numbers is scheduled as a real silence', async () => {
  const silences = (gap, pause) => page.evaluate(async ([gap, pause]) => {
    const A = TamuWeb.audio;
    const clip = (w) => '/assets/voice/en/' + w + '.mp3';
    A.speak([clip('80'), '', clip('200'), clip('and')], false, gap, pause);
    const deadline = performance.now() + 10000;
    while (!(A.speech && A.speech.starts.length === 3) && performance.now() < deadline)
      await new Promise((r) => setTimeout(r, 20));
    const s = A.speech;
    if (!s || s.starts.length !== 3) return null;
    const after = (i) => s.starts[i + 1] - (s.starts[i] + s.sources[i].buffer.duration);
    const out = [after(0), after(1)];
    A.stopSpeech();
    return out;
  }, [gap, pause]);
  const normal = await silences(0.12, 0.3);
  assert.ok(normal, 'the three clips are scheduled');
  assert.ok(Math.abs(normal[0] - 0.3) < 0.01, `the pause after eighty: ${normal[0]} s`);
  assert.ok(Math.abs(normal[1] - 0.12) < 0.01, `the gap inside two hundred and five: ${normal[1]} s`);
  const slow = await silences(0.3, 0.6);
  assert.ok(Math.abs(slow[0] - 0.6) < 0.01 && Math.abs(slow[1] - 0.3) < 0.01, `the slower voice: ${slow}`);
});

test('the back key returns to the title and a finger taps Start again', async () => {
  await page.keyboard.press('Escape');
  await waitForScene('StartLayer');
  await page.waitForTimeout(600);  // the fade
  const start = await designToPage(360, 630);
  await page.touchscreen.tap(start.x, start.y);
  await waitForScene('SelectPassLayer');
});

test('settings live in localStorage: written when the tab is hidden, damaged copies set aside', async () => {
  await page.evaluate(() => localStorage.clear());
  await setHidden(true);  // the game goes to the background and keeps its settings
  const stored = await page.evaluate(() => localStorage.getItem('tamu.settings'));
  assert.match(stored || '', /^tamu-settings 1\n/);
  await setHidden(false);

  await page.evaluate(() => localStorage.setItem('tamu.settings', 'not settings at all'));
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  assert.equal(await sceneClass(), 'StartLayer');
  const kept = await page.evaluate(() => [localStorage.getItem('tamu.settings'), localStorage.getItem('tamu.settings.damaged')]);
  assert.deepEqual(kept, [null, 'not settings at all']);

  // A second damaged text goes beside the first, never over it. (The page pinned as
  // visible does not save its own settings over the text while it reloads.)
  await setHidden(false);
  await page.evaluate(() => localStorage.setItem('tamu.settings', 'damaged again'));
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  const both = await page.evaluate(() => ['tamu.settings', 'tamu.settings.damaged', 'tamu.settings.damaged.1']
    .map((key) => localStorage.getItem(key)));
  assert.deepEqual(both, [null, 'not settings at all', 'damaged again']);
});

test('the page starts again offline from the service worker', async () => {
  await page.waitForFunction(() => window.tamuOfflineReady === true, null, { timeout: TIMEOUT });
  await server.close();
  const served = [];
  const onResponse = (r) => served.push([r.url().replace(server.url, ''), r.fromServiceWorker()]);
  page.on('response', onResponse);
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  page.off('response', onResponse);
  assert.equal(await sceneClass(), 'StartLayer');
  for (const file of ['', 'tamu.js', 'tamu.wasm', 'tamu.data'])
    assert.deepEqual(served.find(([url]) => url === file), [file, true], `${file || 'the page'} not from the worker`);
  assert.ok(await canvasColours() > 50, 'the offline start looks blank');
});

test('Quit ends the game and hands back to the page before it', async () => {
  await page.waitForTimeout(1000);  // the title's buttons settle
  const quit = await designToPage(360, 515);
  await page.mouse.click(quit.x, quit.y);
  await page.waitForURL('about:blank', { timeout: TIMEOUT });
});

test('no script errors on the page', () => {
  assert.deepEqual(pageErrors, []);
});
