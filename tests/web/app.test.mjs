// The web version as the phone's app, in a real Chromium: the system back gesture and the
// browser's back button are the game's back key, Quit hands back to the browser, the
// manifest has maskable icons, the page has a description and the iPhone's icon and can be
// zoomed (a tap still lands where the button shows), and a new build on the server
// replaces the offline copy.
//   node --test app.test.mjs     (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, rmSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, site } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const secondSite = join(dirname(site), 'site-second-build');

let server, browser;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  server = await serve(site);
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(secondSite, { recursive: true, force: true });
});

async function openGame(page, url = server.url) {
  if (page.url() !== url) await page.goto(url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
}

const sceneClass = (page) => page.evaluate(() => Module.tamuSceneClass());
const waitForScene = (page, name) =>
  page.waitForFunction((n) => Module.tamuSceneClass() === n, name, { timeout: TIMEOUT });

async function tap(page, x, y) {
  const at = await designToPage(page, x, y);
  await page.mouse.click(at.x, at.y);
}

// A first visit from a server without validators: the page's own downloads and the
// worker's offline copy share one fetch of each file, the voice included.
test('a first visit sends each file once, and the offline copy is made from it', async () => {
  const counting = await serve(site);
  const visit = await launchBrowser();
  try {
    await openGame(visit.page, counting.url);
    await visit.page.waitForFunction(() => window.tamuOfflineReady === true, null, { timeout: TIMEOUT });
    await visit.page.waitForFunction(async () => !!(await caches.match('voice-en.pack', { ignoreSearch: true })) &&
                                     !!(await caches.match('tamu.data', { ignoreSearch: true })),
                                     null, { timeout: TIMEOUT, polling: 200 });
    const paths = counting.sent.map(([path]) => path);
    const twice = paths.filter((path, i) => paths.indexOf(path) !== i);
    assert.deepEqual(twice, [], `sent more than once: ${twice.join(', ')}`);
    for (const file of ['/index.html', '/tamu.js', '/tamu.wasm', '/tamu.data', '/sw.js', '/voice-en.pack'])
      assert.ok(paths.includes(file), `${file} was sent`);
    const bytes = counting.sent.reduce((sum, [, size]) => sum + size, 0);
    const needed = [...new Set(paths)].reduce((sum, path) => sum + statSync(join(site, path)).size, 0);
    console.log(`first visit: ${bytes} bytes sent for ${needed} bytes of files`);
    assert.equal(bytes, needed);
  } finally {
    await visit.close();
    await counting.close();
  }
});

test('the browser\'s back is the game\'s back key, again and again, and the page stays', async () => {
  browser = await launchBrowser();
  const page = browser.page;
  await openGame(page);
  for (let round = 0; round < 2; round++) {
    await page.waitForTimeout(1000);  // the title's buttons settle
    await tap(page, 360, 630);
    await waitForScene(page, 'SelectPassLayer');
    await page.waitForTimeout(700);
    await page.evaluate(() => history.back());  // what the system back gesture does
    await waitForScene(page, 'StartLayer');
    assert.equal(page.url(), server.url);
    assert.deepEqual(await page.evaluate(() => history.state), { tamu: 'game' }, 'the game\'s entry is back');
  }
  await browser.close();
  browser = null;
});

test('Quit in a window of its own closes it', async () => {
  // A window with the game as its first page, as an installed app's is: nothing to go
  // back to, so the page leaves the game's entry and closes its window.
  browser = await launchBrowser();
  const opener = browser.page;
  await opener.goto(`${server.url}manifest.webmanifest`);
  const [page] = await Promise.all([browser.context.waitForEvent('page'),
                                    opener.evaluate((url) => { window.open(url, '_blank', 'popup'); }, server.url)]);
  await openGame(page, page.url());
  assert.equal(await page.evaluate(() => history.length), 2, 'the page and the game\'s entry');
  await page.waitForTimeout(1000);  // the title's buttons settle
  const closed = page.waitForEvent('close', { timeout: TIMEOUT });
  await tap(page, 360, 515);  // Quit
  await closed;
  await browser.close();
  browser = null;
});

test('the manifest offers plain and maskable icons of both sizes', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  const icons = manifest.icons.map((i) => `${i.purpose} ${i.sizes}`).sort();
  assert.deepEqual(icons, ['any 192x192', 'any 512x512', 'maskable 192x192', 'maskable 512x512']);
  for (const icon of manifest.icons) {
    const png = readFileSync(join(site, icon.src));
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];  // the PNG header's size
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
  }
});

