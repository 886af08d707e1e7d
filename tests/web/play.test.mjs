// Plays the browser build as a child would, reading the scene as the native scenario
// tests do: the page runs on a virtual clock (?driven=SEED) that only Module.tamuWait
// moves, taps are real mouse clicks on the canvas, and Module.tamuDump() reads the scene.
// A whole quiz chapter (count the fruit, tap the button with that number) and crossword
// level 1 (fill each blank that completes its equation) are played to their results. Every
// step is written down as a driver script, played again by the native program headless
// with the same seed, and the two runs' dumps must agree (numbers rounded to a unit).
//   node --test play.test.mjs   (TAMU_SITE: the built site; TAMU_NATIVE: the native program)
// Screenshots of each step, the scripts and both runs' dumps go to build-web/web-shots/play/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, labelOf, site, native, shotsFolder } from './browser.mjs';

const shots = shotsFolder('play');
const SEED = 1767312000;  // 2026-01-02 00:00 UTC

let server, browser;

before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  assert.ok(existsSync(native), `no native program at ${native}`);
  rmSync(shots, { recursive: true, force: true });
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// One run in the page: every action is done in the browser and written down as the
// driver command that does the same headless.
class Run {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.script = [];
    this.dumps = [];
    this.step = 0;
  }
  async wait(seconds) {
    await this.page.evaluate((s) => Module.tamuWait(s), seconds);
    this.script.push(`wait ${seconds}`);
  }
  async tap(x, y) {
    const at = await designToPage(this.page, x, y);
    await this.page.mouse.click(at.x, at.y);
    this.script.push(`tap ${x} ${y}`);
  }
  async back() {
    await this.page.keyboard.press('Escape');
    this.script.push('back');
  }
  async scene() {
    const text = await this.page.evaluate(() => Module.tamuDump());
    this.script.push('dump');
    this.dumps.push(text);
    return parseDump(text);
  }
  async shot(what) {
    this.step += 1;
    await this.page.screenshot({ path: join(shots, `${this.name}-${String(this.step).padStart(2, '0')}-${what}.png`) });
  }
}

async function startRun(name) {
  await browser?.close();
  browser = await launchBrowser();
  await browser.page.goto(`${server.url}?driven=${SEED}`);
  await browser.page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  const run = new Run(browser.page, name);
  await run.wait(1);
  await run.shot('title');
  return run;
}

// The native program plays the run's script headless with the same seed; its dumps must
// be the browser's, numbers rounded to a unit. A text's box (and its word holder's) may
// differ by one unit in size: the canvas and the desktop's text renderer measure glyphs a
// little differently.
function compareWithNative(run) {
  const scriptPath = join(shots, `${run.name}-script.txt`);
  writeFileSync(scriptPath, run.script.join('\n') + '\n');
  const out = execFileSync(native, ['--headless', '--seed', String(SEED), '--script', scriptPath],
                           { encoding: 'utf8', maxBuffer: 64 << 20 });
  const nativeDumps = out.split('{"end":true}\n').slice(0, -1).map((d) => d + '{"end":true}\n');
  writeFileSync(join(shots, `${run.name}-browser.jsonl`), run.dumps.join(''));
  writeFileSync(join(shots, `${run.name}-native.jsonl`), nativeDumps.join(''));
  assert.equal(nativeDumps.length, run.dumps.length, 'one native dump for each of the browser\'s');
  const rounded = (text) => text.trim().split('\n').map((line) =>
    JSON.parse(line, (k, v) => (typeof v === 'number' ? Math.round(v) : v)));
  // A word's holder (a plain node around its rimmed text) is as large as its text.
  const holdsText = (node, next) => node.class === 'Node' && next?.depth === node.depth + 1 && next.text !== undefined;
  const same = (b, n, next) => {
    if (!n) return false;
    const sized = b.text !== undefined || holdsText(b, next) ? ['w', 'h'] : [];
    for (const k of sized) {
      if (Math.abs(b[k] - n[k]) > 1) return false;
      n = { ...n, [k]: b[k] };
    }
    return JSON.stringify(b) === JSON.stringify(n);
  };
  let textSizesOff = 0;
  run.dumps.forEach((dump, i) => {
    const b = rounded(dump), n = rounded(nativeDumps[i]);
    const first = b.findIndex((node, k) => !same(node, n[k], b[k + 1]));
    assert.ok(first < 0 && b.length === n.length,
              `dump ${i + 1} differs at line ${first + 1}:\n browser ${JSON.stringify(b[first])}\n` +
              ` native  ${JSON.stringify(n[first])}`);
    textSizesOff += b.filter((node, k) => node.w !== n[k].w || node.h !== n[k].h).length;
  });
  console.log(`${run.name}: ${run.dumps.length} dumps of ${run.script.length} steps agree; ` +
              `${textSizesOff} text boxes one unit apart`);
}

