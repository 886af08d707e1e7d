// The browser's line breaking, checked in a real Chromium with the game's own font: the
// lines equal those of the straightforward breaking it replaced (which measured every
// start of a long word again, for each piece), for ordinary texts and for runs far longer
// than a line. The time a 44,000-character run takes is printed, not asserted.
//   node --test wrap.test.mjs        (TAMU_SITE: the built site, default ../../build-web/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './static_server.mjs';
import { site } from './browser.mjs';

const chromiumPath = process.env.CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser || command -v google-chrome'],
               { encoding: 'utf8' }).trim();

let server, context, page, profile;

before(async () => {
  server = await serve(site);
  profile = mkdtempSync(join(tmpdir(), 'tamu-chromium-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  page = context.pages()[0] || await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: 60_000 });
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// Runs in the page: the lines of each case by TamuWeb.wrapLines and by the reference.
function compareInPage(cases) {
  const family = Object.values(TamuWeb.fontFamilies)[0];
  const ctx = document.createElement('canvas').getContext('2d');
  ctx.font = '26px "' + family + '"';
  const fits = (t, w) => TamuWeb.textWidth(ctx, t) <= w;
  const reference = (text, wrapWidth) => {
    const out = [];
    text.split('\n').forEach((paragraph) => {
      if (wrapWidth <= 0) { out.push(paragraph); return; }
      const words = paragraph.split(' ');
      let line = '';
      words.forEach((word, i) => {
        const candidate = line ? line + ' ' + word : word;
        const last = i === words.length - 1;
        if (!line || fits(last ? candidate : candidate + ' ', wrapWidth)) line = candidate;
        else { out.push(line); line = word; }
        while (line.length > 1 && !fits(line, wrapWidth)) {
          let cut = line.length - 1;
          while (cut > 1 && !fits(line.slice(0, cut), wrapWidth)) cut--;
          out.push(line.slice(0, cut));
          line = line.slice(cut);
        }
      });
      out.push(line);
    });
    return out;
  };
  return cases.map(([text, width]) => ({
    width, start: text.slice(0, 24), got: TamuWeb.wrapLines(ctx, text, width), want: reference(text, width),
  }));
}

test('long runs break into the same lines as before, and ordinary texts wrap as before', async () => {
  const agreement = 'Hello, grown-ups!\n\nTamu is a maths practice game for children from five to eight. ' +
    'Here is, in plain words, what it does and does not do.\n\nYour child\'s data\nThe game collects no personal data.';
  const cases = [];
  for (const width of [0, 60, 250, 680]) {
    cases.push([agreement, width]);
    cases.push(['How many apples are there?', width]);
    cases.push(['m'.repeat(700), width]);
    cases.push(['AVAVAVAWAYATAV'.repeat(40) + ' then words', width]);
    cases.push(['7 × ? = 56 ' + '1234567890'.repeat(60) + ' 🍎🍎 ' + '🍐'.repeat(80), width]);
  }
  for (const { width, start, got, want } of await page.evaluate(compareInPage, cases))
    assert.deepEqual(got, want, `'${start}...' at width ${width}`);
});

test('a 44,000-character run wraps (time printed)', async () => {
  const ms = await page.evaluate(() => {
    const ctx = document.createElement('canvas').getContext('2d');
    ctx.font = '26px "' + Object.values(TamuWeb.fontFamilies)[0] + '"';
    const t0 = performance.now();
    const lines = TamuWeb.wrapLines(ctx, 'x'.repeat(44000), 680);
    return [performance.now() - t0, lines.length];
  });
  console.log(`wrapLines: 44,000 characters without a space in ${ms[0].toFixed(0)} ms, ${ms[1]} lines`);
  assert.ok(ms[1] > 100);
});
