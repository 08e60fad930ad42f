// SPDX-License-Identifier: GPL-2.0-or-later
// A small PNG reader for the headless runner's dumps: greyscale or palette images of 1, 2,
// 4 or 8 bits, 8-bit RGB or RGBA, not interlaced; gives RGBA bytes, as a canvas's
// getImageData does.
'use strict';
const zlib = require('node:zlib');

const Channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4};

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width = 0, height = 0, depth = 0, type = 0, palette = null;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      if (body[12] !== 0) throw new Error('interlaced PNG');
    } else if (kind === 'PLTE') {
      palette = body;
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const packedOk = (type === 0 || type === 3) && [1, 2, 4, 8].includes(depth);
  if (!(type in Channels) || !(packedOk || depth === 8)) throw new Error('unsupported PNG ' + depth + '/' + type);
  const channels = Channels[type];
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = Math.ceil(width * channels * depth / 8);
  const step = Math.max(1, channels * depth / 8);  // the filters' byte distance
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= step ? rows[y * stride + x - step] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= step && y > 0 ? rows[(y - 1) * stride + x - step] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      rows[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  // Samples of fewer than 8 bits, the leftmost in the high bits of each byte.
  const sample = (y, index) => {
    if (depth === 8) return rows[y * stride + index];
    const bit = index * depth;
    return (rows[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
  };
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const y = Math.floor(i / width), x = i % width;
    const p = [];
    for (let k = 0; k < channels; ++k) p.push(sample(y, x * channels + k));
    let pixel;
    if (type === 0) pixel = Array(3).fill(p[0] * 255 / ((1 << depth) - 1)).concat(255);
    else if (type === 2) pixel = [p[0], p[1], p[2], 255];
    else if (type === 3) pixel = [palette[3 * p[0]], palette[3 * p[0] + 1], palette[3 * p[0] + 2], 255];
    else if (type === 4) pixel = [p[0], p[0], p[0], p[1]];
    else pixel = [p[0], p[1], p[2], p[3]];
    rgba.set(pixel, i * 4);
  }
  return {width, height, rgba};
}

module.exports = {decodePng};
