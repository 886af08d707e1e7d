// The browser's own voice (the Web Speech API) as the parents' choice, in a real Chromium.
// An init script wraps speechSynthesis.speak to keep each text, its language and its
// events, then calls the real one, which still speaks.
//  - Without voices (Chromium not started with --enable-speech-dispatcher) the corner does
//    not offer the choice, and a device where it was chosen speaks with the clips.
//  - With voices (speech-dispatcher through a PulseAudio of the test's own, with a null
//    sink) the choice is made in the corner and a seeded chapter is said by the device's
//    voice; the same chapter played again with the clips says the same words: each
//    question's text handed over is its clips' texts (read from the voice's texts.txt).
// The page runs on a virtual clock (?driven=SEED); the device's voice runs in real time.
//   node --test device_voice.test.mjs   (TAMU_SITE: the built site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './static_server.mjs';
import { TIMEOUT, launchBrowser, designToPage, parseDump, labelOf, site, shotsFolder, passParentalGate } from './browser.mjs';

const shots = shotsFolder('device-voice');
const SEED = 1767312000;  // 2026-01-02 00:00 UTC
const VOICE_TAG = 3501;   // the corner's voice button

let server;
before(async () => {
  assert.ok(existsSync(join(site, 'index.html')), `no built site in ${site} (tools/web/build_web.sh)`);
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
});
after(async () => { await server?.close(); });

// Records what is handed to the real speechSynthesis, and what becomes of it.
function recordSpeech({ chooseDeviceVoice }) {
  window.__spoken = [];
  if (chooseDeviceVoice && !localStorage.getItem('device_voice')) localStorage.setItem('device_voice', 'device');
  if (typeof speechSynthesis === 'undefined') return;
  const real = speechSynthesis.speak.bind(speechSynthesis);
  speechSynthesis.speak = (u) => {
    const said = { text: u.text, lang: u.lang, events: [] };
    window.__spoken.push(said);
    for (const kind of ['start', 'end', 'error']) u.addEventListener(kind, (e) => said.events.push(e.error || kind));
    return real(u);
  };
}

class Play {
  constructor(browser) {
    this.browser = browser;
    this.page = browser.page;
    this.logs = [];
    this.page.on('console', (m) => this.logs.push(m.text()));
  }
  wait(seconds) { return this.page.evaluate((s) => Module.tamuWait(s), seconds); }
  async scene() { return parseDump(await this.page.evaluate(() => Module.tamuDump())); }
  async screen() { return (await this.scene()).find((n) => n.depth === 1)?.class; }
  async tap(x, y) {
    const at = await designToPage(this.page, x, y);
    await this.page.mouse.click(at.x, at.y);
  }
  async tapText(text) {
    const node = (await this.scene()).find((n) => n.visible && /(Button|Item)$/.test(n.class) && labelOf(n) === text);
    assert.ok(node, `no "${text}" on ${await this.screen()}`);
    await this.tap(node.x, node.y);
    await this.wait(0.1);
  }
  async start() {
    await this.page.goto(`${server.url}?driven=${SEED}`);
    await this.page.waitForFunction(() => window.tamuReady === true, null, { timeout: TIMEOUT });
    await this.wait(1);
  }
  async openCorner() {
    await this.tap(660, 1220);  // the padlock
    await passParentalGate(this.page, { scene: () => this.scene(), wait: (s) => this.wait(s), press: (t) => this.tapText(t) });
    await this.wait(1);
    assert.equal(await this.screen(), 'ParentsCornerLayer');
  }
  async backToTitle() {
    for (let i = 0; i < 4 && (await this.screen()) !== 'StartLayer'; i++) {
      await this.page.keyboard.press('Escape');
      await this.wait(1);
    }
    assert.equal(await this.screen(), 'StartLayer');
  }
  // Chapter 1 of grade 1 (count the fruit) played right; once its title is on,
  // `onTitle` is told (it answers the seconds of the game it moved on), and after each
  // question came up, `onQuestion`, each given the real time they need.
  async playCountingChapter(onQuestion, onTitle = async () => {}) {
    await this.tap(360, 630);   // Start
    await this.wait(1);
    await this.tap(530, 950);   // grade 1
    await this.wait(1);
    await this.tap(200, 1070);  // chapter 1
    await this.wait(0.5);
    const moved = (await onTitle()) || 0;
    await this.wait(Math.max(0, 3.5 - moved));  // the title and the countdown
    for (let question = 1; question <= 10; question++) {
      const nodes = await this.scene();
      const board = nodes.find((n) => n.tag === 121 && n.visible);
      assert.ok(board, `question ${question}: no board`);
      await onQuestion(question);
      const fruit = board.children.filter((n) => n.visible && /^f\d+\.png$/.test(n.frame || '')).length;
      const right = nodes.find((n) => n.class === 'MyOptionItem' && n.visible && labelOf(n) === String(fruit));
      assert.ok(right, `question ${question}: no button says ${fruit}`);
      await this.tap(right.x, right.y);
      await this.wait(1.2);
    }
  }
}

