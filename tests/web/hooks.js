// SPDX-License-Identifier: GPL-2.0-or-later
// Run in the page before its own scripts, by the tests and the benchmark only: rectangles
// drawn on the canvas and when the first and the last were, and whether the program waits for a key
// with nothing queued (read from the page's state module, the page's own instance).
(() => {
  if (window.VeldranTest || !location.protocol.startsWith('http')) return;
  const hooks = {frames: 0, firstFrameAt: 0, lastFrameAt: 0, state: null};
  hooks.waitingForKey = () => {
    const state = hooks.state;
    return state !== null && state.waiter !== null && state.waiter.keysWake && state.queue.length === 0;
  };
  window.VeldranTest = hooks;
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    hooks.frames += 1;
    hooks.lastFrameAt = performance.now();
    if (hooks.frames === 1) hooks.firstFrameAt = hooks.lastFrameAt;
    return putImageData.apply(this, args);
  };
  import(new URL('state.js', location.href).href).then((module) => { hooks.state = module.state; }, () => {});
})();
