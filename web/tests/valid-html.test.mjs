// The built page as the Nu HTML checker reads it: no error and no warning, its style sheet included.
// No browser is needed; the checker needs Java.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const checker = fileURLToPath(new URL('../node_modules/vnu-jar/build/dist/vnu.jar', import.meta.url));

if (!process.env.TRAINER_PAGE)
  throw new Error('TRAINER_PAGE names no page: run the tests through CTest');

test('the Nu HTML checker has nothing to say of the page', () => {
  const run = spawnSync('java', ['-jar', checker, '--format', 'json', '--exit-zero-always', process.env.TRAINER_PAGE],
                        { encoding: 'utf8', maxBuffer: 16 << 20 });
  assert.equal(run.status, 0, run.error?.message ?? run.stderr);
  // The checker writes its report to stderr. A page it could not read is a message of its own there.
  const { messages } = JSON.parse(run.stderr);
  assert.deepEqual(messages.map((m) => `${m.type}${m.subType ? ` (${m.subType})` : ''} at line ${m.lastLine}: ${m.message}` +
                                       (m.extract ? ` in ${JSON.stringify(m.extract)}` : '')), []);
});
