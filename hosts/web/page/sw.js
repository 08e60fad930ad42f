// SPDX-License-Identifier: GPL-2.0-or-later
// Offline use: every file of the page is kept in a cache; the network is asked first, so
// a new version is taken as soon as it is online, and the cache answers when it is not.
const CacheName = 'veldran';
const Files = ['./', 'index.html', 'page.js', 'page.css', 'veldran.js', 'veldran.wasm',
               'veldran.svg', 'veldran.png', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Files)));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    const copy = response.clone();
    caches.open(CacheName).then((cache) => cache.put(event.request, copy));
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})));
});
