// The inflate the page holds, which only browsers without DecompressionStream("deflate-raw") run,
// taken from the built page and run as the page runs it: what node's zlib deflates, each kind of
// block, must come back byte for byte, and broken data must fail with a word rather than give wrong
// bytes.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';
import { deflateRawSync, inflateRawSync } from 'node:zlib';

if (!process.env.TRAINER_PAGE)
  throw new Error('TRAINER_PAGE names no page: run the tests through CTest');
const page = readFileSync(process.env.TRAINER_PAGE, 'utf8');
const element = (id) => page.match(new RegExp(`<script type="text/plain" id="${id}">\\s*([\\s\\S]*?)\\s*</script>`))[1];
// In a context of its own, with nothing of node's: what the page's script has.
const inflateRaw = runInNewContext(`new Function(${JSON.stringify(element('inflate'))} + "\\nreturn inflateRaw;")()`);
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

test('the page\'s own WebAssembly comes back as zlib inflates it', () => {
  const deflated = Buffer.from(element('wasm'), 'base64');
  const bytes = inflated(deflated);
  assert.ok(bytes.equals(inflateRawSync(deflated)));
  assert.equal(bytes.subarray(0, 4).toString('latin1'), '\0asm');
});

test('broken data fail with a word', async (t) => {
  const deflated = deflateRawSync(repetitive);
  const cases = [
    ['cut short', deflated.subarray(0, deflated.length >> 1), /unexpected EOF/],
    ['a block of the reserved kind', Buffer.from([0x07]), /invalid block type/],
    ['a stored block longer than the data', Buffer.from([0x01, 0xff, 0x00, 0x00, 0xff, 0x41]), /unexpected EOF/],
    ['a distance before the start', Buffer.from([0x03, 0x02, 0x00]), /invalid distance/], // a copy of 3 from 1 back, first,
  ];
  for (const [name, bytes, error] of cases)
    await t.test(name, () => assert.throws(() => inflateRaw(new Uint8Array(bytes)), error));
});
