// Orca started for a test, in the world under-orca.sh makes, and what it says. The words are read from
// Orca's debug log, which records every utterance as Orca makes it, before the speech server may cut
// one short for the next; the speech server's file shows that speech reaches the end of the chain.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { closeSync, existsSync, openSync, readSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const home = process.env.TRAINER_ORCA_HOME;
const spoken = process.env.TRAINER_SPOKEN;

// What must be installed for a test of what Orca says; a test skips, naming them, when any is not.
export const missing = ['/usr/bin/orca', '/usr/bin/xdotool', '/usr/bin/speech-dispatcher']
  .filter((file) => !existsSync(file));

// Orca's major version: some roles and states are worded anew from one to the next.
export const orcaVersion = existsSync('/usr/bin/orca')
  ? Number(/^(\d+)/.exec(execFileSync('/usr/bin/orca', ['--version'], { encoding: 'utf8' }).replace(/^\D*/, ''))?.[1])
  : 0;

// A table's entry for this Orca, where versions word things differently: 48's from Orca 48 on,
// 43's before it.
export const byVersion = (table) => table[orcaVersion >= 48 ? 48 : 43];

// Ends a text with a full stop where it has no ending of its own.
export const sentence = (text) => (/[.!?]$/.test(text) ? text : `${text}.`);
// How this Orca words what it says where its versions differ: a role (AT-SPI's name for it, as Orca
// 43 says it), a window or landmark entered, and a text read out. Orca 43 ends both with a full stop
// where they have none; Orca 48 says them as they are, and shortens some roles.
const wordings = {
  43: { role: (role) => role, entered: sentence, text: sentence },
  48: { role: (role) => ({ 'push button': 'button', region: 'landmark' })[role] ?? role, entered: (words) => words,
        text: (words) => words },
};
export const orcaSays = byVersion(wordings);

// The words of a table's roles, given as AT-SPI names them for a platform.
export const roleWordsFor = (atspiRoles) =>
  Object.fromEntries(Object.entries(atspiRoles).map(([role, atspiRole]) => [role, orcaSays.role(atspiRole)]));

// A text as a pattern of itself.
export const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The utterances a log has gained since the last call.
class Log {
  constructor(file) {
    this.file = file;
    this.offset = 0;
    this.pending = '';
    this.events = []; // the last keys, focus changes and windows Orca met, for a failure to show
    this.listening = false; // whether Orca has asked the bus for focus events yet
    this.kept = [];
  }

  // Gives words read back, to be the first that the next call answers.
  keep(words) {
    this.kept = [...words, ...this.kept];
  }

  lines() {
    if (!existsSync(this.file))
      return [];
    const descriptor = openSync(this.file, 'r');
    const buffer = Buffer.alloc(1 << 20);
    let read;
    while ((read = readSync(descriptor, buffer, 0, buffer.length, this.offset)) > 0) {
      this.offset += read;
      this.pending += buffer.subarray(0, read).toString('utf8');
    }
    closeSync(descriptor);
    const lines = this.pending.split('\n');
    this.pending = lines.pop();
    return lines;
  }

