// SPDX-License-Identifier: GPL-2.0-or-later
// The colours the screen is shown in: the program's own, as specified (the default), or a
// set of higher contrast the user picks on the page, kept in the page's storage. The higher
// contrast set darkens the two backgrounds of the program's text (the page's blue and the
// boxes' green) and lightens the two text colours that stay dim on them, so that every text
// stands at least 4.5:1 against its background; the other colours stay as they are.
export const ContrastColours = new Map([
  [0x0055aa, 0x002a55],  // the page's background
  [0x55aa55, 0x1a401a],  // the boxes' background
  [0x555555, 0xa9a9a9],  // dark grey text
  [0xff5555, 0xff7070],  // light red text
]);
const StorageKey = 'veldran-colours';

// The RGBA pixels of a frame in the colours picked: in place.
export function recolour(rgba, colours) {
  if (colours === null) return rgba;
  for (let i = 0; i < rgba.length; i += 4) {
    const now = colours.get(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    if (now === undefined) continue;
    rgba[i] = now >> 16;
    rgba[i + 1] = (now >> 8) & 0xff;
    rgba[i + 2] = now & 0xff;
  }
  return rgba;
}

function stored() {
  try {
    return localStorage.getItem(StorageKey) === 'contrast' ? 'contrast' : 'specified';
  } catch (error) {
    return 'specified';  // no storage: the default, for this visit
  }
}

// The set in use: null for the program's own colours.
export function pickedColours() {
  return document.body.classList.contains('contrast') ? ContrastColours : null;
}

// The picker: its choice is kept and applies at once (redraw() draws the screen again).
export function offerColours(select, redraw) {
  select.value = stored();
  document.body.classList.toggle('contrast', select.value === 'contrast');
  select.addEventListener('change', () => {
    document.body.classList.toggle('contrast', select.value === 'contrast');
    try {
      localStorage.setItem(StorageKey, select.value);
    } catch (error) {
      // kept for this visit only
    }
    redraw();
  });
}
