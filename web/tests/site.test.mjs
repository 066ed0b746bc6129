// The site a teacher copies to a web host (build/web/site/), served by a static host of the test's
// own on the loopback address under a folder of its own, as a school's site would hold it: Chromium
// finds it installable, it loads and works after one visit with the server gone, a new build copied
// to the host reaches the page within two visits, and its index.html opened as a file asks for
// nothing and says nothing.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { closeTrainer, engine, fractionalSum, launch, model, openTrainer, passStep, setExercise } from './trainer-page.mjs';

const siteFolder = process.env.TRAINER_SITE;
if (!siteFolder)
  throw new Error('TRAINER_SITE names no folder: run the tests through CTest');

// The types a host must send: the manifest's is the one a host is least likely to know.
const types = { '.html': 'text/html; charset=utf-8', '.webmanifest': 'application/manifest+json',
                '.js': 'text/javascript; charset=utf-8', '.png': 'image/png' };
const folderPath = '/klas6/trenazher/';

// Serves `root` (it may change: site.root) under folderPath, the folder's address as its
// index.html; anything else is not found. Gives the folder's address, the paths asked for, close().
async function serveSite(root) {
  const site = { root, requested: [] };
  const server = createServer((request, response) => {
    const path = request.url.replace(/\?.*/, '');
    site.requested.push(path);
    const file = path === folderPath ? 'index.html' : path.slice(folderPath.length);
    const found = path.startsWith(folderPath) && /^[\w.-]+$/.test(file) && existsSync(join(site.root, file));
    response.writeHead(found ? 200 : 404, { 'Content-Type': (found && types[extname(file)]) || 'text/plain' });
    response.end(found ? readFileSync(join(site.root, file)) : '');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  site.url = `http://127.0.0.1:${server.address().port}${folderPath}`;
  site.close = () => new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  return site;
}

// Waits, up to a limit, until the page's condition holds.
async function waitInPage(page, condition, argument, what) {
  for (const limit = Date.now() + 30000; Date.now() < limit;) {
    if (await page.evaluate(condition, argument))
      return;
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
  }
  assert.fail(`the page waited 30 s in vain for ${what}`);
}

// The build a site's worker carries, and a wait until that worker controls the page with its
// cache alone, the caches of builds before it deleted.
const build = (root) => JSON.parse(/^const site = (.*);$/m.exec(readFileSync(join(root, 'sw.js'), 'utf8'))[1]).build;
async function waitForBuild(page, root) {
  const name = build(root);
  await waitInPage(page, async (wanted) => {
    const names = navigator.serviceWorker.controller ? await caches.keys() : [];
    return names.length === 1 && names[0].endsWith(` ${wanted}`);
  }, name, `the worker of build ${name} with its cache alone`);
}

let browser;
let scratch;
before(async () => {
  browser = await launch();
  scratch = mkdtempSync(join(tmpdir(), 'trainer-site-'));
});
after(async () => {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
});

// Whether the engine keeps a service worker for a page on the loopback address over http.
async function skipWithoutWorkers(t, page) {
  if (await page.evaluate(() => 'serviceWorker' in navigator))
    return false;
  t.skip(`${engine.name} gives a page on an http loopback address no service worker`);
  await closeTrainer(page);
  return true;
}

test('Chromium finds the site installable', async (t) => {
  if (engine.name !== 'chromium')
    return t.skip('only Chromium tells why a site cannot be installed (Page.getInstallabilityErrors)');
  const site = await serveSite(siteFolder);
  try {
    const page = await openTrainer(browser, { url: site.url });
    await waitForBuild(page, siteFolder);
    const session = await page.context().newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    // A test browser's profile is always a private one.
    assert.deepEqual(installabilityErrors.map((error) => error.errorId), ['in-incognito']);
    await closeTrainer(page);
  } finally {
    await site.close();
  }
});

test('after one visit the site loads and works with the server gone', async (t) => {
  const site = await serveSite(siteFolder);
  const page = await openTrainer(browser, { url: site.url });
  try {
    if (await skipWithoutWorkers(t, page))
      return;
    await waitForBuild(page, siteFolder);
  } finally {
    await site.close();
  }
  const asked = site.requested.length;
  await page.reload();
  await page.waitForSelector('body[data-started]');
  await setExercise(page, fractionalSum);
  await passStep(page, fractionalSum.steps[0]);
  assert.equal((await model(page)).elements.Button2.visible, true);
  assert.equal(site.requested.length, asked);
  await closeTrainer(page);
});

// A second build of the site, as the build makes it from a page with a visible difference.
function secondBuild() {
  const root = join(scratch, 'second');
  cpSync(siteFolder, root, { recursive: true });
  const page = join(scratch, 'second.html');
  const html = readFileSync(join(siteFolder, '..', 'trainer.html'), 'utf8')
    .replace('<div id="notice"', '<p id="second-build">Друга збірка</p>\n<div id="notice"');
  writeFileSync(page, html);
  execFileSync(process.execPath, [fileURLToPath(new URL('../site/make-site.mjs', import.meta.url)), page,
                                  fileURLToPath(new URL('../style/page.css', import.meta.url)),
                                  fileURLToPath(new URL('../../resources/icons/fraction.svg', import.meta.url)),
                                  'rsvg-convert', root]);
  return root;
}

test('a new build on the host reaches the pupil within two visits', async (t) => {
  const site = await serveSite(siteFolder);
  try {
    const page = await openTrainer(browser, { url: site.url });
    if (await skipWithoutWorkers(t, page))
      return;
    await waitForBuild(page, siteFolder);
    const second = secondBuild();
    assert.notEqual(build(second), build(siteFolder));
    site.root = second;
    const shown = [];
    for (let visit = 1; visit <= 2; ++visit) {
      await page.reload();
      await page.waitForSelector('body[data-started]');
      shown.push(await page.evaluate(() => document.getElementById('second-build') !== null));
      if (visit === 1)
        await waitForBuild(page, second);
    }
    assert.equal(shown[1], true, 'the second visit still shows the first build');
    await closeTrainer(page);
  } finally {
    await site.close();
  }
});

test('the site\'s page opened as a file asks for nothing and says nothing', async () => {
  const url = `file://${join(siteFolder, 'index.html')}`;
  // Every request and console line the driver sees, where it shows them (Chromium's and Firefox's),
  // but the page itself and its own data: addresses, which Firefox counts as requests.
  const tab = await browser.newTab();
  const events = tab.page ?? tab;
  const seen = [];
  if (typeof events.on === 'function') {
    events.on('request', (request) => request.url() !== url && !request.url().startsWith('data:') &&
                                      seen.push(`request ${request.url()}`));
    events.on('console', (message) => seen.push(`console ${message.type()}: ${message.text()}`));
  }
  await tab.goto(url);
  await tab.waitForSelector('body[data-started]');
  await setExercise(tab, fractionalSum);
  await passStep(tab, fractionalSum.steps[0]);
  const fetched = await tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
  assert.deepEqual([...seen, ...fetched], []);
  await closeTrainer(tab);
});
