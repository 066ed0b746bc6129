// Firefox, Debian's ESR, headless, driven by puppeteer-core over WebDriver BiDi (Debian has no
// geckodriver). A tab follows Playwright's page in what the tests use of it.
import puppeteer from 'puppeteer-core';
import { frameTab } from './frame-tab.mjs';
import { webDriverKeys } from './keys.mjs';

export const name = 'firefox';

// Puppeteer refuses to emulate prefers-contrast and forced-colors in Firefox.
export const can = { touch: true, composition: false, openNonUtf8FileNames: true, narrowestViewport: 0, emulateMedia: false };

class Tab {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warn')
        this.problems.push(`console ${message.type()}: ${message.text()}`);
    });
    this.keyboard = {
      press: async (keys) => {
        const held = webDriverKeys(keys);
        for (const key of held)
          await page.keyboard.down(key);
        for (const key of held.reverse())
          await page.keyboard.up(key);
      },
      type: (text) => page.keyboard.type(text),
    };
    this.mouse = page.mouse;
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  title() { return this.page.title(); }
  evaluate(script, argument) { return this.page.evaluate(script, argument); }
  $eval(selector, script, argument) { return this.page.$eval(selector, script, argument); }
  $$eval(selector, script, argument) { return this.page.$$eval(selector, script, argument); }
  waitForSelector(selector) { return this.page.waitForSelector(selector); }
  focus(selector) { return this.page.focus(selector); }
  screenshot(options) { return this.page.screenshot(options); }
  setViewportSize(size) { return this.page.setViewport(size); }
  tap(selector) { return this.page.tap(selector); }
  bringToFront() { return this.page.bringToFront(); }

  async click(selector, { position } = {}) {
    if (!position)
      return this.page.click(selector);
    const box = await this.box(selector);
    return this.page.mouse.click(box.x + position.x, box.y + position.y);
  }

  async box(selector) { return (await this.page.$(selector)).boundingBox(); }

  // Whether Firefox's own accessibility tree gives the element that role and name: true, or what it
  // finds instead. Firefox tells no element's name; it finds the elements of a role and a name
  // (WebDriver BiDi's accessibility locator).
  async hasAccessible(selector, { role, name }) {
    const found = await this.page.$$(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role)}])`);
    const matches = await Promise.all(found.map((handle) => handle.evaluate((element, wanted) => element.matches(wanted), selector)));
    return matches.includes(true) || `no ${role} "${name}" there, of ${found.length} found elsewhere`;
  }
  async problemsSeen() { return this.problems; }
  end() { return this.context ? this.context.close() : this.page.close(); }

  // The document of a frame of the tab's (frame-tab.mjs); Puppeteer reports its errors as the tab's.
  frameAt(path) {
    return frameTab(this, this.page.mainFrame(), path, async (frame, selector) => (await frame.$(selector)).boundingBox());
  }

  // The window that the action opens, as a tab of its own.
  async popupOpenedBy(action) {
    const [popup] = await Promise.all([new Promise((resolve) => this.page.once('popup', resolve)), action()]);
    return new Tab(null, popup);
  }
}

// `screenReader`: the browser as a screen reader's user has it, on the display, its accessibility on
// from the start (Firefox otherwise turns it on only once a screen reader has asked for it) and in
// the page's language.
export async function launch({ screenReader = false } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !screenReader,
    ...(screenReader && {
      env: { ...process.env, GNOME_ACCESSIBILITY: '1' }, defaultViewport: null, args: ['--width=1280', '--height=800'],
      extraPrefsFirefox: { 'intl.locale.requested': 'uk', 'intl.accept_languages': 'uk', 'browser.translations.enable': false },
    }),
  });
  return {
    // A phone's options (isMobile, hasTouch, deviceScaleFactor) go with the viewport: taps then come
    // as touch pointers, though the page sees no touch screen (no coarse pointer, no touch points).
    async newTab({ viewport = { width: 1280, height: 720 }, ...phone } = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      if (!screenReader)
        await page.setViewport({ ...viewport, ...phone });
      return new Tab(context, page);
    },
    close: () => browser.close(),
  };
}
