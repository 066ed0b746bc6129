// AT-SPI's bus on the session bus of the test's own (dbus-run-session), for the tests that listen to
// what a browser tells assistive technology. A browser reads the bus's address as it starts, and
// one started before the bus is up never speaks to it.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';

export const busLauncher = '/usr/libexec/at-spi-bus-launcher';

// Starts the bus and waits until it answers; gives the launcher's process, to be killed at the end.
export async function startAccessibilityBus() {
  const bus = spawn(busLauncher, ['--launch-immediately'], { stdio: 'ignore' });
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      execFileSync('gdbus', ['call', '--session', '--dest', 'org.a11y.Bus', '--object-path', '/org/a11y/bus',
                             '--method', 'org.a11y.Bus.GetAddress'], { stdio: 'ignore', timeout: 2000 });
      return bus;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  bus.kill();
  assert.fail('AT-SPI\'s bus did not come up');
}
