// The browser's own voice (the Web Speech API), run before the program (--pre-js). The
// program asks whether a voice speaks a language, hands a text over with its language and
// takes the events back on its frames (WebDeviceVoice.cpp); it keeps the timeouts itself.
var TamuVoice = {
  state: 'unlisted',  // then 'listing', 'ready' (some voices) or 'none'
  voices: [],
  events: [],         // [kind, id, why]: 0 started, 1 ended, 2 failed
  utterance: null,    // the one being said, kept referenced until it ends
  said: [],           // what was handed over ({text, lang, voice}), newest last (tests, debugging)
  listSeconds: 3,     // voices that have not come by then never will

  synth: function () { return typeof speechSynthesis !== 'undefined' && typeof SpeechSynthesisUtterance !== 'undefined' ? speechSynthesis : null; },

  list: function () {
    if (TamuVoice.state !== 'unlisted') return;
    var s = TamuVoice.synth();
    if (!s) { TamuVoice.state = 'none'; return; }
    TamuVoice.state = 'listing';
    var take = function () {
      var voices = [];
      try { voices = s.getVoices() || []; } catch (e) {}
      // Variants of a voice ("English (America)+Annie") are the same voice with another timbre.
      voices = voices.filter(function (v) { return v && v.name && v.name.indexOf('+') < 0 && v.lang; });
      if (voices.length) { TamuVoice.voices = voices; TamuVoice.state = 'ready'; }
      return voices.length > 0;
    };
    if (take()) return;
    if (s.addEventListener) s.addEventListener('voiceschanged', take);
    setTimeout(function () { if (TamuVoice.state === 'listing' && !take()) TamuVoice.state = 'none'; }, TamuVoice.listSeconds * 1000);
  },

  // "fr-FR" -> "fr"; Mandarin voices are tagged "cmn" by some systems.
  part: function (tag) {
    var p = String(tag || '').toLowerCase().split(/[-_]/)[0];
    return p === 'cmn' ? 'zh' : p;
  },

  // The voice for a language tag: the same tag, else the same language (the device's
  // default among them first), else none.
  pick: function (tag) {
    var same = function (a, b) { return String(a).replace('_', '-').toLowerCase() === String(b).replace('_', '-').toLowerCase(); };
    var exact = TamuVoice.voices.filter(function (v) { return same(v.lang, tag); });
    var language = TamuVoice.voices.filter(function (v) { return TamuVoice.part(v.lang) === TamuVoice.part(tag); });
    var first = function (list) { return list.filter(function (v) { return v['default']; })[0] || list[0] || null; };
    return first(exact) || first(language);
  },

  voiceFor: function (tag) {
    if (TamuVoice.state === 'unlisted') TamuVoice.list();
    if (TamuVoice.state === 'listing') return 0;
    return TamuVoice.state === 'ready' && TamuVoice.pick(tag) ? 1 : 2;
  },

  say: function (id, text, tag, rate) {
    var s = TamuVoice.synth();
    var push = function (kind, why) { if (TamuVoice.events.length < 100) TamuVoice.events.push([kind, id, why || '']); };
    if (!s) { push(2, 'no speechSynthesis'); return; }
    var voice = TamuVoice.pick(tag);
    try {
      s.cancel();
      var u = new SpeechSynthesisUtterance(text);
      // Always a language: without one a browser says it in the page's or its own.
      u.lang = voice ? voice.lang : tag;
      if (voice) u.voice = voice;
      u.rate = rate > 0 ? rate : 1;
      u.onstart = function () { push(0); };
      u.onend = function () { if (TamuVoice.utterance === u) TamuVoice.utterance = null; push(1); };
      u.onerror = function (e) {
        if (TamuVoice.utterance === u) TamuVoice.utterance = null;
        // Cut off by the next sentence or a stop: it has ended, nothing failed.
        if (e && (e.error === 'interrupted' || e.error === 'canceled')) push(1);
        else push(2, (e && e.error) || 'error');
      };
      TamuVoice.utterance = u;
      TamuVoice.said.push({ text: text, lang: u.lang, voice: voice ? voice.name : '' });
      if (TamuVoice.said.length > 50) TamuVoice.said.shift();
      s.speak(u);
    } catch (e) {
      push(2, String(e));
    }
  },

  cancel: function () {
    var s = TamuVoice.synth();
    TamuVoice.utterance = null;
    if (s) try { s.cancel(); } catch (e) {}
  },

  takeEvents: function (room) {
    var text = '';
    while (TamuVoice.events.length) {
      var e = TamuVoice.events[0];
      var line = e[0] + ' ' + e[1] + ' ' + String(e[2]).replace(/\n/g, ' ') + '\n';
      if (text.length + line.length > room) break;
      text += line;
      TamuVoice.events.shift();
    }
    return text;
  }
};
