// Lighthouse on the built page, served from a server of this script's own on the loopback address
// (gzipped, as the README asks a host to serve it), in Debian's Chromium, on Lighthouse's mobile
// and desktop presets: the four categories' scores and the start's figures, medians of the runs,
// and every audit that failed in any run. By hand, not in CI: a run takes about a minute.
//   node bench/lighthouse.mjs build/web/trainer.html [runs] [--plain]
// "--plain" sends the page uncompressed, as a host that cannot compress does.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import process from 'node:process';
import { gzipSync } from 'node:zlib';
import * as chromeLauncher from '../web/node_modules/chrome-launcher/dist/index.js';
import lighthouse from '../web/node_modules/lighthouse/core/index.js';
import desktopConfig from '../web/node_modules/lighthouse/core/config/desktop-config.js';

const args = process.argv.slice(2);
const plain = args.includes('--plain');
const [path = 'build/web/trainer.html', runsText = '3'] = args.filter((arg) => arg !== '--plain');
const runs = Number(runsText);
const page = readFileSync(resolve(path));
const body = plain ? page : gzipSync(page, { level: 9 });

const server = createServer((request, response) => {
  if (request.url !== '/trainer.html') {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Content-Length': body.length,
                            ...(plain ? {} : { 'Content-Encoding': 'gzip' }) });
  response.end(body);
});
await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
const url = `http://127.0.0.1:${server.address().port}/trainer.html`;

const chrome = await chromeLauncher.launch({
  chromePath: '/usr/bin/chromium',
  chromeFlags: ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
                ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'interactive',
                 'cumulative-layout-shift', 'max-potential-fid'];

console.log(`${url}, ${(body.length / 1024).toFixed(1)} KiB sent${plain ? ', uncompressed' : ', gzipped'}; ${runs} runs a preset`);
try {
  for (const [preset, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
    const results = [];
    for (let run = 0; run < runs; ++run) {
      const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' }, config);
      if (lhr.runtimeError)
        throw new Error(`${preset}: ${lhr.runtimeError.message}`);
      results.push(lhr);
    }
    const scores = categories.map((category) =>
      `${category} ${Math.round(100 * median(results.map((lhr) => lhr.categories[category].score)))}`);
    console.log(`\n${preset}, medians of ${runs}: ${scores.join(', ')}`);
    for (const id of figures) {
      const audit = results[0].audits[id];
      console.log(`  ${audit.title}: ${median(results.map((lhr) => lhr.audits[id].numericValue)).toFixed(id === 'cumulative-layout-shift' ? 3 : 0)}${audit.numericUnit === 'millisecond' ? ' ms' : ''}`);
    }
    const tasks = results.map((lhr) => Math.max(0, ...(lhr.audits['long-tasks'].details?.items ?? []).map((task) => task.duration)));
    console.log(`  the longest task: ${median(tasks).toFixed(0)} ms`);
    // Failed: scored below full in a category that counts it.
    const failed = new Map();
    for (const lhr of results)
      for (const category of categories.slice(1))
        for (const ref of lhr.categories[category].auditRefs) {
          const audit = lhr.audits[ref.id];
          if (ref.weight > 0 && audit.score !== null && audit.score < 1)
            failed.set(`${category}: ${ref.id}`, `${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}` +
              (audit.details?.items?.length ? `: ${audit.details.items.slice(0, 4).map((item) =>
                item.node?.selector || item.description || item.source?.url || item.url || '').filter(Boolean).join('; ')}` : ''));
        }
    for (const [id, text] of failed)
      console.log(`  failed, ${id}: ${text}`);
  }
} finally {
  await chrome.kill();
  server.close();
}
