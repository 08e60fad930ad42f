// SPDX-License-Identifier: GPL-2.0-or-later
// The screen for screen readers: the program's text as it wrote it (the web host sends it
// whenever it changes), in pieces as they stand on the screen, and polite announcements at
// each wait for a key of what the last keys did: a new screen, the line moved to, a value
// taken with the results it changed, a value refused, a file saved, the beep switched.
import {state} from './state.js';

const screenText = document.getElementById('screen-text');
const announcer = document.getElementById('announce');

// Frames, lines, shading and blocks are pictures, not words.
const Pictures = /[\u2500-\u259f]+/g;
const Apart = / {4,}/;
const ClockPiece = /^\d\d:\d\d:\d\d$/;
const HasWords = /[A-Za-z]{2,}/;
const Refused = /\bError\b/;
// More than this share of the pieces with words somewhere else: another screen.
const NewScreenShare = 0.5;

// The pieces of the screen's lines: {row, col, text}, the text's blanks collapsed. A frame's
// line (a box's row between its two sides) is one piece; outside frames, pieces stand apart
// by four blanks or more (a label and its value by two or three).
export function screenPieces(lines) {
  const pieces = [];
  lines.forEach((line, row) => {
    const parts = [...line.matchAll(Pictures)];
    let start = 0;
    const add = (end, framed) => {
      const text = line.slice(start, end);
      const runs = framed ? [text] : text.split(Apart);
      let at = start;
      for (const run of runs) {
        const col = line.indexOf(run, at);
        at = col + run.length;
        const words = run.trim().replace(/\s+/g, ' ');
        if (words !== '') pieces.push({row, col: col + run.length - run.trimStart().length, text: words});
      }
    };
    for (const part of parts) {
      add(part.index, start > 0);
      start = part.index + part[0].length;
    }
    add(line.length, false);
  });
  return pieces;
}

let lines = [];
let shown = null;  // what the last key wait showed: {pieces, row, col, field, beep}
let refused = '';  // the selected line as it showed a refusal since the last key wait

// Each wait for a key says its news at once, in place of the last: a screen reader reads a
// polite region's change when it is idle.
function say(texts) {
  announcer.textContent = '';
  announcer.textContent = texts.filter((text) => text !== '')
      .map((text) => (/[.:!?]$/.test(text) ? text : text + '.')).join(' ');
}

// The piece at a cell: the one that covers it, else the nearest one left of it on its row.
function pieceAt(pieces, row, col) {
  let found = null;
  for (const piece of pieces) {
    if (piece.row === row && piece.col <= col) found = piece;
  }
  return found;
}

function showText(pieces, selected) {
  screenText.replaceChildren(...pieces.map((piece) => {
    const line = document.createElement('p');
    line.textContent = piece.text;
    if (piece === selected) line.setAttribute('aria-current', 'true');
    return line;
  }));
}

// A refusal shows for a moment only, between two waits for a key.
export function showScreenText(text) {
  state.screenText = text;
  lines = text.split('\n');
  if (shown === null || shown.row < 0) return;
  const field = pieceAt(screenPieces(lines), shown.row, shown.col);
  if (field !== null && Refused.test(field.text)) refused = field.text;
}

// The pieces of `now` with words whose text differs from what stood at their place before.
function changedPieces(before, now) {
  const old = new Map(before.map((piece) => [`${piece.row}:${piece.col}`, piece.text]));
  return now.filter((piece) => HasWords.test(piece.text) && !ClockPiece.test(piece.text) &&
                               old.get(`${piece.row}:${piece.col}`) !== piece.text);
}

function isNewScreen(before, now) {
  const places = new Set(before.map((piece) => `${piece.row}:${piece.col}`));
  const worded = now.filter((piece) => HasWords.test(piece.text));
  const moved = worded.filter((piece) => !places.has(`${piece.row}:${piece.col}`));
  return moved.length > worded.length * NewScreenShare;
}

// Keys that take the typed value: Enter, or a move to another field.
const TakingKeys = new Set(['Enter', 'KPEnter', 'Up', 'Down']);
// The limits of the selected field, shown above the box.
const Limits = /^-?[\d.]+ to -?[\d.]+$/;

export function keyWait(row, col, beep) {
  const pieces = screenPieces(lines);
  const selected = row >= 0 ? pieceAt(pieces, row, col) : null;
  const field = selected !== null ? selected.text : '';
  showText(pieces, selected);
  const last = shown;
  const keys = state.keysSinceWait;
  state.keysSinceWait = [];
  const refusal = refused;
  refused = '';
  shown = {pieces, row, col, field, beep};
  if (last === null || isNewScreen(last.pieces, pieces)) {
    const title = pieces.filter((piece) => HasWords.test(piece.text) && piece.row < 3).map((piece) => piece.text);
    say([...title.slice(0, 2), field]);
    return;
  }
  const said = [];
  if (beep !== last.beep) said.push(beep ? 'Beep on' : 'Beep off');
  const changed = changedPieces(last.pieces, pieces).filter((piece) => piece !== selected);
  const limits = changed.filter((piece) => Limits.test(piece.text)).map((piece) => piece.text);
  const others = changed.filter((piece) => !Limits.test(piece.text)).map((piece) => piece.text);
  const taking = last.row >= 0 && keys.some((key) => TakingKeys.has(key));
  if (refusal !== '') {
    said.push(`${refusal}: refused`);
  } else if (taking && others.length > 0) {
    const taken = pieceAt(pieces, last.row, last.col);
    said.push(`${taken !== null ? taken.text : ''}: taken`, ...others);
  } else {
    said.push(...others);
  }
  if (row !== last.row || (field !== last.field && !taking)) said.push(field, ...limits);
  if (said.length > 0) say(said);
}
