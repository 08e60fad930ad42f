// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: it loads the module, keeps the program's directory in the
// browser's storage, turns keys and touch buttons into the BIOS keys the program reads,
// shows the frames the program draws and its text, and lists the files of its directory.
import './bridge.js';
import {offerColours} from './colours.js';
import {acceptUploads} from './files.js';
import {makeTouchKeys} from './input.js';
import {InputKind} from './input_kinds.js';
import {loadProgram} from './loader.js';
import {keepOffline} from './offline.js';
import {fitScreen, focusScreen, redrawScreen, toggleFullscreen} from './screen.js';
import {queueInput} from './waiting.js';

makeTouchKeys(document.getElementById('touch'));
acceptUploads(document.getElementById('upload'), document.body);
offerColours(document.getElementById('colours'), redrawScreen);
for (const id of ['fullscreen', 'leave-fullscreen']) {
  document.getElementById(id).addEventListener('click', () => {
    toggleFullscreen();
    focusScreen();
  });
}
// The pattern file of the page shown (the window's Ctrl+F4, which browsers keep for closing
// the tab).
document.getElementById('pattern').addEventListener('click', () => {
  queueInput({kind: InputKind.Pattern});
  focusScreen();
});
window.addEventListener('resize', fitScreen);
document.addEventListener('fullscreenchange', () => {
  if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  fitScreen();
});
fitScreen();
focusScreen();
loadProgram();
keepOffline();
