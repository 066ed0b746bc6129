// The tables the tests share with the core's and the presenter's tests, read from the build's
// test_tables program (TRAINER_TEST_TABLES): the worked examples, the focus cases, and the design's
// texts for assistive technology (speech). The web build makes it a script for node, the desktop's a
// program of its own. Without them the tests would pass with no case at all.
import { execFileSync } from 'node:child_process';

const program = process.env.TRAINER_TEST_TABLES;
if (!program)
  throw new Error('TRAINER_TEST_TABLES names no file: run the tests through CTest');
const tables = JSON.parse(program.endsWith('.js') ? execFileSync(process.execPath, [program]) : execFileSync(program));
export const { workedExamples, focusCases, speech } = tables;
export const [fractionalSum, reducibleSum, wholeSum] = workedExamples;
