// SPDX-License-Identifier: GPL-2.0-or-later
// What the page queues for the program, by kind, as the web host's WebInputKind numbers them.
export const InputKind = Object.freeze({
  None: 0,
  NamedKey: 1,
  KeypadNumLock: 2,
  KeypadCursor: 3,
  Shift: 4,
  Break: 5,
  Template: 6,
  Pattern: 7,
});
