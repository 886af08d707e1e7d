// The parents' report in the browser: the same year of play (100,000 answers) and the
// same queries as the desktop benchmark (tamu_bench --benchmark_filter=History), run by
// the web build's own SQLite in a headless Chromium. Prints the time to write the year,
// the first report after opening the database (as after a reload) and the median of the
// passes that follow; then the export's pages over it, as one frame writes each (the
// median and the worst of its 50 pages).
//   node history_bench.mjs SITE_DIR [PASSES]
//     prints "write_ms N first_report_ms N report_ms N (median of PASSES)"
//     and "export_page_ms N worst N (pages of ROWS rows)"
import { launchBrowser, TIMEOUT } from './browser.mjs';
import { serve } from './static_server.mjs';

const passes = Number(process.argv[3] || 50);
const server = await serve(process.argv[2]);
const { page, close } = await launchBrowser();
try {
  await page.goto(server.url);
  await page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
  const result = await page.evaluate((count) => {
    const write = Module._tamuWebBenchWriteYear(100000);
    const times = [];
    let rows = 0;
    for (let i = 0; i <= count; i++) {
      const start = performance.now();
      rows = Module._tamuWebBenchReport();
      times.push(performance.now() - start);
    }
    const first = times.shift();
    times.sort((a, b) => a - b);
    const pages = [];
    let pageRows = 0;
    for (let n; (n = (() => { const start = performance.now(); const r = Module._tamuWebBenchExportPage();
                              pages.push(performance.now() - start); return r; })()) > 0;) pageRows = Math.max(pageRows, n);
    pages.pop();  // the call that found no rows left
    pages.sort((a, b) => a - b);
    return { write, first, median: times[Math.floor(times.length / 2)], rows, pages, pageRows };
  }, passes);
  if (result.write < 0 || result.rows === 0) throw new Error('the year of play could not be written or read');
  console.log(`write_ms ${result.write.toFixed(0)} first_report_ms ${result.first.toFixed(1)} ` +
              `report_ms ${result.median.toFixed(1)} (median of ${passes})`);
  const pages = result.pages;
  console.log(`export_page_ms ${pages[Math.floor(pages.length / 2)].toFixed(1)} worst ${pages[pages.length - 1].toFixed(1)}` +
              ` (pages of ${result.pageRows} rows)`);
} finally {
  await close();
  await server.close();
}
