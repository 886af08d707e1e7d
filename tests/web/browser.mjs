// What the browser tests share: where the built site is, Debian's Chromium through
// Playwright with a fresh profile, and design points of the game's letter-boxed 720 x 1280 screen (origin bottom
// left) as page coordinates.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const TIMEOUT = 60_000;

// The built site, the native program and the folder for screenshots, as the test run
// names them (TAMU_SITE, TAMU_NATIVE, TAMU_WEB_SHOTS) or beside the source tree.
const here = dirname(fileURLToPath(import.meta.url));
export const site = resolve(process.env.TAMU_SITE || join(here, '../../build-web/site'));
export const native = resolve(process.env.TAMU_NATIVE || join(here, '../../build/src/tamu'));
export const shotsFolder = (name = '') => resolve(process.env.TAMU_WEB_SHOTS || join(site, '../web-shots'), name);

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH (apt-get install chromium)');
}

// A headless Chromium with a profile of its own (removed by close()), a phone-shaped
// viewport and touch; `locale` sets the languages the page is told (navigator.languages),
// `args` are more command-line switches and `env` the browser's environment.
export async function launchBrowser({ locale, args = [], env } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'tamu-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    ...(locale ? { locale } : {}),
    headless: true,
    viewport: { width: 405, height: 720 },
    hasTouch: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required', ...args],
    ...(env ? { env } : {}),
  });
  const page = context.pages()[0] || await context.newPage();
  return {
    context, page, profile,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function designToPage(page, x, y) {
  return page.evaluate(([dx, dy]) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const s = Math.min(r.width / 720, r.height / 1280);
    const ox = (r.width - 720 * s) / 2, oy = (r.height - 1280 * s) / 2;
    return { x: r.left + ox + dx * s, y: r.top + oy + (1280 - dy) * s };
  }, [x, y]);
}

// The driver's dump (Module.tamuDump()) as nodes with their children, so a node's label
// can be found under it.
export function parseDump(text) {
  const nodes = [];
  const stack = [];
  for (const line of text.trim().split('\n')) {
    const node = JSON.parse(line);
    if (node.end) break;
    node.children = [];
    stack.length = node.depth;
    if (node.depth > 0) stack[node.depth - 1].children.push(node);
    stack[node.depth] = node;
    nodes.push(node);
  }
  return nodes;
}

// A node's text, or that of its first visible label (a button's word).
export const labelOf = (node) => node.text ?? node.children.find((c) => c.class === 'Label' && c.visible)?.text;

// The English number words the parents' gate asks its multiplication in, by value.
export const NUMBER_WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
  'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];

// Passes the parents' gate on `page`: holds its button for its time (a long press of the
// mouse), then presses the digits of the multiplication it asks (written in words) and OK
// with `press(text)`. `scene()` reads the dump's nodes, `wait(s)` moves the clock on.
export async function passParentalGate(page, { scene, wait, press }) {
  await wait(0.1);
  const hold = (await scene()).find((n) => n.visible && n.text === 'Hold');
  if (!hold) throw new Error('the gate shows no hold button');
  const at = await designToPage(page, hold.x, hold.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await wait(2.5);
  await page.mouse.up();
  await wait(0.1);
  const question = (await scene()).find((n) => n.visible && /^What is \w+ times \w+\?$/.test(n.text || ''));
  if (!question) throw new Error('after holding, the gate asks no question');
  const [, a, b] = question.text.match(/^What is (\w+) times (\w+)\?$/);
  for (const digit of String(NUMBER_WORDS.indexOf(a) * NUMBER_WORDS.indexOf(b))) await press(digit);
  await press('OK');
}
