// The page's load in WebKit, which WebDriver cannot watch: its tab starts watching for errors only
// once the page has loaded. A MiniBrowser outside automation writes the page's console to its
// standard output; the load and the start must leave no error and no warning there.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { miniBrowser } from './engines/webkit.mjs';
import { pageUrl } from './trainer-page.mjs';

const startedLine = 'trainer page started';

test('WebKit loads and starts the page with nothing in its console but the start', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'trainer-load-'));
  try {
    // The page as it is, with a word to the console once the trainer has started.
    const page = join(folder, 'trainer.html');
    writeFileSync(page, readFileSync(new URL(pageUrl), 'utf8').replace('</body>', `<script>
      new MutationObserver((changes, observer) => {
        if ('started' in document.body.dataset) { console.log('${startedLine}'); observer.disconnect(); }
      }).observe(document.body, { attributes: true });
    </script></body>`));
    // Its output is buffered where it goes to a pipe: a line at a time, so that it comes at once.
    const browser = spawn('stdbuf', ['-oL', '-eL', miniBrowser, '--enable-write-console-messages-to-stdout=true', 'file://' + page], { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    const lines = (chunk) => { output += chunk; };
    browser.stdout.on('data', lines);
    browser.stderr.on('data', lines);
    const deadline = Date.now() + 30000;
    while (!output.includes(startedLine) && Date.now() < deadline && browser.exitCode === null)
      await new Promise((resolve) => setTimeout(resolve, 100));
    browser.kill();
    const consoleLines = output.split('\n').filter((line) => / CONSOLE /.test(line));
    assert.deepEqual(consoleLines.map((line) => line.replace(/^.*? CONSOLE /, '')), [`LOG ${startedLine}`], output);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
