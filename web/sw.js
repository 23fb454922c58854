// Numbrook's service worker: keeps the page, its script, its WebAssembly and
// the app's manifest and icons, so that once loaded the page starts again
// without the network.  The cache's name carries the build's version (a hash
// of the kept files, put in by scripts/web-lib.sh): a new build installs its
// files under a new name and removes the old ones once it takes over.
const VERSION = '@VERSION@';
const CACHE = 'numbrook-' + VERSION;
const KEPT = ['./', 'index.html', 'numbrook.js', 'numbrook.wasm', 'manifest.webmanifest',
              'icons/numbrook-192.png', 'icons/numbrook-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(KEPT.map(f => new Request(f, { cache: 'reload' }))))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('numbrook-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept files from the cache (the page's address options do not matter:
// index.html?seed=7 is index.html), everything else from the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request, { ignoreSearch: true }))
    .then(kept => kept || fetch(request)));
});
