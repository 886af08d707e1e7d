// For the lightness report: how soon the web build's title is on the canvas in a headless
// Chromium (performance.now() at the first drawn frame, from the page's own start) and how
// much memory the tab's renderer holds a few seconds later.
//   node first_frame.mjs SITE_DIR       prints "first_frame_ms N tab_mb M"
import { execFileSync } from 'node:child_process';
import { launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';

const server = await serve(process.argv[2]);
const { page, close } = await launchBrowser();
try {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuFirstFrameMs !== undefined, null, { timeout: 60_000 });
  const first = await page.evaluate(() => window.tamuFirstFrameMs);
  await page.waitForTimeout(3000);
  // The renderer processes under this browser (found by its own profile folder).
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).trim().split('\n')
    .map((l) => l.trim().match(/^(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
    .map((m) => ({ pid: +m[1], ppid: +m[2], rss: +m[3], args: m[4] }));
  const root = rows.find((r) => r.args.includes('tamu-chromium-') && !r.args.includes('--type='));
  const mine = new Set(root ? [root.pid] : []);
  for (let grew = true; grew;) {
    grew = false;
    for (const r of rows) if (!mine.has(r.pid) && mine.has(r.ppid)) { mine.add(r.pid); grew = true; }
  }
  const renderers = rows.filter((r) => mine.has(r.pid) && r.args.includes('--type=renderer'));
  const tabKb = renderers.length ? Math.max(...renderers.map((r) => r.rss)) : 0;
  console.log(`first_frame_ms ${first.toFixed(0)} tab_mb ${(tabKb / 1024).toFixed(0)}`);
} finally {
  await close();
  await server.close();
}
