// SPDX-License-Identifier: GPL-2.0-or-later
// The program's directory: kept in the browser's storage (IndexedDB, through the module's
// file system), listed with a download link and Delete per file and "Download all" as one
// zip, and filled by uploads (the file control or drag and drop) under DOS names only.
/* global FS, IDBFS, addRunDependency, removeRunDependency */
import {showMessage} from './messages.js';
import {focusScreen} from './screen.js';
import {state} from './state.js';

export const Directory = '/dos';
const CannotKeep = 'Files cannot be kept: the browser\'s storage is unavailable or full.';
const NoStorage = 'This browser gives the page no storage: files are kept only until the page is closed.';
// The program's own files are a few KiB; a megabyte is more than it ever reads.
const MaxUploadBytes = 1 << 20;
const LinkLifeMs = 60000;

const list = document.getElementById('files');
const downloadAll = document.getElementById('download-all');

// ---- names

const NameCharacters = '[A-Za-z0-9_^$~!#%&\'(){}@`-]';
const DosNamePattern = new RegExp(`^${NameCharacters}{1,8}(\\.${NameCharacters}{1,3})?$`);
const DeviceNamePattern = /^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\.|$)/i;

// Why an upload is refused, or '' for one the directory takes.
export function uploadRefusal(name, bytes, freeBytes) {
  if (!DosNamePattern.test(name)) return 'Not a DOS file name (up to 8 characters, a dot and up to 3 more)';
  if (DeviceNamePattern.test(name)) return 'The name of a DOS device';
  if (bytes > MaxUploadBytes) return 'Larger than 1 MB, more than the program ever reads';
  if (freeBytes >= 0 && bytes > freeBytes) return 'More than the browser\'s storage has left';
  return '';
}

// ---- the list

function saveAs(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.download = name;
  link.href = url;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), LinkLifeMs);
}

// A click with the mouse gives the keys back to the program; the keyboard's stays.
function afterClick(event) {
  if (event.detail > 0) focusScreen();
}

// Each entry: {name, size, read() -> bytes, remove (or null)}. A link's file is read only
// when it is clicked, so a listing costs the same however much is stored.
function showList(entries) {
  list.replaceChildren();
  for (const entry of entries) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.download = entry.name;
    link.href = '#';
    link.textContent = entry.name;
    link.addEventListener('click', (event) => {
      event.preventDefault();
      saveAs(entry.name, new Blob([entry.read()], {type: 'application/octet-stream'}));
      afterClick(event);
    });
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = entry.size + ' bytes';
    item.append(link, size);
    if (entry.remove) {
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.className = 'delete';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', 'Delete ' + entry.name);
      remove.addEventListener('click', async (event) => {
        if (!confirm('Delete ' + entry.name + '?')) return;
        entry.remove();
        await syncFiles();
        afterClick(event);
      });
      item.append(remove);
    }
    list.appendChild(item);
  }
  downloadAll.hidden = entries.length === 0;
  downloadAll.onclick = async (event) => {
    let zipSync;
    try {
      ({zipSync} = await import('./fflate.js'));
    } catch (error) {
      showMessage('Download all is not at hand: fflate.js could not be loaded. Try again, or download the files one by one.');
      return;
    }
    const files = Object.fromEntries(entries.map((entry) => [entry.name, entry.read()]));
    saveAs('veldran-files.zip', new Blob([zipSync(files)], {type: 'application/zip'}));
    afterClick(event);
  };
}

function directoryFiles() {
  return FS.readdir(Directory).filter((name) => {
    if (name === '.' || name === '..') return false;
    return FS.isFile(FS.stat(Directory + '/' + name).mode);
  }).sort();
}

function refreshFiles() {
  showList(directoryFiles().map((name) => {
    const file = Directory + '/' + name;
    return {name, size: FS.stat(file).size, read: () => FS.readFile(file), remove: () => FS.unlink(file)};
  }));
}

