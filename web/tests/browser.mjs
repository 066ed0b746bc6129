// The browser engine the page's tests run in, named by TRAINER_ENGINE: chromium (the default),
// firefox or webkit. Each adapter in engines/ gives the same few calls: launch() a browser, newTab()
// in it, and a tab that answers what the tests use of Playwright's page.
const engineName = process.env.TRAINER_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engineName))
  throw new Error(`TRAINER_ENGINE names no engine the tests know: ${engineName}`);

export const engine = await import(`./engines/${engineName}.mjs`);
export const { launch } = engine;
