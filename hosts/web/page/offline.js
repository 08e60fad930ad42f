// SPDX-License-Identifier: GPL-2.0-or-later
// Offline use through the service worker (sw.js), which keeps one build of the page whole.
// A new build, once fetched and checked, waits until the user takes it: the page says so
// instead of switching under a running program.
const notice = document.getElementById('update');
const reload = document.getElementById('reload');

function offer(worker) {
  notice.hidden = false;
  reload.onclick = () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    worker.postMessage('take over');
  };
}

export function keepOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').then((registration) => {
    // The first build a browser keeps needs no notice: nothing ran before it.
    const ready = () => {
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    };
    ready();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') ready();
      });
    });
  }).catch(() => {});
}
