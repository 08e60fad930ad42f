// SPDX-License-Identifier: GPL-2.0-or-later
// What the page's modules share while the program runs: one object, changed only through
// the functions of the module that owns each part.
export const state = {
  queue: [],           // input for the program, in order, until it takes it
  waiter: null,        // the program's pending wait: {resolve, keysWake, timer}
  shiftFlags: 0,       // the shift keys held, as the BIOS counts them
  storageOk: true,     // whether the program's directory is kept in the browser's storage
  freeKiB: -1,         // the storage's free space; -1 when unknown
  restartAsked: false, // Start again was taken while a report waited for its key
  startAgain: null,    // what Start again does now: go on after the end, stop a report, reload
  audio: null,         // the audio context, made at the first key or touch
  tone: null,          // the sounding oscillator
  silence: null,       // the timer that suspends the audio context once no tone sounds
  messageTimer: null,  // the timer that clears the page's message
  programLoaded: false, // the module runs and its directory is mounted
  keysSinceWait: [],   // the names of the keys given since the program last waited for one
  screenText: '',      // the program's screen as text, line by line, as the web host sent it last
};