test('a whole quiz chapter played by counting the fruit, the same scene as headless', { timeout: 180_000 }, async () => {
  const run = await startRun('quiz');
  await run.tap(360, 630);   // Start
  await run.wait(1);
  await run.tap(530, 950);   // grade 1
  await run.wait(1);
  await run.shot('chapters');
  await run.tap(200, 1070);  // chapter 1: how many fruits?
  await run.wait(4);         // the countdown
  for (let question = 1; question <= 10; question++) {
    const nodes = await run.scene();
    const board = nodes.find((n) => n.tag === 121 && n.visible);
    assert.ok(board, `question ${question}: no board`);
    const fruit = board.children.filter((n) => n.visible && /^f\d+\.png$/.test(n.frame || '')).length;
    const buttons = nodes.filter((n) => n.class === 'MyOptionItem' && n.visible);
    const right = buttons.find((b) => labelOf(b) === String(fruit));
    assert.ok(right, `question ${question}: no button says ${fruit} (${buttons.map(labelOf)})`);
    await run.shot(`question-${question}`);
    await run.tap(right.x, right.y);
    await run.wait(1.2);  // the tick is held 0.6 s, then the next board slides in
  }
  await run.wait(1.5);
  await run.shot('result');
  const result = await run.scene();
  assert.ok(result.some((n) => n.class === 'FinishDlgLayer'), 'the tenth answer opens the result');
  const counter = result.find((n) => n.tag === 17);
  assert.equal(counter?.text, '10/10');
  compareWithNative(run);

  // The ten answers were kept in the page's database: once written back, a reload finds them.
  const page = run.page;
  await page.waitForFunction(() => !TamuStorage.syncing, null, { timeout: TIMEOUT });
  await page.reload();
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  assert.equal(await page.evaluate(() => Module._tamuWebAnswerCount()), 10, 'the answers survive a reload');
});

// The cells of the board's lines: cells in a row 69 apart, or in a column 70 apart.
function boardLines(cells) {
  const lines = [];
  const runsAlong = (key, other, step) => {
    const groups = new Map();
    for (const c of cells) {
      const k = Math.round(c[key]);
      if (!groups.has(k)) groups.set(k, []);
      groups.get(k).push(c);
    }
    for (const group of groups.values()) {
      group.sort((a, b) => (key === 'y' ? a.x - b.x : b.y - a.y));
      let line = [group[0]];
      for (let i = 1; i <= group.length; i++) {
        if (i < group.length && Math.abs(Math.abs(group[i][other] - group[i - 1][other]) - step) < 2) {
          line.push(group[i]);
          continue;
        }
        if (line.length >= 3) lines.push(line);
        line = [group[i]];
      }
    }
  };
  runsAlong('y', 'x', 69);
  runsAlong('x', 'y', 70);
  return lines;
}

// True when the tokens ("3", "+", "4", "=", "7") make a true equation.
function holds(tokens) {
  const text = tokens.join(' ').replace(/×/g, '*').replace(/÷/g, '/').replace(/−/g, '-');
  if (!/^[0-9+\-*/ =().]+$/.test(text) || text.split('=').length !== 2) return false;
  const [left, right] = text.split('=').map((side) => Function(`"use strict"; return (${side});`)());
  return Number.isFinite(left) && left === right;
}

test('crossword level 1 solved from the board, the same scene as headless', { timeout: 180_000 }, async () => {
  const run = await startRun('crossword');
  await run.tap(360, 630);   // Start
  await run.wait(1);
  await run.tap(165, 950);   // the crosswords
  await run.wait(1);
  await run.shot('map');
  await run.tap(135, 1031);  // level 1
  await run.wait(2.5);       // the cells drop in
  for (let placed = 0; ; placed++) {
    const nodes = await run.scene();
    if (nodes.some((n) => n.class === 'kora_FinishDlgLayer')) break;
    assert.ok(placed < 20, 'the board is never finished');
    await run.shot(`board-${placed + 1}`);
    const cells = nodes.filter((n) => n.class === 'ChengYu_Box' && n.visible);
    const options = nodes.filter((n) => n.class === 'Box' && n.visible && labelOf(n));
    let move;
    for (const line of boardLines(cells)) {
      const blanks = line.filter((c) => !labelOf(c));
      if (blanks.length !== 1) continue;
      const option = options.find((o) => holds(line.map((c) => (c === blanks[0] ? labelOf(o) : labelOf(c)))));
      if (option) { move = { cell: blanks[0], option }; break; }
    }
    assert.ok(move, `no blank can be filled from the tray (${options.map(labelOf)})`);
    await run.tap(move.cell.x, move.cell.y);
    await run.wait(0.2);
    await run.tap(move.option.x, move.option.y);
    await run.wait(0.5);
  }
  await run.wait(1.5);
  await run.shot('result');
  compareWithNative(run);
});
