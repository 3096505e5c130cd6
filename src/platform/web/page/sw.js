// The service worker: keeps the whole game (page, code, content) in a cache
// named after this build, so it plays offline after the first visit; a new
// build's worker fills a new cache and drops the old ones.
'use strict';
const CACHE = 'dessert-kitchen-@BUILD@';
const FILES = ['./', 'index.html', 'page.js', 'dk.js', 'dk.wasm', 'dk.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Our own files from the cache (the query picks a mode, not a file); the
// network only for what the cache lacks.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(CACHE)
      .then((c) => c.match(e.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(e.request)));
});
