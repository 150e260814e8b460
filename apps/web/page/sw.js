// The offline copy. The first visit caches every file of this version in one cache named after
// it; pages are then served from that cache, never mixing files of two versions. A new version
// fills a cache of its own and takes over only once no page of the old one is open; then the
// old cache is deleted whole. scripts/build-web fills in the version and the file list.
'use strict';
var VERSION = '@VERSION@';
var CACHE = 'glossring-' + VERSION;
var FILES = @FILES@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Straight from the server, past the browser's HTTP cache, so no older file slips in.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('glossring-') && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // The version rides in the query of the game's files and the page's options in the page's.
    return cache.match(request, { ignoreSearch: true }).then(function (cached) {
      return cached || fetch(request);
    });
  }));
});
