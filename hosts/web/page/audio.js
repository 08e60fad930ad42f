// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker as a square wave. The browsers allow sound only after the user's first key or
// touch; the audio context is suspended whenever no tone sounds, since a running one costs
// the browser a share of a core for ever.
import {state} from './state.js';

const SilenceBeforeSuspendMs = 500;
const Volume = 0.08;

function suspendSoon() {
  clearTimeout(state.silence);
  state.silence = setTimeout(() => {
    if (state.tone === null) state.audio.suspend();
  }, SilenceBeforeSuspendMs);
}

export function startAudio() {
  if (state.audio !== null || typeof AudioContext === 'undefined') return;
  state.audio = new AudioContext();
  suspendSoon();
}

export function speaker(on, hertz) {
  if (state.tone !== null) {
    state.tone.stop();
    state.tone = null;
  }
  if (state.audio === null) return;
  if (!on) {
    suspendSoon();
    return;
  }
  clearTimeout(state.silence);
  state.audio.resume();
  state.tone = state.audio.createOscillator();
  state.tone.type = 'square';
  state.tone.frequency.value = Math.min(hertz, state.audio.sampleRate / 2);
  const gain = state.audio.createGain();
  gain.gain.value = Volume;
  state.tone.connect(gain).connect(state.audio.destination);
  state.tone.start();
}
