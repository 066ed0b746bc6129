// Raw deflate (RFC 1951) undone, for the browsers that the page supports and that have no
// DecompressionStream("deflate-raw"): Chrome before 103, Firefox before 113, Safari before 16.4. It
// runs once, on the presenter's WebAssembly, and only there; it is small rather than fast.
// eslint-disable-next-line no-unused-vars -- the page calls it by its name
function inflateRaw(input) {
  "use strict";
  var output = new Uint8Array(input.length * 4);
  var length = 0;
  var at = 0; // the next byte of the input
  var buffer = 0; // bits read and not used yet, the first in the lowest bit
  var buffered = 0;

  function bits(count) {
    while (buffered < count) {
      if (at >= input.length)
        throw new Error("the deflated data end too soon");
      buffer |= input[at++] << buffered;
      buffered += 8;
    }
    var value = buffer & ((1 << count) - 1);
    buffer >>>= count;
    buffered -= count;
    return value;
  }

  function room(count) {
    if (length + count <= output.length)
      return;
    var larger = new Uint8Array(Math.max(2 * output.length, length + count));
    larger.set(output.subarray(0, length));
    output = larger;
  }

  // A canonical Huffman code by its codes' lengths: how many codes of each length, and the symbols
  // in the order of their codes.
  function code(lengths) {
    var counts = new Uint16Array(16);
    var offsets = new Uint16Array(16);
    var symbols = new Uint16Array(lengths.length);
    for (var i = 0; i < lengths.length; ++i)
      ++counts[lengths[i]];
    counts[0] = 0;
    for (var l = 1; l < 16; ++l)
      offsets[l] = offsets[l - 1] + counts[l - 1];
    for (var symbol = 0; symbol < lengths.length; ++symbol)
      if (lengths[symbol])
        symbols[offsets[lengths[symbol]]++] = symbol;
    return { counts: counts, symbols: symbols };
  }

  function decode(huffman) {
    var value = 0;
    var first = 0;
    var index = 0;
    for (var l = 1; l < 16; ++l) {
      value |= bits(1);
      var count = huffman.counts[l];
      if (value - count < first)
        return huffman.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    throw new Error("the deflated data hold a code that no table has");
  }

  var lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
                    163, 195, 227, 258];
  var lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  var distanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                      2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  var distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
  var lengthsOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  function fixedCodes() {
    var lengths = new Uint8Array(288 + 30);
    lengths.fill(8, 0, 144);
    lengths.fill(9, 144, 256);
    lengths.fill(7, 256, 280);
    lengths.fill(8, 280, 288);
    lengths.fill(5, 288);
    return [code(lengths.subarray(0, 288)), code(lengths.subarray(288))];
  }

  function dynamicCodes() {
    var literals = bits(5) + 257;
    var distances = bits(5) + 1;
    var lengthCodes = bits(4) + 4;
    var lengthsOfLengths = new Uint8Array(19);
    for (var i = 0; i < lengthCodes; ++i)
      lengthsOfLengths[lengthsOrder[i]] = bits(3);
    var lengthsCode = code(lengthsOfLengths);
    var lengths = new Uint8Array(literals + distances);
    for (var n = 0; n < lengths.length;) {
      var symbol = decode(lengthsCode);
      if (symbol < 16) {
        lengths[n++] = symbol;
        continue;
      }
      var repeated = 0;
      var times;
      if (symbol === 16) {
        if (n === 0)
          throw new Error("the deflated data repeat a length before the first");
        repeated = lengths[n - 1];
        times = 3 + bits(2);
      } else {
        times = symbol === 17 ? 3 + bits(3) : 11 + bits(7);
      }
      if (n + times > lengths.length)
        throw new Error("the deflated data hold too many lengths");
      lengths.fill(repeated, n, n + times);
      n += times;
    }
    return [code(lengths.subarray(0, literals)), code(lengths.subarray(literals))];
  }

  for (var last = 0; !last;) {
    last = bits(1);
    var kind = bits(2);
    if (kind === 0) {
      buffer = 0;
      buffered = 0;
      if (at + 4 > input.length)
        throw new Error("the deflated data end too soon");
      var stored = input[at] | (input[at + 1] << 8);
      at += 4;
      if (at + stored > input.length)
        throw new Error("the deflated data end too soon");
      room(stored);
      output.set(input.subarray(at, at + stored), length);
      length += stored;
      at += stored;
      continue;
    }
    if (kind === 3)
      throw new Error("the deflated data hold a block of no kind");
    var codes = kind === 1 ? fixedCodes() : dynamicCodes();
    for (;;) {
      var symbol = decode(codes[0]);
      if (symbol < 256) {
        room(1);
        output[length++] = symbol;
      } else if (symbol === 256) {
        break;
      } else {
        symbol -= 257;
        if (symbol >= 29)
          throw new Error("the deflated data hold a length of no kind");
        var count = lengthBase[symbol] + bits(lengthExtra[symbol]);
        var which = decode(codes[1]);
        if (which >= 30)
          throw new Error("the deflated data hold a distance of no kind");
        var distance = distanceBase[which] + bits(distanceExtra[which]);
        if (distance > length)
          throw new Error("the deflated data reach back before their start");
        room(count);
        for (var k = 0; k < count; ++k, ++length)
          output[length] = output[length - distance];
      }
    }
  }
  return output.subarray(0, length);
}
