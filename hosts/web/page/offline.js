// SPDX-License-Identifier: GPL-2.0-or-later
// Offline use through the service worker (sw.js), which keeps one build of the page whole.
// A new build, once fetched and checked, waits until the user takes it: the page says so
// instead of switching under a running program, and what a reload loses, and it can save
// the program's values (Alt+F2) before it reloads.
import {InputKind} from './input_kinds.js';
import {state} from './state.js';
import {queueInput} from './waiting.js';

const notice = document.getElementById('update');
const reload = document.getElementById('reload');
const saveReload = document.getElementById('save-reload');
const source = document.getElementById('source');
const noOffline = document.getElementById('no-offline');
const noOfflineText = document.getElementById('no-offline-text');
const noOfflineRetry = document.getElementById('no-offline-retry');

function takeOver(worker) {
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
  worker.postMessage('take over');
}

// The program has taken every key given to it and waits for the next.
function programWaits() {
  return new Promise((resolve) => {
    const check = () => {
      if (state.waiter !== null && state.waiter.keysWake && state.queue.length === 0) resolve();
      else setTimeout(check, 50);
    };
    check();
  });
}

function offer(worker) {
  notice.hidden = false;
  saveReload.hidden = !state.programLoaded;
  reload.onclick = () => takeOver(worker);
  saveReload.onclick = async () => {
    queueInput({kind: InputKind.NamedKey, name: 'Alt+F2'});
    await programWaits();
    takeOver(worker);
  };
}

// The source is a download from the server: offline it is not there.
function showSourceReach() {
  if (navigator.onLine) {
    source.removeAttribute('aria-disabled');
    source.href = 'veldran-source.tar.gz';
    source.title = '';
  } else {
    source.setAttribute('aria-disabled', 'true');
    source.removeAttribute('href');
    source.title = 'Offline: the source can be downloaded once the page is online again';
  }
}

export function keepOffline() {
  showSourceReach();
  window.addEventListener('online', showSourceReach);
  window.addEventListener('offline', showSourceReach);
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  keepCopy();
}

// The program runs without its offline copy; a copy that could not be kept is named, and
// Retry asks for it again.
function keepCopy() {
  navigator.serviceWorker.register('sw.js').then((registration) => {
    noOffline.hidden = true;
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
  }).catch((error) => {
    noOfflineText.textContent =
      `This page will not work offline: its offline copy could not be kept (${error.message}).`;
    noOffline.hidden = false;
    noOfflineRetry.onclick = keepCopy;
  });
}