// The words a listener hears: no punctuation, no spacing, one case.
const heard = (text) => text.replace(/[\s,.?!:;¿¡，。？！：]/g, '').toLowerCase();

test('without a voice on the device the choice is not offered and the clips speak', { timeout: 180_000 }, async () => {
  const browser = await launchBrowser();
  try {
    await browser.context.addInitScript(recordSpeech, { chooseDeviceVoice: true });  // chosen before, elsewhere
    const play = new Play(browser);
    await play.start();
    await play.page.waitForFunction(() => TamuVoice.state !== 'listing', null, { timeout: TIMEOUT });
    assert.equal(await play.page.evaluate(() => TamuVoice.state), 'none', 'getVoices() stays empty');
    await play.openCorner();
    assert.equal((await play.scene()).find((n) => n.tag === VOICE_TAG), undefined, 'no voice row');
    await play.page.screenshot({ path: join(shots, 'corner-without-device-voice.png') });
    await play.backToTitle();
    let questionsWithClips = 0;
    await play.playCountingChapter(async () => {
      const last = await play.page.evaluate(() => TamuWeb.audio.said.at(-1));
      if (last?.some((p) => p === '/assets/voice/en/question_title_count.mp3')) questionsWithClips++;
    });
    assert.equal(questionsWithClips, 10, 'the clips said every question');
    assert.deepEqual(await play.page.evaluate(() => window.__spoken), [], 'nothing was handed to speechSynthesis');
  } finally {
    await browser.close();
  }
});

// A PulseAudio of the test's own with a null sink, for speech-dispatcher's sound.
function startSoundServer() {
  const runtime = mkdtempSync(join(tmpdir(), 'tamu-voice-run-'));
  const env = { ...process.env, XDG_RUNTIME_DIR: runtime, HOME: runtime };
  const pulse = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes',
                                     '-L', 'module-native-protocol-unix', '-L', 'module-null-sink sink_name=tamu_null'],
                      { env, stdio: 'ignore' });
  for (let i = 0; i < 100; i++) {
    try { execFileSync('pactl', ['info'], { env, stdio: 'ignore' }); break; } catch { execFileSync('sleep', ['0.1']); }
  }
  return {
    env,
    stop() {
      // The speech server Chromium started in this runtime folder, then the sound server.
      const pid = join(runtime, 'speech-dispatcher/pid/speech-dispatcher.pid');
      try { process.kill(Number(readFileSync(pid, 'utf8'))); } catch {}
      pulse.kill();
      rmSync(runtime, { recursive: true, force: true });
    },
  };
}

const haveSpeechServer = ['pulseaudio', 'pactl', 'speech-dispatcher'].every((tool) => {
  try { execFileSync('sh', ['-c', `command -v ${tool}`], { stdio: 'ignore' }); return true; } catch { return false; }
});

