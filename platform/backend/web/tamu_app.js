// The page as the phone's app, run before the program (--pre-js):
// - The game keeps one history entry of its own above the page's: the system back gesture
//   and the browser's back button land on it (popstate), act as the game's back key, and
//   the entry is put back for the next one.
// - When the game ends (Quit on the title) it hands back to the browser: to the page
//   before it, or, opened on its own (the installed app), to the page's first entry, so
//   the next back leaves the app; the page also tries to close itself.
// - Browser tests: Module.tamuDump() (the scene as the driver's dump prints it, read-only)
//   and, on a page opened with ?driven=SEED, a virtual clock that starts at SEED and moves
//   only with Module.tamuWait(seconds), as a headless run's `wait` does.
var TamuApp = {
  quitting: false,
  hadPageBefore: false,

  drivenSeed: function () {
    var m = /[?&]driven=(\d{1,12})(&|$)/.exec(location.search);
    return m ? Number(m[1]) : -1;
  },

  install: function () {
    var state = history.state;
    if (state && state.tamu === 'game') {
      // A reload on the game's own entry: it is already there.
      TamuApp.hadPageBefore = sessionStorage.getItem('tamu.hadPageBefore') === '1';
    } else {
      TamuApp.hadPageBefore = history.length > 1;
      try { sessionStorage.setItem('tamu.hadPageBefore', TamuApp.hadPageBefore ? '1' : '0'); } catch (e) {}
      history.replaceState({ tamu: 'page' }, '');
      history.pushState({ tamu: 'game' }, '');
    }
    window.addEventListener('popstate', TamuApp.onPopState);
    Module['tamuDump'] = function () { return UTF8ToString(Module['_tamuWebDump']()); };
    // The plural category the game takes for a count, through the web backend (tests).
    Module['tamuPluralCategory'] = function (language, count) {
      return UTF8ToString(Module['_tamuWebPluralCategory'](language, count));
    };
    // Resolves once the time has passed and the frame is drawn: the steps wait for the
    // pictures being decoded, as a desktop's would (see WebPageHooks.cpp).
    Module['tamuWait'] = function (seconds) {
      return new Promise(function (done) {
        (function go(left) {
          left = Module['_tamuWebWait'](left);
          if (left === 0) done();
          else TamuWeb.whenDecoded(function () { go(Math.max(left, 0)); });
        })(seconds);
      });
    };
  },

  onPopState: function () {
    if (TamuApp.quitting) return;
    history.pushState({ tamu: 'game' }, '');
    Module['_tamuWebBack']();
  },

  handBack: function () {
    if (TamuApp.quitting) return;
    TamuApp.quitting = true;
    window.removeEventListener('popstate', TamuApp.onPopState);
    if (TamuApp.hadPageBefore) {
      history.go(-2);
    } else {
      history.back();
      window.close();  // allowed for an installed app's own window in some browsers
    }
  },
};
