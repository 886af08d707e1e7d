// The voices in the browser: a first visit from a German browser fetches the German voice
// file and no other, a chapter is said with its clips, and the file is kept by the service
// worker, so that an offline start speaks German too.
//   node --test voice.test.mjs      (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, site } from './browser.mjs';


let server, browser, page;
const voiceRequests = [];
const pageErrors = [];

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  server = await serve(site);
  browser = await launchBrowser({ locale: 'de-DE' });
  page = browser.page;
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  page.on('request', (r) => { if (/voice-/.test(r.url())) voiceRequests.push(r.url().replace(/^.*\//, '')); });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The German voice file is fetched and unpacked into the asset folder (its clips are
// decoded when they are first said).
const germanVoiceIn = () => page.waitForFunction(
  () => window.FS && FS.analyzePath('/assets/voice/de/say_right_1.mp3').exists, null, { timeout: TIMEOUT });

async function tap(x, y, scene) {
  const at = await designToPage(page, x, y);
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction((n) => Module.tamuSceneClass && Module.tamuSceneClass() === n, scene, { timeout: TIMEOUT });
  await page.waitForTimeout(800);  // the fade-in
}

test('a German first visit fetches only the German voice, and a chapter is said in German', async () => {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await germanVoiceIn();
  assert.deepEqual([...new Set(voiceRequests)], ['voice-de.pack']);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de', 'the page says it is in German');
  await tap(360, 630, 'SelectPassLayer');
  await tap(530, 950, 'ListLayer');
  await tap(200, 1070, 'GameLayer');
  await page.waitForFunction(() => TamuWeb.audio.said.some((clips) => clips.some((c) => /question_title_count/.test(c))),
                             null, { timeout: TIMEOUT });
  const said = await page.evaluate(() => TamuWeb.audio.said);
  const names = said.map((clips) => clips.map((c) => c.replace(/^.*\//, '')));
  assert.deepEqual(names.slice(0, 2), [['say_choose_grade.mp3'], ['say_choose_chapter.mp3']], 'the menus say what they are');
  const title = names.findIndex((clips) => clips[0] === 'question_title_1_1.mp3');
  assert.deepEqual(names.slice(title, title + 4), [['question_title_1_1.mp3'], ['3.mp3'], ['2.mp3'], ['1.mp3']]);
  for (const clips of said) for (const clip of clips) assert.match(clip, /^\/assets\/voice\/de\//);
  assert.deepEqual(await page.evaluate(() => Object.keys(TamuWeb.audio.failed)), []);
});

test('the German voice is kept for an offline start', async () => {
  await page.waitForFunction(() => window.tamuOfflineReady === true, null, { timeout: TIMEOUT });
  await page.waitForFunction(async () => !!(await caches.match('voice-de.pack', { ignoreSearch: true })), null,
                             { timeout: TIMEOUT, polling: 200 });
  await server.close();
  const served = [];
  const onResponse = (r) => { if (/voice-/.test(r.url())) served.push([r.url().replace(/^.*\//, ''), r.fromServiceWorker()]); };
  page.on('response', onResponse);
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  await germanVoiceIn();
  page.off('response', onResponse);
  assert.deepEqual(served, [['voice-de.pack', true]]);
  assert.deepEqual(pageErrors, []);
});
