// The page's persistent folder /data: IndexedDB behind Emscripten's IDBFS, mounted before
// main() runs and read back before the game launches (TamuStorage.ready; the program
// starts and loads its fonts meanwhile), so the game opens its database there like a file
// on the desktop. Run before the program (--pre-js).
//
// - Only one tab writes: the first to take the Web Lock "tamu-data" keeps it for its
//   lifetime; a second tab plays with its history in memory (TamuStorage.writer false).
// - The lock is asked for and the database opened as soon as the page runs, while the
//   program and its data still download, so that reading it back does not hold up the
//   first frame.
// - Write-backs run one at a time; a request during one runs once it ends.
// - The browser is asked to keep the storage (navigator.storage.persist()).
var TamuStorage = {
  folder: '/data',
  writer: true,
  ready: false,  // read back (or there is nothing to read)
  syncing: false,
  again: false,

  sync: function () {
    if (!TamuStorage.writer) return;
    if (TamuStorage.syncing) { TamuStorage.again = true; return; }
    TamuStorage.syncing = true;
    FS.syncfs(false, function (e) {
      if (e) err('tamu: cannot write the saved history back: ' + e);
      TamuStorage.syncing = false;
      if (TamuStorage.again) { TamuStorage.again = false; TamuStorage.sync(); }
    });
  },

  // Resolves with true when this tab holds the writer's lock (or the browser has no
  // Web Locks, in which case the tab writes as before).
  takeWriterLock: function () {
    if (!(navigator.locks && navigator.locks.request)) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('tamu-data', { ifAvailable: true }, function (lock) {
        resolve(!!lock);
        // Held until the tab goes away.
        return lock ? new Promise(function () {}) : undefined;
      });
    });
  },

  // Started at once (see the end of this file): the writer's lock, and the database
  // opened into IDBFS's own cache of open databases.
  early: null,
  start: function () {
    TamuStorage.early = TamuStorage.takeWriterLock();
    // Once the whole script has run (IDBFS is defined then), before the program is loaded.
    Module['preInit'] = [].concat(Module['preInit'] || [], [function () {
      try { IDBFS.getDB(TamuStorage.folder, function () {}); } catch (e) { /* mount reports it */ }
    }]);
  },

  mount: function () {
    try { FS.mkdir(TamuStorage.folder); } catch (e) { /* already there */ }
    try {
      FS.mount(IDBFS, {}, TamuStorage.folder);
    } catch (e) {
      err('tamu: no persistent folder (' + e + '); the history stays in memory');
      TamuStorage.ready = true;
      return;
    }
    (TamuStorage.early || TamuStorage.takeWriterLock()).then(function (writer) {
      TamuStorage.writer = writer;
      if (!writer) err('tamu: another tab of the game writes the history; this one keeps it in memory');
      FS.syncfs(true, function (e) {
        if (e) err('tamu: cannot read the saved history: ' + e);
        TamuStorage.ready = true;
      });
    });
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(function () {});
    }
    // Whatever happens next, a hidden page may never come back: write back now.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') TamuStorage.sync();
    });
  }
};

TamuStorage.start();
Module['preRun'] = [].concat(Module['preRun'] || [], [TamuStorage.mount]);
