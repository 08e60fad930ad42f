// SPDX-License-Identifier: GPL-2.0-or-later
// Offline use: one cache per build of the page, taken whole. A build's files are fetched
// and checked against the digests the build wrote below before the cache is made; an older
// build's cache goes once the new one takes over, which the page asks for when its user
// reloads. While a build is kept, its files come from its cache alone; the browser looks for
// a new worker (and with it a new build) on each visit.
const Build = {version: 'unbuilt', files: {}};  // written by the build (stamp_build.js)
const CacheName = 'veldran-' + Build.version;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(file) {
  const response = await fetch(new Request(file, {cache: 'no-cache'}));
  if (response.status !== 200) throw new Error(`${file}: ${response.status}`);
  const bytes = await response.clone().arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== Build.files[file]) {
    throw new Error(`${file}: not the file of build ${Build.version}`);
  }
  return response;
}

async function takeBuild() {
  const files = Object.keys(Build.files);
  const responses = await Promise.all(files.map(fetchChecked));
  const cache = await caches.open(CacheName);
  try {
    await Promise.all(files.map((file, i) => cache.put(file, responses[i])));
  } catch (error) {
    await caches.delete(CacheName);
    throw error;
  }
}

self.addEventListener('install', (event) => event.waitUntil(takeBuild()));

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('veldran') && name !== CacheName).map((name) => caches.delete(name)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The build's file a request asks for, whatever its query string, or null.
function ownFile(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const file = url.pathname.slice(scope.pathname.length) || './';
  return Object.hasOwn(Build.files, file) ? file : null;
}

// A build's file comes from its own cache, so that a page never mixes two builds; only
// before the build is kept (the first visit, while it installs) does it come from the server.
async function ownBuildsFile(request, file) {
  const cached = await caches.open(CacheName).then((cache) => cache.match(file));
  return cached || fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = ownFile(new URL(event.request.url));
  if (file !== null) event.respondWith(ownBuildsFile(event.request, file));
});
