// The page's edge with the browser: the tab's icon, a file name that is not UTF-8, a browser without
// WebAssembly, a site whose policy refuses the start, a key event that names no key, and text an
// input method composes.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { deflateRawSync } from 'node:zlib';
import { closeTrainer, engine, fractionalSum, launch, model, openPage, openTrainer, pageUrl, passStep, servePage,
         setExercise } from './trainer-page.mjs';

let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = mkdtempSync(join(tmpdir(), 'trainer-page-'));
});
after(async () => {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

// The program's icon as the desktop's task bar shows it: 128 x 128 pixels, RGBA.
const programIcon = readFileSync(new URL('../../resources/icons/fraction.rgba', import.meta.url));

test('the tab shows the program\'s icon', async () => {
  const page = await openTrainer(browser);
  // Decoded by the page itself, under its own policy, as the browser decodes the tab's icon.
  const icon = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="icon"]');
    const image = new Image();
    image.src = link.href;
    try {
      await image.decode();
    } catch (error) {
      return { href: link.href.slice(0, 40), error: String(error) };
    }
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return { href: link.href.slice(0, 22), width: image.naturalWidth, height: image.naturalHeight,
             pixels: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data) };
  });
  assert.equal(icon.error, undefined, `the icon ${icon.href} does not decode`);
  assert.deepEqual([icon.href, icon.width, icon.height], ['data:image/png;base64,', 32, 32]);
  // Each of its pixels covers 4 x 4 of the program's: as opaque as they are on average, and black.
  const away = [];
  let inked = 0;
  for (let y = 0; y < 32; ++y) {
    for (let x = 0; x < 32; ++x) {
      let alpha = 0;
      for (let row = 4 * y; row < 4 * y + 4; ++row)
        for (let column = 4 * x; column < 4 * x + 4; ++column)
          alpha += programIcon[(row * 128 + column) * 4 + 3] / 16;
      const at = (y * 32 + x) * 4;
      if (Math.abs(icon.pixels[at + 3] - alpha) > 32)
        away.push(`(${x}, ${y}): alpha ${icon.pixels[at + 3]}, the program's ${Math.round(alpha)}`);
      if (icon.pixels[at + 3] > 128) {
        ++inked;
        if (Math.max(...icon.pixels.slice(at, at + 3)) > 64)
          away.push(`(${x}, ${y}): colour ${icon.pixels.slice(at, at + 3)}, not black`);
      }
    }
  }
  assert.deepEqual(away, []);
  assert.ok(inked > 50, `only ${inked} pixels inked`);
  await closeTrainer(page);
});

// "Тренажер.html" in the Windows-1251 code page, as a zip made on Windows unpacks it elsewhere, and
// the same name in UTF-8.
const windows1251 = 'a Windows-1251 name';
const names = [
  [windows1251, Buffer.from([0xd2, 0xf0, 0xe5, 0xed, 0xe0, 0xe6, 0xe5, 0xf0]), 'Тренажер'],
  ['a UTF-8 name', Buffer.from('ТРЕНАЖЕР', 'utf8'), 'Тренажер'],
  ['a name with a per cent sign', Buffer.from('100%', 'utf8'), '100%'],
];

test('the title follows the file name, whatever its code page', async (t) => {
  for (const [name, bytes, title] of names) {
    await t.test(name, async (row) => {
      if (name === windows1251 && !engine.can.openNonUtf8FileNames)
        return row.skip(`${engine.name}: it opens no file whose name is not UTF-8 ("Operation not supported")`);
      const file = Buffer.concat([Buffer.from(folder + '/'), bytes, Buffer.from('.html')]);
      copyFileSync(new URL(pageUrl), file);
      // The address escapes every byte of the name that is not ASCII, as a browser does.
      const url = 'file://' + [...file]
        .map((byte) => (byte < 0x80 && byte !== 0x25 ? String.fromCharCode(byte) : '%' + byte.toString(16).padStart(2, '0')))
        .join('');
      const opened = await openTrainer(browser, { url });
      assert.equal(await opened.title(), title);
      assert.equal(await opened.$eval('#MessageBox .caption', (caption) => caption.textContent), title);
      assert.equal((await model(opened)).elements.Label1.text.length > 0, true);
      await closeTrainer(opened);
    });
  }
});

