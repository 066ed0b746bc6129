// The page's own inflate, which only browsers without DecompressionStream("deflate-raw") run: what
// node's zlib deflates, each kind of block, must come back byte for byte, and broken data must fail
// with a word rather than give wrong bytes.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';
import { deflateRawSync, inflateRawSync } from 'node:zlib';

const inflateRaw = runInNewContext(readFileSync(new URL('../inflate.js', import.meta.url), 'utf8') + '\ninflateRaw;');
const inflated = (deflated) => Buffer.from(inflateRaw(new Uint8Array(deflated)));

// Text with repeats near and far: a dynamic code, and distances up to the window's 32 KiB.
const repetitive = Buffer.from(Array.from({ length: 6000 }, (_, i) => `Крок ${i % 97}: ${(i * 7919) % 1013}\n`).join(''));

test('what zlib deflates comes back as it was', async (t) => {
  const cases = [
    ['nothing', Buffer.alloc(0), {}],
    ['one byte, a fixed code', Buffer.from('7'), {}],
    ['stored blocks, longer than one block holds', randomBytes(70000), { level: 0 }],
    ['random bytes, which deflate leaves stored', randomBytes(5000), {}],
    ['long runs of one byte (distance 1, length 258)', Buffer.alloc(100000, 0x41), {}],
    ['text with near and far repeats, dynamic codes', repetitive, { level: 9, memLevel: 9 }],
    ['the same, the fastest level', repetitive, { level: 1 }],
    ['the same as fixed codes only', repetitive, { strategy: 4 }], // Z_FIXED
  ];
  for (const [name, bytes, options] of cases)
    await t.test(name, () => assert.ok(inflated(deflateRawSync(bytes, options)).equals(bytes)));
});

test('the page\'s own WebAssembly comes back as zlib inflates it', { skip: !process.env.TRAINER_PAGE && 'no TRAINER_PAGE' }, () => {
  const page = readFileSync(process.env.TRAINER_PAGE, 'utf8');
  const deflated = Buffer.from(page.match(/<script type="text\/plain" id="wasm">\s*([^<]*?)\s*<\/script>/)[1], 'base64');
  const bytes = inflated(deflated);
  assert.ok(bytes.equals(inflateRawSync(deflated)));
  assert.equal(bytes.subarray(0, 4).toString('latin1'), '\0asm');
});

test('broken data fail with a word', async (t) => {
  const deflated = deflateRawSync(repetitive);
  const cases = [
    ['cut short', deflated.subarray(0, deflated.length >> 1), /end too soon/],
    ['a block of the reserved kind', Buffer.from([0x07]), /no kind/],
    ['a stored block longer than the data', Buffer.from([0x01, 0xff, 0x00, 0x00, 0xff, 0x41]), /end too soon/],
    ['a distance before the start', Buffer.from([0x03, 0x02, 0x00]), /before their start/], // a copy of 3 from 1 back, first,
  ];
  for (const [name, bytes, error] of cases)
    await t.test(name, () => assert.throws(() => inflateRaw(new Uint8Array(bytes)), error));
});
