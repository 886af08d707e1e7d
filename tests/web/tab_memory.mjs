// Where the web tab's memory goes, for the lightness report: the game's title a few
// seconds after its first frame, beside a bare page with one canvas of the same size in
// the same browser. For each: the renderer's resident memory (as first_frame.mjs reads
// it) and the JavaScript heap; for the game also what it holds itself: the wasm heap,
// the packed data file, the decoded pictures and text canvases (4 bytes a pixel), the
// decoded sounds (4 bytes a sample) and the canvas (4 bytes a pixel).
//   node tab_memory.mjs SITE_DIR        prints one "name value_mb" line each
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';

const BARE_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{position:fixed;inset:0;width:100vw;height:100vh}</style>
<canvas id="c"></canvas><script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const g = c.getContext('2d', { alpha: false });
g.fillStyle = '#8cc'; g.fillRect(0, 0, c.width, c.height); window.bareReady = true;
</script>`;

// The largest resident renderer under the running browser (its profile folder names it).
function rendererMb(profile) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).trim().split('\n')
    .map((l) => l.trim().match(/^(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
    .map((m) => ({ pid: +m[1], ppid: +m[2], rss: +m[3], args: m[4] }));
  const roots = rows.filter((r) => r.args.includes(profile) && !r.args.includes('--type='));
  const mine = new Set(roots.map((r) => r.pid));
  for (let grew = true; grew;) {
    grew = false;
    for (const r of rows) if (!mine.has(r.pid) && mine.has(r.ppid)) { mine.add(r.pid); grew = true; }
  }
  const renderers = rows.filter((r) => mine.has(r.pid) && r.args.includes('--type=renderer'));
  return renderers.length ? Math.max(...renderers.map((r) => r.rss)) / 1024 : 0;
}

async function measure(url, ready, parts) {
  const { page, profile, close } = await launchBrowser();
  try {
    await page.goto(url);
    await page.waitForFunction(ready, null, { timeout: 60_000 });
    await page.waitForTimeout(3000);
    const inside = await page.evaluate(parts);
    return { tab: rendererMb(profile), ...inside };
  } finally {
    await close();
  }
}

const server = await serve(process.argv[2]);
const bareFolder = mkdtempSync(join(tmpdir(), 'tamu-bare-page-'));
writeFileSync(join(bareFolder, 'index.html'), BARE_PAGE);
const bareServer = await serve(bareFolder);
try {
  const game = await measure(server.url, () => window.tamuFirstFrameMs !== undefined, () => {
    const heap = (p) => p.memory ? p.memory.usedJSHeapSize : 0;
    let pictures = 0, texts = 0, tints = 0;
    for (const t of TamuWeb.textures) {
      if (!t || !t.source) continue;
      const bytes = t.source.width * t.source.height * 4;
      if (t.path) pictures += bytes; else texts += bytes;
      t.tints.forEach((copy) => { tints += copy.width * copy.height * 4; });
    }
    let sounds = 0;
    TamuWeb.audio.buffers.forEach((b) => { if (b && b.numberOfChannels) sounds += TamuWeb.audio.size(b); });
    let packed = 0;
    const walk = (node) => {
      if (FS.isDir(node.mode)) { for (const k in node.contents) walk(node.contents[k]); } else packed += node.usedBytes || 0;
    };
    walk(FS.lookupPath('/').node);
    return {
      js_heap: heap(performance) / 1048576,
      wasm_heap: HEAPU8.buffer.byteLength / 1048576,
      files: packed / 1048576,
      pictures: pictures / 1048576,
      text_canvases: (texts + tints) / 1048576,
      sounds: sounds / 1048576,
      canvas: TamuWeb.canvas.width * TamuWeb.canvas.height * 4 / 1048576,
    };
  });
  const bare = await measure(bareServer.url, () => window.bareReady === true, () => ({
    js_heap: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : 0,
  }));
  for (const [k, v] of Object.entries(game)) console.log(`game_${k} ${v.toFixed(1)}`);
  for (const [k, v] of Object.entries(bare)) console.log(`bare_${k} ${v.toFixed(1)}`);
} finally {
  await server.close();
  await bareServer.close();
  rmSync(bareFolder, { recursive: true, force: true });
}
