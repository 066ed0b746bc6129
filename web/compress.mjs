// The build's compressions, by node's zlib, and its one plain encoding:
//   node compress.mjs deflate-base64 trainer.wasm trainer.wasm.txt  the WebAssembly as the page holds it
//   node compress.mjs gzip trainer.html trainer.html.gz              the copy a host sends compressed
//   node compress.mjs base64 32.png icon.txt                         the tab's icon, a PNG, deflated already
// Raw deflate is what the page's inflate reads; gzip, with no name and no time in its header, is what
// a web server sends as it is, and the same page always gives the same bytes.
import { readFileSync, writeFileSync } from 'node:fs';
import process from 'node:process';
import { deflateRawSync, gzipSync } from 'node:zlib';

const [mode, input, output] = process.argv.slice(2);
const bytes = readFileSync(input);
const best = { level: 9, memLevel: 9 };
if (mode === 'deflate-base64')
  writeFileSync(output, deflateRawSync(bytes, best).toString('base64'));
else if (mode === 'base64')
  writeFileSync(output, bytes.toString('base64'));
else if (mode === 'gzip')
  writeFileSync(output, gzipSync(bytes, best));
else
  throw new Error(`compress.mjs knows no ${mode}`);
