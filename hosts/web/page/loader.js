// SPDX-License-Identifier: GPL-2.0-or-later
// Loading the program: the module's bytes with their progress shown until the first frame,
// then the module's script. What fails is named, with Retry, and the stored files stay
// listed for download.
/* global FS */
import {listStoredFiles, mountFiles, refreshFreeSpace} from './files.js';
import {offerStartAgain, ProgramImage} from './bridge.js';
import {showMessage} from './messages.js';
import {state} from './state.js';

const canvas = document.getElementById('screen');
const loading = document.getElementById('loading');
const bar = document.getElementById('loading-bar');
const failure = document.getElementById('failure');
const failureText = document.getElementById('failure-text');
const retry = document.getElementById('retry');

async function fetchModule() {
  let response;
  try {
    response = await fetch('veldran.wasm');
  } catch (error) {
    throw new Error('veldran.wasm could not be loaded: no connection to the server.');
  }
  if (!response.ok) throw new Error(`veldran.wasm could not be loaded: the server answered ${response.status}.`);
  const total = Number(response.headers.get('Content-Length')) || 0;
  if (total > 0) bar.max = total;
  const chunks = [];
  let received = 0;
  const reader = response.body.getReader();
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    chunks.push(value);
    received += value.length;
    if (total > 0) bar.value = Math.min(received, total);
  }
  const bytes = new Uint8Array(received);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  if (!WebAssembly.validate(bytes)) throw new Error('veldran.wasm is damaged: it is not a WebAssembly module.');
  return bytes;
}

function loadScript(source) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = source;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${source} could not be loaded.`));
    document.body.appendChild(script);
  });
}

function failed(text, again) {
  loading.hidden = true;
  failureText.textContent = text;
  failure.hidden = false;
  retry.onclick = () => {
    failure.hidden = true;
    again();
  };
  retry.focus();
  listStoredFiles();
}

function programStopped() {
  if (!state.programLoaded) {
    failed('The program could not be started.', () => location.reload());
    return;
  }
  showMessage('The program stopped unexpectedly.');
  offerStartAgain(() => location.reload(), true);
}

export async function loadProgram() {
  loading.hidden = false;
  bar.removeAttribute('value');
  let bytes;
  try {
    [bytes] = await Promise.all([fetchModule(), refreshFreeSpace()]);
  } catch (error) {
    failed(error.message, loadProgram);
    return;
  }
  window.Module = {
    wasmBinary: bytes,
    canvas,
    preRun: [() => FS.writeFile(ProgramImage, bytes), mountFiles, () => { state.programLoaded = true; }],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: programStopped,
  };
  try {
    await loadScript('veldran.js');
  } catch (error) {
    failed(error.message, loadProgram);
  }
}