// A copy of the page with a change made to its text.
function changedPage(name, change) {
  const file = join(folder, name);
  writeFileSync(file, change(readFileSync(new URL(pageUrl), 'utf8')));
  return 'file://' + file;
}

test('a browser without WebAssembly: a notice that says so, and no dead window', async () => {
  const page = await openPage(browser, changedPage('no-webassembly.html', (text) =>
    text.replace('<head>', '<head><script>delete globalThis.WebAssembly;</script>')));
  await page.waitForSelector('#notice:not([hidden])');
  const notice = await page.$eval('#notice', (element) => element.textContent);
  assert.match(notice, /^Тренажер не вдалося запустити: цей браузер не виконує WebAssembly/);
  assert.match(notice, /в іншому браузері/);
  assert.equal(await page.$eval('#notice', (element) => element.getAttribute('role')), 'alert');
  assert.equal(await page.$eval('#Form1', (element) => element.checkVisibility()), false);
  await closeTrainer(page);
});

// An older browser decodes the WebAssembly's base64 a slice at a time, or inflates it with the
// page's own inflate, or both; the trainer starts and checks the same.
const olderBrowsers = [
  ['no base64 decoding of its own', ['Uint8Array.fromBase64']],
  ['no inflate of its own', ['globalThis.DecompressionStream']],
  ['neither', ['Uint8Array.fromBase64', 'globalThis.DecompressionStream']],
];

test('an older browser starts the trainer all the same', async (t) => {
  for (const [name, missing] of olderBrowsers) {
    await t.test(name, async () => {
      const removal = missing.map((path) => `delete ${path};`).join(' ');
      const page = await openTrainer(browser, { url: changedPage('older.html', (text) =>
        text.replace('<head>', `<head><script>${removal}</script>`)) });
      assert.equal(await page.evaluate((paths) => paths.every((path) =>
        path.split('.').reduce((object, key) => object && object[key], globalThis) === undefined), missing), true);
      await setExercise(page, fractionalSum);
      await passStep(page, fractionalSum.steps[0]);
      assert.equal((await model(page)).elements.Button2.visible, true);
      await closeTrainer(page);
    });
  }
});

test('a failing start tells the pupil', async () => {
  // The presenter's script cut off: what a damaged download or copy would be.
  const page = await openPage(browser, changedPage('broken.html', (text) =>
    text.replace(/(<script type="text\/plain" id="presenter">\/\/# allFunctionsCalledOnLoad)[\s\S]*?(<\/script>)/,
                 '$1\nvar TrainerModule = function () { throw new Error("damaged"); };\n$2')));
  await page.waitForSelector('#notice:not([hidden])');
  assert.match(await page.$eval('#notice', (element) => element.textContent), /^Тренажер не вдалося запустити: .*damaged/);
  await page.end();
});

// What a start that fails is put down to: a site that sends the page with a policy of its own (a
// Content-Security-Policy header, kept by the browser beside the page's own), which no other browser
// would help with, or a browser that cannot compile the WebAssembly. The browser's own report of the
// refusal (Firefox's names the directive) is the one problem allowed besides the page's own report of
// a browser's failure.
const sitePolicy = new RegExp('^Тренажер не вдалося запустити: політика безпеки цього сайту \\(заголовок ' +
  'Content-Security-Policy\\) не дозволяє виконати програму тренажера\\. Інший браузер тут не допоможе\\. ' +
  'Передайте це вчителеві або тому, хто веде сайт: .*script-src \'unsafe-inline\' \'unsafe-eval\'');
const policyReport = /^page error: Content-Security-Policy: .*\(script-src\)/;
const policy = (value) => ({ headers: { 'Content-Security-Policy': value } });
// A WebAssembly module whose first section is cut short, as the page holds its WebAssembly.
const uncompilable = deflateRawSync(Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x05, 0x01]))
  .toString('base64');
