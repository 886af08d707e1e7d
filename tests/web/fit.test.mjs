// Every text fits in every language in the browser, measured by the web build's own text
// layout (canvas measureText through the page's wrapping): the page is opened with each
// language as the browser's own, and the title, the agreement, the grown-ups' gate and its
// question, the grade selection, the chapter lists, a chapter's intro, its ten questions,
// the result dialog, the level map and a crossword board are walked; the engine's fit check reports any text that runs out of its room or
// over another ("overflow" in the dump). The same steps played by the native program
// headless in the same language give the same texts at the same sizes (to a unit), so the
// browser wraps and measures as the desktop does, Chinese included. Chinese lines break
// between characters, never before closing or after opening punctuation.
//   node --test fit.test.mjs   (TAMU_SITE: the built site; TAMU_NATIVE: the native program)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, labelOf, site, native, shotsFolder } from './browser.mjs';

const shots = shotsFolder('fit');
const SEED = 1767312000;
// Each language as a browser and a desktop ask for it.
const LANGUAGES = [['en', 'en-US', 'en_US.UTF-8'], ['es', 'es-ES', 'es_ES.UTF-8'], ['fr', 'fr-FR', 'fr_FR.UTF-8'],
                   ['de', 'de-DE', 'de_DE.UTF-8'], ['pt', 'pt-BR', 'pt_BR.UTF-8'], ['zh', 'zh-CN', 'zh_CN.UTF-8']];

let server;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  assert.ok(existsSync(native), `no native program at ${native}`);
  rmSync(shots, { recursive: true, force: true });
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
});

after(async () => { await server?.close(); });

// The texts of a dump that do not fit, as "text: why".
const overflows = (nodes) => nodes.filter((n) => n.overflow).map((n) => `'${n.text}': ${n.overflow}`);

// Plays the walk in the page, writing each step down as a driver command; returns the
// script and the dumps taken.
async function walk(page, code) {
  const script = [], dumps = [], problems = [];
  const wait = async (s) => { await page.evaluate((t) => Module.tamuWait(t), s); script.push(`wait ${s}`); };
  const tap = async (x, y) => {
    const at = await designToPage(page, x, y);
    await page.mouse.click(at.x, at.y);
    script.push(`tap ${Math.round(x)} ${Math.round(y)}`);
  };
  const look = async (name) => {
    const text = await page.evaluate(() => Module.tamuDump());
    dumps.push(text);
    script.push('dump');
    await page.screenshot({ path: join(shots, `${code}-${String(dumps.length).padStart(2, '0')}-${name}.png`) });
    const nodes = parseDump(text);
    for (const o of overflows(nodes)) problems.push(`${name}: ${o}`);
    return nodes;
  };
  // A touch held in place, as the driver's drag from a point to itself.
  const hold = async (x, y, s) => {
    const at = await designToPage(page, x, y);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.evaluate((t) => Module.tamuWait(t), s);
    await page.mouse.up();
    script.push(`drag ${x} ${y} ${x} ${y} ${s}`);
  };
  const back = async () => {
    await page.keyboard.press('Escape');
    script.push('back');
    await wait(1);
  };
  await wait(1);
  await look('title');
  const agreement = await (async () => { await tap(80, 195); await wait(0.8); return look('agreement'); })();
  const gotIt = agreement.find((n) => n.frame === 'know.png' && n.visible);
  assert.ok(gotIt, `${code}: the agreement has its button`);
  await tap(gotIt.x, gotIt.y);
  await wait(0.6);
  await tap(660, 1220);  // the grown-ups' button: the gate
  await wait(0.6);
  await look('gate');
  await hold(360, 630, 2.3);
  await wait(0.3);
  await look('gate-question');
  await tap(620, 1070);  // closed again
  await wait(0.6);
  await tap(360, 630);
  await wait(1);
  await look('grades');
  await tap(530, 950);
  await wait(1);
  await look('chapters');
  await tap(200, 1070);
  await wait(1);
  await look('intro');
  await wait(3);
  for (let question = 1; question <= 10; question++) {
    const nodes = await look(`question-${question}`);
    const board = nodes.find((n) => n.tag === 121 && n.visible);
    assert.ok(board, `${code}, question ${question}: no board`);
    const fruit = board.children.filter((n) => n.visible && /^f\d+\.png$/.test(n.frame || '')).length;
    const right = nodes.find((n) => n.class === 'MyOptionItem' && n.visible && labelOf(n) === String(fruit));
    assert.ok(right, `${code}, question ${question}: no button says ${fruit}`);
    await tap(right.x, right.y);
    await wait(1.2);  // the tick is held 0.6 s, then the next board slides in
  }
  await wait(1.5);
  const result = await look('result');
  assert.ok(result.some((n) => n.class === 'FinishDlgLayer'), `${code}: the tenth answer opens the result`);
  await back();
  await back();
  await tap(165, 550);
  await wait(1);
  await look('grade-2');
  await back();
  await tap(530, 550);
  await wait(1);
  await look('skills');
  await back();
  await tap(165, 950);
  await wait(1);
  await look('level-map');
  await tap(135, 1031);
  await wait(1.5);
  await look('board');
  return { script, dumps, problems };
}