test('the page says what it is, has the home-screen icons and lets the reader zoom', async () => {
  browser = await launchBrowser();
  const page = browser.page;
  await openGame(page);
  const head = await page.evaluate(() => ({
    description: document.querySelector('meta[name="description"]')?.content || '',
    viewport: document.querySelector('meta[name="viewport"]').content,
    touchIcon: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
    deprecated: [...document.querySelectorAll('meta[name="apple-mobile-web-app-capable"]')].length,
  }));
  assert.ok(head.description.length > 50, `a description for search results: "${head.description}"`);
  // Zooming is the reader's (WCAG 1.4.4): no user-scalable=no, no maximum-scale below 5.
  assert.doesNotMatch(head.viewport, /user-scalable\s*=\s*(no|0)/);
  const maximum = /maximum-scale\s*=\s*([\d.]+)/.exec(head.viewport);
  assert.ok(!maximum || Number(maximum[1]) >= 5, head.viewport);
  assert.equal(head.deprecated, 0, 'mobile-web-app-capable replaces apple-mobile-web-app-capable');
  // The iPhone's icon: a 180 x 180 PNG without transparency (the system fills it black).
  assert.equal(head.touchIcon, 'apple-touch-icon.png');
  const png = readFileSync(join(site, head.touchIcon));
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [180, 180]);
  const colourType = png[25];  // 2: RGB, 6: RGBA
  const opaque = colourType === 2 || execFileSync('convert', [join(site, head.touchIcon), '-format', '%[opaque]', 'info:'])
    .toString().trim() === 'True';
  assert.ok(opaque, 'the home-screen icon has no transparent pixels');

  // Zoomed to 150 % as the browser's zoom does (the window's 405 x 720 pixels are now
  // 270 x 480 CSS pixels at 1.5 device pixels each): the canvas is drawn at the device's
  // pixels, and a tap on Start, where it now shows, lands on Start.
  const devtools = await browser.context.newCDPSession(page);
  await devtools.send('Emulation.setDeviceMetricsOverride', { width: 270, height: 480, deviceScaleFactor: 1.5, mobile: false });
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    return devicePixelRatio === 1.5 && c.clientWidth === 270 && c.width === 405 && c.height === 720;
  }, null, { timeout: TIMEOUT });
  await page.waitForTimeout(1000);  // the title's buttons settle
  await tap(page, 360, 630);
  await waitForScene(page, 'SelectPassLayer');
  await browser.close();
  browser = null;
});

test('a new build on the server replaces the offline copy by itself', { timeout: 240_000 }, async () => {
  // The second build: the same program under another build name, so another version.
  execFileSync(join(here, '../../tools/web/make_site.sh'), [dirname(site), secondSite, 'second-build']);
  const versionOf = (folder) => /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(join(folder, 'sw.js'), 'utf8'))[1];
  const [first, second] = [versionOf(site), versionOf(secondSite)];
  assert.notEqual(first, second);

  browser = await launchBrowser();
  const page = browser.page;
  const build = () => page.evaluate(() => document.querySelector('meta[name="tamu-build"]').content);
  const cachesNow = () => page.evaluate(() => caches.keys());
  await openGame(page);
  await page.waitForFunction(() => window.tamuOfflineReady === true, null, { timeout: TIMEOUT });
  const firstBuild = await build();
  assert.deepEqual(await cachesNow(), [`tamu-${first}`]);

  server.setRoot(secondSite);  // deployed
  await page.reload();         // the old copy starts and asks for the new worker
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  // Chromium holds the page's update check while the old worker runs, and here for about
  // a minute in any case (the old worker's idle timeout is some 30 s): stop the worker as
  // that timeout would, again every few seconds (the page's own fetches, its voice once
  // the title is drawn, start it again), and allow the check up to two and a half minutes.
  const devtools = await browser.context.newCDPSession(page);
  await devtools.send('ServiceWorker.enable');
  for (let start = Date.now(), stopped = 0; (await cachesNow()).join() !== `tamu-${second}`;) {
    assert.ok(Date.now() - start < 150_000, `the caches stay ${await cachesNow()}`);
    if (Date.now() - stopped > 3000) {
      await devtools.send('ServiceWorker.stopAllWorkers');
      stopped = Date.now();
    }
    await page.waitForTimeout(200);
  }
  await page.reload();
  await openGame(page, page.url());
  assert.equal(await build(), 'second-build', `still ${firstBuild}`);

  await server.close();        // and the new copy is the offline one
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  assert.equal(await build(), 'second-build');
  assert.equal(await sceneClass(page), 'StartLayer');
});