test('a chapter said by the device\'s own voice in the words of its clips', { timeout: 300_000,
  skip: haveSpeechServer ? false : 'needs pulseaudio and speech-dispatcher (tools/install-deps.sh)' }, async () => {
  const sound = startSoundServer();
  const spoken = [], clipped = [], opening = [];
  try {
    // The device's voice, chosen in the corner.
    let browser = await launchBrowser({ args: ['--enable-speech-dispatcher'], env: sound.env });
    try {
      await browser.context.addInitScript(recordSpeech, { chooseDeviceVoice: false });
      const play = new Play(browser);
      await play.start();
      await play.page.waitForFunction(() => TamuVoice.state !== 'listing', null, { timeout: TIMEOUT });
      assert.equal(await play.page.evaluate(() => TamuVoice.state), 'ready', 'the voices came');
      await play.openCorner();
      const row = (await play.scene()).find((n) => n.tag === VOICE_TAG);
      assert.ok(row, 'the corner offers the device\'s voice');
      assert.equal(labelOf(row), 'The game\'s');
      await play.tap(row.x, row.y);
      await play.wait(0.5);
      assert.equal(labelOf((await play.scene()).find((n) => n.tag === VOICE_TAG)), 'This device\'s');
      await play.page.screenshot({ path: join(shots, 'corner-device-voice.png') });
      await play.backToTitle();
      await play.page.evaluate(() => { window.__spoken.length = 0; });
      await play.playCountingChapter(async (question) => {
        // The question's sentence is handed over as the board comes up; it starts in real time.
        await play.page.waitForFunction(() => window.__spoken.at(-1)?.events.includes('start'), null, { timeout: TIMEOUT });
        if (question === 1) {
          // What was said from the title until the first question cut the rest off.
          opening.push(...(await play.page.evaluate(() => {
            const title = window.__spoken.findIndex((s) => s.text === 'Count the Fruit');
            return window.__spoken.slice(title, -1).map((s) => s.text);
          })));
        }
        spoken.push(await play.page.evaluate(() => window.__spoken.at(-1)));
      }, async () => {
        // The countdown waits for the title's end, each number for the one before, as the
        // device's voice says them in real time: the game's clock is moved at that pace.
        for (let step = 0; step < 30; step++) {
          await play.wait(0.1);
          await play.page.waitForTimeout(100);
        }
        return 3;
      });
      // The last cheer is said through: its end comes from the real engine.
      await play.page.waitForFunction(() => window.__spoken.at(-1)?.events.includes('end'), null, { timeout: TIMEOUT });
      assert.deepEqual(play.logs.filter((l) => /device voice/.test(l)), [], 'the device\'s voice was never given up');
      const clipsPlayed = await play.page.evaluate(() => TamuWeb.audio.said.filter((c) => c.some((p) => /question_title_1_1/.test(p))));
      assert.deepEqual(clipsPlayed, [], 'no clip said the chapter');
    } finally {
      await browser.close();
    }

    // The same chapter with the game's voice: each question's clips.
    browser = await launchBrowser();
    try {
      const play = new Play(browser);
      await play.start();
      let openingClips = [];
      await play.playCountingChapter(async (question) => {
        const said = await play.page.evaluate(() => TamuWeb.audio.said);
        if (question === 1) openingClips = said.slice(said.findIndex((c) => /question_title_1_1/.test(c[0])), -1);
        clipped.push(said.at(-1));
      });
      const texts = new Map(await play.page.evaluate(() => FS.readFile('/assets/voice/en/texts.txt', { encoding: 'utf8' })
        .split('\n').filter((l) => l.includes('\t')).map((l) => [`/assets/voice/en/${l.split('\t')[0]}.mp3`, l.split('\t')[1]])));
      const textsOf = (clips) => clips.map((clip) => texts.get(clip) ?? assert.fail(`${clip} has no text`)).join(' ');
      // The device's voice is slower than the clips: the first question may come before the
      // countdown's last number had its turn.
      assert.ok(opening.length >= 3, `the title and the countdown, each after the one before: ${opening}`);
      assert.deepEqual(opening.map(heard), openingClips.slice(0, opening.length).map(textsOf).map(heard),
                       'the title and the countdown');
      assert.equal(spoken.length, 10);
      assert.equal(clipped.length, 10);
      spoken.forEach((said, i) => {
        const words = textsOf(clipped[i]);
        assert.equal(heard(said.text), heard(words), `question ${i + 1}: "${said.text}" against the clips' "${words}"`);
        assert.match(said.lang, /^en(-|_|$)/i, 'the language is always set');
      });
      console.log(`device voice: ${opening.map((t) => `"${t}"`).join(', ')}, ${spoken.map((s) => `"${s.text}" (${s.lang})`).slice(0, 2).join(', ')}, ...`);
    } finally {
      await browser.close();
    }
  } finally {
    sound.stop();
  }
});
