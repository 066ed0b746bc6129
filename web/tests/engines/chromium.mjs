// Chromium, Debian's, headless, driven by playwright-core over the DevTools protocol. Its page is
// the tab itself: the tests were written to Playwright's page, which the other engines' adapters
// follow. Chromium refuses to start as root inside its sandbox; nothing of its own goes out to the
// network; its scroll bars are shown, as a pupil's are.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { frameTab } from './frame-tab.mjs';

export const name = 'chromium';

// What the engine can do beyond the tabs every engine gives. The tab emulates a pupil's contrast and
// forced-colours settings with Playwright's own emulateMedia().
export const can = { touch: true, composition: true, openNonUtf8FileNames: true, setTextSize: true, narrowestViewport: 0,
                     emulateMedia: true };

// The tab's errors gathered, its own frames' among them, as Playwright reports them, and the few
// calls that every engine's tab gives beyond Playwright's page.
function watched(tab, end) {
  tab.problems = [];
  tab.on('pageerror', (error) => tab.problems.push(`page error: ${error.message}`));
  tab.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning')
      tab.problems.push(`console ${message.type()}: ${message.text()}`);
  });
  tab.problemsSeen = async () => tab.problems;
  tab.box = (selector) => tab.locator(selector).boundingBox();
  tab.end = end;
  // The document of a frame of the tab's (frame-tab.mjs).
  tab.frameAt = (path) => frameTab(tab, tab.mainFrame(), path, (frame, selector) => frame.locator(selector).boundingBox());
  // The window that the action opens, as a tab of its own.
  tab.popupOpenedBy = async (action) => {
    const [popup] = await Promise.all([tab.waitForEvent('popup'), action()]);
    return watched(popup, () => popup.close());
  };
  return tab;
}

const executablePath = '/usr/bin/chromium';
const ignoreDefaultArgs = ['--hide-scrollbars'];
const args = [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'];

// The browser as a screen reader's user has it: a window on the display, whose accessibility reaches
// AT-SPI, with one tab. Its profile asks for pages in Ukrainian and offers no translation: Chromium's
// own language stays English on Linux whatever it is told, and it would offer to translate the page
// in an alert of its own, at a moment of its own.
async function launchForScreenReader() {
  const profile = mkdtempSync(join(tmpdir(), 'trainer-chromium-'));
  mkdirSync(join(profile, 'Default'));
  writeFileSync(join(profile, 'Default', 'Preferences'),
                JSON.stringify({ translate: { enabled: false }, intl: { accept_languages: 'uk' } }));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, ignoreDefaultArgs, headless: false, viewport: null,
    // --test-type: no bar over the page warning of the sandbox that root goes without.
    args: [...args, '--force-renderer-accessibility', '--start-maximized', '--test-type'],
  });
  return {
    async newTab() {
      const [blank] = context.pages();
      return watched(blank ?? await context.newPage(), () => {});
    },
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// `screenReader`: the browser as a screen reader's user has it, on the display.
export async function launch({ screenReader = false } = {}) {
  if (screenReader)
    return launchForScreenReader();
  const browser = await chromium.launch({ executablePath, ignoreDefaultArgs, args });
  return {
    // A tab in a fresh profile; `options` are Playwright's browser context's (viewport, touch, the
    // clipboard's permissions).
    async newTab(options = {}) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...options });
      const tab = watched(await context.newPage(), () => context.close());
      // The browser's text size, as its settings set it: the size of text whose size the page leaves
      // to the browser, and of the page's rem.
      tab.setTextSize = async (pixels) => {
        const session = await context.newCDPSession(tab);
        await session.send('Page.setFontSizes', { fontSizes: { standard: pixels } });
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      };
      // Whether the browser's own accessibility tree gives the element that role and name: true, or
      // what it gives instead.
      tab.hasAccessible = async (selector, { role, name }) => {
        const session = await context.newCDPSession(tab);
        const { root } = await session.send('DOM.getDocument');
        const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        const [node] = (await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false })).nodes;
        const found = { role: node.role?.value, name: node.name?.value };
        return (found.role === role && found.name === name) || `${found.role} "${found.name}"`;
      };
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
