// The site's folder as the build writes it, without a browser: the manifest's fields, its icons
// (their sizes from the PNG header, and the maskable ones' drawing within the safe zone on the
// manifest's background), the page's link to the manifest and its policy, and the worker's files.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';

const folder = process.env.TRAINER_SITE;
if (!folder)
  throw new Error('TRAINER_SITE names no folder: run the tests through CTest');
const manifest = JSON.parse(readFileSync(join(folder, 'manifest.webmanifest'), 'utf8'));

test('the manifest names the trainer in Ukrainian and opens the folder as an app', () => {
  const { name, short_name: shortName, description, lang, dir, start_url: start, scope, display } = manifest;
  assert.deepEqual({ lang, dir, start, scope, display }, { lang: 'uk', dir: 'ltr', start: './', scope: './', display: 'standalone' });
  // No id: an app's id is its start address then, the folder's, where "./" would be the host's root,
  // one app for every folder of the host.
  assert.equal(manifest.id, undefined);
  assert.match(name, /мішаних чисел/);
  // A phone's launcher shows some 12 characters under an icon.
  assert.ok(shortName.length > 0 && shortName.length <= 12, `short_name "${shortName}" is too long`);
  assert.ok(description.length > 0);
  for (const colour of ['theme_color', 'background_color'])
    assert.match(manifest[colour], /^#[0-9a-f]{6}$/, colour);
});

function paeth(a, b, c) {
  const [pa, pb, pc] = [a, b, c].map((near) => Math.abs(a + b - c - near));
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit RGB or RGBA PNG's width, height and pixels, as RGBA (rsvg-convert writes RGB where
// every pixel is opaque).
function readPng(path) {
  const bytes = readFileSync(path);
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], `${path} is no PNG`);
  assert.equal(bytes.toString('latin1', 12, 16), 'IHDR');
  const [width, height] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  const channels = { 2: 3, 6: 4 }[bytes[25]];
  assert.deepEqual([bytes[24], channels > 0, bytes[28]], [8, true, 0], `${path}: not 8-bit RGB or RGBA, or interlaced`);
  const chunks = [];
  for (let at = 8; at < bytes.length; at += 12 + bytes.readUInt32BE(at))
    if (bytes.toString('latin1', at + 4, at + 8) === 'IDAT')
      chunks.push(bytes.subarray(at + 8, at + 8 + bytes.readUInt32BE(at)));
  const raw = inflateSync(Buffer.concat(chunks));
  const row = width * channels;
  const unfiltered = Buffer.alloc(row * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (row + 1)];
    for (let x = 0; x < row; ++x) {
      const a = x >= channels ? unfiltered[y * row + x - channels] : 0;
      const b = y > 0 ? unfiltered[(y - 1) * row + x] : 0;
      const c = x >= channels && y > 0 ? unfiltered[(y - 1) * row + x - channels] : 0;
      const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      unfiltered[y * row + x] = (raw[y * (row + 1) + 1 + x] + predicted) & 0xff;
    }
  }
  const pixels = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; ++i)
    unfiltered.copy(pixels, i * 4, i * channels, (i + 1) * channels);
  return { width, height, pixels };
}

test('the icons are PNGs of the sizes the manifest gives, plain and maskable at 192 and 512', () => {
  const kinds = manifest.icons.map((icon) => `${icon.purpose} ${icon.sizes} ${icon.type}`).sort();
  assert.deepEqual(kinds, ['any 192x192 image/png', 'any 512x512 image/png',
                           'maskable 192x192 image/png', 'maskable 512x512 image/png']);
  const background = [1, 3, 5].map((at) => parseInt(manifest.background_color.slice(at, at + 2), 16));
  for (const { src, sizes, purpose } of manifest.icons) {
    const { width, height, pixels } = readPng(join(folder, src));
    assert.equal(`${width}x${height}`, sizes, src);
    // Where a phone may cut a maskable icon, outside the central circle of 80 % of its width, it is
    // the background, opaque; the drawing is within, and there is one.
    let inked = 0;
    const cut = [];
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const pixel = [...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)];
        const isBackground = purpose === 'maskable' ? pixel.every((value, i) => value === [...background, 255][i]) : pixel[3] === 0;
        if (isBackground)
          continue;
        ++inked;
        if (purpose === 'maskable' && Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) > 0.4 * width)
          cut.push(`(${x}, ${y})`);
      }
    }
    assert.deepEqual(cut.slice(0, 5), [], `${src}: drawn outside the safe zone`);
    assert.ok(inked > width * height / 50, `${src}: only ${inked} pixels drawn`);
  }
});

test('the site\'s page names its manifest and allows it, its icons and the worker from the site alone', () => {
  const page = readFileSync(join(folder, 'index.html'), 'utf8');
  const file = readFileSync(join(folder, '..', 'trainer.html'), 'utf8');
  const policy = (html) => /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html)[1];
  assert.equal(policy(page), policy(file).replace('img-src data:', "img-src data: 'self'") +
                             "; manifest-src 'self'; worker-src 'self'");
  assert.match(page, /<link rel="manifest" href="manifest.webmanifest">/);
  assert.doesNotMatch(file, /rel="manifest"/);
});

test('the worker caches every file of the site but itself, and nothing else', () => {
  const { build, files } = JSON.parse(/^const site = (.*);$/m.exec(readFileSync(join(folder, 'sw.js'), 'utf8'))[1]);
  assert.match(build, /^[0-9a-f]{16}$/);
  const folderFiles = readdirSync(folder).filter((name) => name !== 'sw.js').map((name) => (name === 'index.html' ? './' : name));
  assert.deepEqual([...files].sort(), folderFiles.sort());
});
