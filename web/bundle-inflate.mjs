// The page's inflate (inflate.js) with what it uses of fflate, minified, as the page's #inflate
// element holds it:
//   node bundle-inflate.mjs inflate.bundle.js
// fflate's license goes with its code; the page runs the text as a function's body, and the
// bundle's first line declares the inflateRaw that the page takes from it.
import { build } from 'esbuild';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import process from 'node:process';

const fflate = dirname(createRequire(import.meta.url).resolve('fflate/package.json'));
const { version } = JSON.parse(readFileSync(join(fflate, 'package.json'), 'utf8'));
const license = readFileSync(join(fflate, 'LICENSE'), 'utf8').trim();

await build({
  entryPoints: [new URL('inflate.js', import.meta.url).pathname],
  outfile: process.argv[2],
  bundle: true,
  minify: true,
  format: 'iife',
  // The browsers that run it: the page's oldest, up to those that inflate by themselves.
  target: ['chrome75', 'edge79', 'firefox98', 'safari15.4'],
  banner: { js: `/* fflate ${version}, under its license: ${license} */\nvar inflateRaw;` },
  legalComments: 'none',
  logLevel: 'warning',
});
