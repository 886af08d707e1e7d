// The page's persistent folder /data: IndexedDB behind Emscripten's IDBFS, mounted and
// read back before main() runs, so the program opens its database there like a file on
// the desktop. Run before the program (--pre-js).
//
// - Only one tab writes: the first to take the Web Lock "tamu-data" keeps it for its
//   lifetime; a second tab plays with its history in memory (TamuStorage.writer false).
// - Write-backs run one at a time; a request during one runs once it ends.
// - The browser is asked to keep the storage (navigator.storage.persist()).
var TamuStorage = {
  folder: '/data',
  writer: true,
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

  mount: function () {
    try { FS.mkdir(TamuStorage.folder); } catch (e) { /* already there */ }
    try {
      FS.mount(IDBFS, {}, TamuStorage.folder);
    } catch (e) {
      err('tamu: no persistent folder (' + e + '); the history stays in memory');
      return;
    }
    addRunDependency('tamu-storage');
    TamuStorage.takeWriterLock().then(function (writer) {
      TamuStorage.writer = writer;
      if (!writer) err('tamu: another tab of the game writes the history; this one keeps it in memory');
      FS.syncfs(true, function (e) {
        if (e) err('tamu: cannot read the saved history: ' + e);
        removeRunDependency('tamu-storage');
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

Module['preRun'] = [].concat(Module['preRun'] || [], [TamuStorage.mount]);