// The stored files as IndexedDB holds them, for when the program could not be loaded.
export function listStoredFiles() {
  if (typeof indexedDB === 'undefined' || indexedDB === null) return;
  const open = indexedDB.open(Directory);
  open.onupgradeneeded = () => open.transaction.abort();  // nothing stored yet
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) return;
    const transaction = db.transaction('FILE_DATA');
    const store = transaction.objectStore('FILE_DATA');
    const all = store.getAll(), keys = store.getAllKeys();
    transaction.oncomplete = () => {
      const entries = [];
      keys.result.forEach((key, i) => {
        const contents = all.result[i].contents;
        if (!contents || !key.startsWith(Directory + '/')) return;
        const bytes = new Uint8Array(contents);
        entries.push({name: key.slice(Directory.length + 1), size: bytes.length, read: () => bytes, remove: null});
      });
      showList(entries.sort((a, b) => (a.name < b.name ? -1 : 1)));
      db.close();
    };
  };
}

// ---- storage

async function freeSpace() {
  try {
    const estimate = await navigator.storage.estimate();
    return Math.max(0, Math.floor((estimate.quota - estimate.usage) / 1024));
  } catch (error) {
    return -1;
  }
}

// Without the browser's storage the files live in memory, whose room is not counted.
export async function refreshFreeSpace() {
  state.freeKiB = state.storageOk ? await freeSpace() : -1;
}

export function syncFiles() {
  return new Promise((resolve) => {
    // Without storage the files are in memory for this visit, which the page said: the
    // program's write stands, and its files can be downloaded until the page is closed.
    if (!state.storageOk) {
      refreshFiles();
      showMessage(NoStorage);
      resolve(true);
      return;
    }
    FS.syncfs(false, async (error) => {
      refreshFiles();
      if (error) showMessage(CannotKeep);
      await refreshFreeSpace();
      resolve(!error);
    });
  });
}

// Before the program starts: the directory, filled from the storage.
export function mountFiles() {
  FS.mkdir(Directory);
  addRunDependency('files');
  try {
    if (typeof indexedDB === 'undefined' || indexedDB === null) throw new Error('no storage');
    FS.mount(IDBFS, {}, Directory);
  } catch (error) {
    state.storageOk = false;
  }
  const done = (error) => {
    if (error) state.storageOk = false;
    if (!state.storageOk) {
      state.freeKiB = -1;
      showMessage(NoStorage);
    }
    refreshFiles();
    removeRunDependency('files');
  };
  if (state.storageOk) FS.syncfs(true, done);
  else done(null);
}

// ---- uploads

// The refused files in one message, grouped by why: at most a few names of each group.
const NamesShownPerReason = 3;
export function refusalMessage(refused) {
  const byReason = new Map();
  for (const {why, name} of refused) byReason.set(why, [...(byReason.get(why) || []), name]);
  return [...byReason].map(([why, names]) => {
    const shown = names.slice(0, NamesShownPerReason).join(', ');
    const more = names.length > NamesShownPerReason ? ` and ${names.length - NamesShownPerReason} more` : '';
    return `${why}: ${shown}${more}`;
  }).join('. ');
}

async function upload(files) {
  if (!state.programLoaded) return;
  const refused = [];
  let freeBytes = state.freeKiB < 0 ? -1 : state.freeKiB * 1024;
  for (const file of files) {
    const why = uploadRefusal(file.name, file.size, freeBytes);
    if (why !== '') {
      refused.push({why, name: file.name});
      continue;
    }
    const existing = directoryFiles().find((n) => n.toUpperCase() === file.name.toUpperCase());
    if (existing && !confirm('Replace ' + existing + '?')) continue;
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (existing) FS.unlink(Directory + '/' + existing);
    FS.writeFile(Directory + '/' + (existing || file.name.toUpperCase()), bytes);
    if (freeBytes >= 0) freeBytes -= bytes.length;
  }
  showMessage(refusalMessage(refused));
  await syncFiles();
}

export function acceptUploads(input, dropZone) {
  input.addEventListener('change', async () => {
    await upload([...input.files]);
    input.value = '';
    focusScreen();
  });
  dropZone.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  dropZone.addEventListener('drop', async (event) => {
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    await upload([...event.dataTransfer.files]);
    focusScreen();
  });
}

// The construction template (Ctrl+F3, SVG) or the pattern file (JSON) as a download.
export function offerDownload(name, text, note, type = 'image/svg+xml') {
  saveAs(name, new Blob([text], {type}));
  showMessage(note);
}
