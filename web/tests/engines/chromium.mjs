// Chromium, Debian's, headless, driven by playwright-core over the DevTools protocol. Its page is
// the tab itself: the tests were written to Playwright's page, which the other engines' adapters
// follow. Chromium refuses to start as root inside its sandbox; nothing of its own goes out to the
// network; its scroll bars are shown, as a pupil's are.
import { chromium } from 'playwright-core';

export const name = 'chromium';

// What the engine can do beyond the tabs every engine gives.
// Its tab, Playwright's page, emulates more contrast and forced colours (emulateMedia).
export const can = { touch: true, composition: true, openNonUtf8FileNames: true, emulateMedia: true };

export async function launch() {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'],
  });
  return {
    // A tab in a fresh profile; `options` are Playwright's browser context's (viewport, touch, the
    // clipboard's permissions).
    async newTab(options = {}) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...options });
      const tab = await context.newPage();
      tab.problems = [];
      tab.on('pageerror', (error) => tab.problems.push(`page error: ${error.message}`));
      tab.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
          tab.problems.push(`console ${message.type()}: ${message.text()}`);
      });
      tab.problemsSeen = async () => tab.problems;
      tab.box = (selector) => tab.locator(selector).boundingBox();
      tab.end = () => context.close();
      tab.compose = async (text) => {
        const session = await context.newCDPSession(tab);
        await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        await session.send('Input.insertText', { text });
      };
      return tab;
    },
    close: () => browser.close(),
    browser,
  };
}