// The native program's dumps of the same script in the same language.
function nativeDumps(code, locale, script) {
  const data = mkdtempSync(join(tmpdir(), 'tamu-fit-'));
  try {
    const scriptPath = join(shots, `${code}-script.txt`);
    writeFileSync(scriptPath, script.join('\n') + '\n');
    const env = { ...process.env, LANG: locale, LC_ALL: '', LC_MESSAGES: '', LANGUAGE: '' };
    const out = execFileSync(native, ['--headless', '--seed', String(SEED), '--data-dir', data, '--script', scriptPath],
                             { encoding: 'utf8', env, maxBuffer: 64 << 20 });
    return out.split('{"end":true}\n').slice(0, -1).map((d) => parseDump(d + '{"end":true}\n'));
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

for (const [code, browserLocale, desktopLocale] of LANGUAGES) {
  test(`${code}: every text fits its room, and sits as on the desktop`, { timeout: 180_000 }, async () => {
    const browser = await launchBrowser({ locale: browserLocale });
    try {
      const { page } = browser;
      await page.goto(`${server.url}?driven=${SEED}`);
      await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
      const { script, dumps, problems } = await walk(page, code);
      assert.deepEqual(problems, [], `${code}: texts that do not fit in the browser`);
      const desktop = nativeDumps(code, desktopLocale, script);
      assert.equal(desktop.length, dumps.length, 'one native dump for each of the browser\'s');
      let labels = 0;
      dumps.forEach((text, i) => {
        const web = parseDump(text).filter((n) => n.class === 'Label' && n.visible);
        const here = desktop[i].filter((n) => n.class === 'Label' && n.visible);
        assert.deepEqual(overflows(desktop[i]), [], `${code}, dump ${i + 1}: texts that do not fit on the desktop`);
        assert.deepEqual(web.map((n) => n.text), here.map((n) => n.text), `${code}, dump ${i + 1}: the same texts`);
        web.forEach((n, k) => {
          const d = here[k];
          assert.ok(Math.abs(n.w - d.w) <= 1 && Math.abs(n.h - d.h) <= 1,
                    `${code}, dump ${i + 1}: '${n.text}' is ${n.w} x ${n.h} in the browser, ${d.w} x ${d.h} on the desktop`);
        });
        labels += web.length;
      });
      console.log(`${code}: ${dumps.length} screens, ${labels} texts fit and match the desktop`);
    } finally {
      await browser.close();
    }
  });
}

// Runs in the page: the lines of Chinese texts at several widths, by the page's wrapping.
function chineseLines(cases) {
  const family = TamuWeb.fontFamilies['/assets/fonts/NotoSansSC-Bold.otf'];
  const ctx = document.createElement('canvas').getContext('2d');
  ctx.font = '40px "' + family + '"';
  return cases.map(([text, width]) => ({
    text, width, family: !!family,
    lines: TamuWeb.wrapLines(ctx, text, width).map((l) => [l, TamuWeb.textWidth(ctx, l)]),
  }));
}

test('Chinese lines break between characters, never before closing or after opening punctuation', async () => {
  const browser = await launchBrowser({ locale: 'zh-CN' });
  try {
    const { page } = browser;
    await page.goto(server.url);
    await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
    const closing = '，。、！？：；）」』】》', opening = '（「『【《';
    const texts = ['小明有三个苹果，小红又给了他两个。现在小明一共有几个苹果？',
                   '请家长帮忙：（一）点「开始」；（二）选一个年级、一个章节！',
                   '给 Tamu 评分，好吗？我们会很开心。'];
    const cases = [];
    for (const text of texts) for (const width of [130, 200, 330, 500]) cases.push([text, width]);
    for (const { text, width, family, lines } of await page.evaluate(chineseLines, cases)) {
      assert.ok(family, 'the Chinese face is loaded');
      const where = `'${text.slice(0, 8)}...' at ${width}: ${lines.map(([l]) => l).join(' | ')}`;
      // Nothing is lost (a line cut at a space may drop that space).
      assert.equal(lines.map(([l]) => l).join('').replace(/ /g, ''), text.replace(/ /g, ''), where);
      assert.ok(lines.length > 1 || width >= 500, where);
      lines.forEach(([line, w], i) => {
        assert.ok(w <= width, `${where}: line ${i} is ${w} wide`);
        if (i > 0) assert.ok(!closing.includes([...line][0]), `${where}: line ${i} starts with a closing mark`);
        if (i + 1 < lines.length) assert.ok(!opening.includes([...line].pop()), `${where}: line ${i} ends opening`);
      });
    }
    // Three characters a line: the comma goes down with the character before it.
    const three = await page.evaluate(() => {
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.font = '40px "' + TamuWeb.fontFamilies['/assets/fonts/NotoSansSC-Bold.otf'] + '"';
      const w = TamuWeb.textWidth(ctx, '一二三') + 2;
      return [TamuWeb.wrapLines(ctx, '一二三，四', w), TamuWeb.wrapLines(ctx, '一二（三四', w),
              TamuWeb.wrapLines(ctx, '一二三四五六', w)];
    });
    assert.deepEqual(three, [['一二', '三，四'], ['一二', '（三四'], ['一二三', '四五六']]);
  } finally {
    await browser.close();
  }
});
