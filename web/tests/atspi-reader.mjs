// The reader of AT-SPI's bus (atspi-focus.py), for a test that drives a program beside it: asked, it
// gives the focused object and its ancestors, each with its role, ARIA role, name and description.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createInterface } from 'node:readline';

const python = '/usr/bin/python3';
const pyatspiMissing = spawnSync(python, ['-c', 'import pyatspi'], { stdio: 'ignore' }).status !== 0;
const busLauncher = '/usr/libexec/at-spi-bus-launcher';
// What must be installed to read the bus; a test skips, naming them, when any is not.
export const readerMissing = [...(existsSync(busLauncher) ? [] : [busLauncher]), ...(pyatspiMissing ? ['python3-pyatspi'] : [])];

export class FocusReader {
  constructor() {
    this.process = spawn(python, [new URL('atspi-focus.py', import.meta.url).pathname], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
  }

  async line() {
    const { value, done } = await this.lines.next();
    if (done)
      assert.fail('the reader of AT-SPI\'s bus has ended');
    return value;
  }

  async ready() {
    assert.equal(await this.line(), 'ready');
  }

  // The focused object and its ancestors, the focused first; null while nothing has had the focus,
  // or { error } when the object went away as it was read.
  async chain() {
    this.process.stdin.write('\n');
    return JSON.parse(await this.line());
  }

  end() {
    this.process.stdin.end();
  }
}