  utterances() {
    const lines = this.lines();
    this.listening ||= lines.some((line) => line.includes('registering listener for: object:state-changed:focused'));
    const met = lines.filter((line) => /PROCESS ATSPI_KEY_PRESSED_EVENT|state-changed:focused for|window:(de)?activate for|Changing locus ?of ?focus|Ignoring/i.test(line));
    this.events = [...this.events, ...met.map((line) => line.slice(0, 200))].slice(-30);
    const kept = this.kept;
    this.kept = [];
    return [...kept, ...lines.map((line) => /SPEECH OUTPUT: '(.*)'/.exec(line)?.[1]).filter((words) => words !== undefined)
      .map((words) => words.replace(/'?\s*\{'established.*$/, '').replace(/'\[.*$/, ''))];
  }
}

const settingsOf = (speech) => ({
  general: speech, profiles: { default: { profile: ['Default', 'default'], ...speech } }, keybindings: {}, pronunciations: {},
});

// Starts Orca once it is the only one (under-orca.sh's lock) and waits until it has said "Screen
// reader on.", the speech server has passed that on, and Orca listens for focus events: Orca 48 asks
// the bus for them only after it has spoken, and a focus moved before then never reaches it. Only the
// start is tried again: a start that a loaded machine keeps from coming up in time.
export async function startOrca({ attempts = 3, seconds = 60 } = {}) {
  assert.ok(home && spoken, 'run the test under tools/orca/under-orca.sh');
  writeFileSync(join(home, 'user-settings.conf'), JSON.stringify(settingsOf({
    speechServerFactory: 'orca.speechdispatcherfactory', speechServerInfo: null, enableSpeech: true,
    // The keys the test presses would be spoken among the words it listens for.
    enableKeyEcho: false,
  })));
  // Orca writes its log in blocks, and would keep its last words to itself for as long as it is quiet.
  writeFileSync(join(home, 'orca-customizations.py'),
                'import orca.debug\nif orca.debug.debugFile:\n    orca.debug.debugFile.reconfigure(line_buffering=True)\n');
  const failures = [];
  for (let attempt = 1; attempt <= attempts; ++attempt) {
    const debugFile = join(home, `orca-${attempt}.log`);
    const log = new Log(debugFile);
    const served = new Log(spoken);
    served.lines(); // what an earlier attempt left
    const orca = spawn('/usr/bin/orca', ['-u', home, `--debug-file=${debugFile}`], { stdio: ['ignore', 'ignore', 'pipe'] });
    let ended = null;
    let errors = '';
    orca.stderr.on('data', (data) => { errors += data; });
    orca.on('exit', (code, signal) => { ended = `Orca ended (${code ?? signal}): ${errors.trim()}`; });
    const said = [];
    let passedOn = false;
    const deadline = Date.now() + seconds * 1000;
    const started = () => said.includes('Screen reader on.') && passedOn && log.listening;
    while (!ended && Date.now() < deadline && !started()) {
      said.push(...log.utterances());
      passedOn ||= served.lines().includes('Screen reader on.');
      await pause(50);
    }
    if (started()) {
      // What Orca said once it was on, while it went on to listen, is the test's to hear.
      log.keep(said.slice(said.lastIndexOf('Screen reader on.') + 1));
      return new Orca(orca, log);
    }
    orca.kill('SIGKILL');
    failures.push(ended ?? `attempt ${attempt}: in ${seconds} s Orca said ${JSON.stringify(said)}, the speech server ${passedOn ? 'passed it on' : 'had nothing'}, ${log.listening ? 'listening' : 'not listening'} for focus events`);
    rmSync(debugFile, { force: true });
  }
  assert.fail(`Orca did not start: ${failures.join('; ')}`);
}

class Orca {
  constructor(child, log) {
    this.process = child;
    this.log = log;
  }

  // Waits until Orca has said something that matches each pattern, in order, within `seconds`;
  // answers all it said meanwhile.
  async hears(patterns, seconds = 30) {
    const heard = [];
    let next = 0;
    const deadline = Date.now() + seconds * 1000;
    while (next < patterns.length) {
      for (const words of this.log.utterances()) {
        heard.push(words);
        if (next < patterns.length && patterns[next].test(words))
          ++next;
      }
      if (next < patterns.length && Date.now() > deadline)
        assert.fail(`Orca did not say ${patterns[next]}; it said: ${JSON.stringify(heard)}; it last met:\n${this.log.events.join('\n')}`);
      await pause(50);
    }
    return heard;
  }

  // All Orca says until it has been quiet for `quiet` milliseconds, so that the next waits start
  // afresh.
  async settle(quiet = 1000) {
    const heard = [];
    let since = Date.now();
    while (Date.now() - since < quiet) {
      const words = this.log.utterances();
      if (words.length) {
        heard.push(...words);
        since = Date.now();
      }
      await pause(50);
    }
    return heard;
  }

  // Waits until Orca has said something, for at most `seconds`, and then until it has been quiet for
  // a moment: the pace of a pupil who listens to what each key brings. Answers what it said; saying
  // nothing is no failure.
  async answer(seconds = 10) {
    const heard = [];
    const deadline = Date.now() + seconds * 1000;
    while (!heard.length && Date.now() < deadline) {
      heard.push(...this.log.utterances());
      await pause(50);
    }
    return [...heard, ...await this.settle(150)];
  }

  stop() {
    this.process.kill('SIGKILL'); // Orca answers SIGTERM by waiting on its own main loop
  }
}

// Keys pressed on the X display, where Orca hears them (keys sent through a browser's driver it does
// not).
export const press = (...keys) => execFileSync('xdotool', ['key', '--delay', '150', ...keys]);
