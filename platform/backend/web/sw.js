// Keeps the game's files so that it starts without a network after the first visit, and
// replaces them when a new version is put on the server. The build writes its version
// below, so a new build is a new worker script: the browser fetches the worker afresh on
// each start (the page registers it with updateViaCache 'none'), installs the new one
// next to the old (fetching every file past the HTTP cache), and the new one takes over
// at once and drops the old copy. The running game keeps what it has loaded; the next
// start is the new version.
const VERSION = '@TAMU_VERSION@';
const CACHE = 'tamu-' + VERSION;
const FILES = ['./', 'index.html', 'tamu.js', 'tamu.wasm', 'tamu.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'icon-maskable-192.png', 'icon-maskable-512.png',
               'apple-touch-icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(keepVoices)
    .then(() => self.skipWaiting()));
});

// The voices fetched so far (one file per language, fetched when it is chosen) come along
// to the new version, fetched afresh; one that cannot be is fetched again when needed.
function keepVoices() {
  return caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tamu-') && k !== CACHE)
      .map((k) => caches.open(k).then((old) => old.keys()))))
    .then((lists) => {
      const voices = new Set(lists.flat().map((r) => r.url).filter((url) => /\/voice-[a-z]+\.pack$/.test(url)));
      return caches.open(CACHE).then((cache) => Promise.all([...voices].map((url) =>
        cache.add(new Request(url, { cache: 'reload' })).catch(() => {}))));
    });
}

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tamu-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Cache first: the files of one version never change. Anything else of this site is
// fetched and kept for next time. A worker whose version has been replaced still serves
// its open pages until they go; it must not bring its dropped cache back, so it only
// reads and adds to a cache that is still there.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true }).then((hit) => hit ||
    fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.has(CACHE).then((kept) => kept && caches.open(CACHE).then((cache) => cache.put(request, copy)));
      }
      return response;
    })));
});