// The presenter's script runs as a script put into the page, which needs no 'unsafe-eval'; only the
// inflate of a browser without its own is run from its text. A policy that allows the page's own
// script by its hash refuses the presenter's, which the start puts in.
const pageText = readFileSync(new URL(pageUrl), 'utf8');
const withoutInflate = pageText.replace('<head>', '<head><script>delete globalThis.DecompressionStream;</script>');
const ownScript = createHash('sha256').update(pageText.match(/<script>([\s\S]*?)<\/script>/)[1]).digest('base64');
const startFailures = [
  ['a site\'s policy without \'unsafe-eval\'', policy("script-src 'self' 'unsafe-inline'"), sitePolicy, policyReport],
  ['a site\'s policy with \'wasm-unsafe-eval\' alone', policy("script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'"),
   null, null],
  ['a site\'s policy with \'wasm-unsafe-eval\' alone, in a browser without an inflate of its own',
   { ...policy("script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'"), html: withoutInflate }, sitePolicy, policyReport],
  ['a site\'s policy that allows the page\'s own script alone', policy(`script-src 'sha256-${ownScript}' 'unsafe-eval'`),
   sitePolicy, /^console error: Executing inline script violates |^page error: Content-Security-Policy: .*inline script/],
  ['a site\'s policy that asks for Trusted Types', policy("require-trusted-types-for 'script'"), sitePolicy,
   /^page error: Content-Security-Policy: |^console error: This document requires 'TrustedScript' assignment/],
  ['a site\'s policy that allows what the notice asks for', policy("script-src 'self' 'unsafe-inline' 'unsafe-eval'"),
   null, null],
  ['a WebAssembly the browser cannot compile', {
    html: readFileSync(new URL(pageUrl), 'utf8').replace(/(<script type="text\/plain" id="wasm">)[\s\S]*?(<\/script>)/,
                                                         `$1\n${uncompilable}\n$2`),
  }, /^Тренажер не вдалося запустити: браузер не зміг виконати його програму \(CompileError.* в іншому браузері/,
   /^console error: (CompileError|JSHandle@)/],
];

test('a start that fails says whether the site or the browser stands in its way', async (t) => {
  for (const [name, served, notice, allowedProblem] of startFailures) {
    await t.test(name, async () => {
      const server = await servePage(served);
      try {
        if (!notice) {
          await closeTrainer(await openTrainer(browser, { url: server.url }));
          return;
        }
        const page = await openPage(browser, server.url);
        await page.waitForSelector('#notice:not([hidden])');
        assert.match(await page.$eval('#notice', (element) => element.textContent), notice);
        assert.equal(await page.$eval('#Form1', (element) => element.checkVisibility()), false);
        const problems = await page.problemsSeen();
        await page.end();
        assert.deepEqual(problems.filter((problem) => !allowedProblem.test(problem)), []);
      } finally {
        await server.close();
      }
    });
  }
});

test('a key event without a key changes nothing and raises no error', async () => {
  const page = await openTrainer(browser);
  await page.focus('#Edit1');
  await page.evaluate(() => {
    const box = document.getElementById('Edit1');
    box.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true }));
    box.dispatchEvent(new Event('keydown', { bubbles: true, cancelable: true }));
    box.dispatchEvent(new KeyboardEvent('keyup', { bubbles: true }));
  });
  await page.keyboard.type('7');
  assert.equal((await model(page)).elements.Edit1.text, '7');
  await closeTrainer(page);
});

// Chromium's input-method protocol composes as a phone's keyboard or an input method does; the page
// cannot refuse what is composed while it is composed, only once the composition ends.
const compositions = [
  ['Cyrillic letters', '7', 'аб', '7'],
  ['digits among letters', '', '1а2', '12'],
  ['digits only', '3', '45', '345'],
  ['a dead key\'s accent', '', 'é', ''],
];

test('composed text keeps only what the key rule accepts', async (t) => {
  if (!engine.can.composition)
    return t.skip(`${engine.name}: its driver cannot compose text as an input method does`);
  const page = await openTrainer(browser);
  for (const [name, before, composed, after] of compositions) {
    await t.test(name, async () => {
      await page.$eval('#Edit1', (input, text) => {
        input.value = text;
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }, before);
      await page.focus('#Edit1');
      await page.$eval('#Edit1', (input) => input.setSelectionRange(input.value.length, input.value.length));
      await page.compose(composed);
      assert.equal(await page.$eval('#Edit1', (input) => input.value), after);
      assert.equal((await model(page)).elements.Edit1.text, after);
    });
  }
  await closeTrainer(page);
});
