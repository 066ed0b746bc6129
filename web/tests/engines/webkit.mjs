// WebKit, as in Safari: Debian's WebKitGTK MiniBrowser, driven by selenium-webdriver through
// WebKitWebDriver. It draws on an X display, the test's own (under-x11.sh). A tab follows
// Playwright's page in what the tests use of it, with what WebDriver leaves out made good:
// - element rectangles under CSS zoom come unzoomed (WebKitGTK 2.50), so a click goes to the
//   control's centre as drawn, by the pointer;
// - WebDriver reports no console or page error: the tab watches them from inside the page after
//   each load;
// - a screenshot may show a frame from before the last change: it waits two animation frames;
// - Ctrl+C and Shift+Insert sent through WebDriver neither copy nor paste: they are pressed on the
//   X display.
import { execFile, spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { promisify } from 'node:util';
import webdriver from 'selenium-webdriver';
import http from 'selenium-webdriver/http/index.js';
import { webDriverKeys } from './keys.mjs';

const { Capabilities, WebDriver } = webdriver;

export const name = 'webkit';

// The MiniBrowser's window keeps its viewport 447 px wide at least.
export const can = { touch: false, composition: false, openNonUtf8FileNames: false, narrowestViewport: 447,
                     emulateMedia: false };

// libwebkit2gtk-4.1-0's browser, in the folder of the machine's architecture.
export const miniBrowser = readdirSync('/usr/lib').map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);
if (!miniBrowser)
  throw new Error('no WebKitGTK MiniBrowser: install webkit2gtk-driver');

// The clipboard's keys pressed through WebDriver neither copy nor paste; on the X display they do.
const clipboardKeys = { 'Shift+Insert': 'shift+Insert', 'Control+C': 'ctrl+c' };

// What the page reports of itself, gathered from inside it since WebDriver does not.
function watchProblems() {
  if (window.trainerTestProblems)
    return;
  const problems = window.trainerTestProblems = [];
  addEventListener('error', (event) => problems.push(`page error: ${event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`page error: ${event.reason}`));
  for (const [level, type] of [['error', 'error'], ['warn', 'warning']]) {
    const original = console[level];
    console[level] = (...parts) => { problems.push(`console ${type}: ${parts.join(' ')}`); original.apply(console, parts); };
  }
}

// A control's rectangle as drawn, in the viewport's pixels. WebKitGTK 2.50 gives the rectangles of
// what CSS zoom scales unzoomed, 2.52 as drawn: a probe tells which.
function drawnBox(element) {
  const probe = document.body.appendChild(document.createElement('div'));
  probe.style.cssText = 'position: absolute; zoom: 2; width: 10px; height: 10px';
  const unzoomed = probe.getBoundingClientRect().width < 15;
  probe.remove();
  const box = element.getBoundingClientRect();
  let zoom = 1;
  for (let node = element; node && unzoomed; node = node.parentElement)
    zoom *= Number(getComputedStyle(node).zoom) || 1;
  return { x: box.x * zoom, y: box.y * zoom, width: box.width * zoom, height: box.height * zoom };
}

class Tab {
  constructor(driver) {
    this.driver = driver;
    this.problemsBefore = [];
    this.keyboard = {
      press: (keys) => {
        if (keys in clipboardKeys)
          return promisify(execFile)('xdotool', ['key', '--clearmodifiers', clipboardKeys[keys]]);
        const held = webDriverKeys(keys);
        const actions = driver.actions();
        for (const key of held)
          actions.keyDown(key);
        for (const key of [...held].reverse())
          actions.keyUp(key);
        return actions.perform();
      },
      type: (text) => driver.actions().sendKeys(text).perform(),
    };
    this.mouse = {
      move: async (x, y, { steps = 1 } = {}) => {
        const from = this.pointer ?? { x, y };
        for (let step = 1; step <= steps; ++step)
          await driver.actions().move({ x: Math.round(from.x + (x - from.x) * step / steps),
                                        y: Math.round(from.y + (y - from.y) * step / steps) }).perform();
        this.pointer = { x, y };
      },
      down: () => driver.actions().press().perform(),
      up: () => driver.actions().release().perform(),
      click: async (x, y) => {
        await this.mouse.move(x, y);
        await driver.actions().press().release().perform();
      },
    };
  }

  async goto(url) {
    await this.driver.get(url);
    await this.driver.executeScript(watchProblems);
  }

  async reload() {
    this.problemsBefore = await this.problemsSeen();
    await this.driver.navigate().refresh();
    await this.driver.executeScript(watchProblems);
  }

  title() { return this.driver.getTitle(); }

  evaluate(script, argument) {
    return this.driver.executeScript(`return (${script})(arguments[0])`, argument);
  }

  $eval(selector, script, argument) {
    return this.driver.executeScript(`const element = document.querySelector(arguments[0]);
      if (!element) throw new Error('no element ' + arguments[0]);
      return (${script})(element, arguments[1])`, selector, argument);
  }

  $$eval(selector, script, argument) {
    return this.driver.executeScript(`return (${script})([...document.querySelectorAll(arguments[0])], arguments[1])`,
                                     selector, argument);
  }

  async waitForSelector(selector) {
    await this.driver.wait(() => this.driver.executeScript('return document.querySelector(arguments[0]) !== null', selector), 10000);
  }

  focus(selector) { return this.$eval(selector, (element) => element.focus()); }

  // As Playwright's click, into view first: a pointer clicks only what is on the screen.
  async click(selector, { position } = {}) {
    await this.$eval(selector, (element) => element.scrollIntoViewIfNeeded());
    const box = await this.box(selector);
    const at = position ?? { x: box.width / 2, y: box.height / 2 };
    await this.mouse.click(Math.round(box.x + at.x), Math.round(box.y + at.y));
  }

  // The window sized so that its viewport has the size asked for, and the page's answer to the
  // resize drawn. WebDriver sizes the window, title bar and all, and may return before the window
  // has its new size: each try waits until the viewport has changed before it is measured again.
  async setViewportSize({ width, height }) {
    const window = this.driver.manage().window();
    const viewport = () => this.driver.executeScript('return [innerWidth, innerHeight]');
    for (let attempt = 0; attempt < 5; ++attempt) {
      const [innerWidth, innerHeight] = await viewport();
      if (innerWidth === width && innerHeight === height)
        return this.nextFrames();
      const outer = await window.getRect();
      await window.setRect({ width: outer.width + width - innerWidth, height: outer.height + height - innerHeight });
      await this.driver.wait(async () => {
        const [newWidth, newHeight] = await viewport();
        return newWidth !== innerWidth || newHeight !== innerHeight;
      }, 2000).catch(() => {});
    }
    throw new Error(`WebKit's viewport does not take the size ${width} x ${height}`);
  }

  nextFrames() {
    return this.driver.executeAsyncScript('const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done))');
  }

  async screenshot({ path }) {
    await this.nextFrames();
    await writeFile(path, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  box(selector) { return this.$eval(selector, drawnBox); }

  // Whether WebKit's own accessibility gives the element that role and name (WebDriver's computed
  // role and label): true, or what it gives instead.
  async hasAccessible(selector, { role, name }) {
    const element = await this.driver.findElement(webdriver.By.css(selector));
    const found = { role: await element.getAriaRole(), name: await element.getAccessibleName() };
    return (found.role === role && found.name === name) || `${found.role} "${found.name}"`;
  }

  async problemsSeen() {
    return [...this.problemsBefore, ...(await this.driver.executeScript('return window.trainerTestProblems || []'))];
  }

  end() { return this.driver.get('about:blank'); }

  // The document of the frame that the path of frame elements leads to from the tab's, as a tab that
  // the pupil's keys and pointer reach.
  frameAt(path) { return new Frame(this, path); }

  // The window that the action opens, as a tab of its own, until it ends; the driver is in it till then.
  async popupOpenedBy(action) {
    const { driver } = this;
    const [opener, before] = [await driver.getWindowHandle(), await driver.getAllWindowHandles()];
    await action();
    let opened;
    await driver.wait(async () => {
      opened = (await driver.getAllWindowHandles()).find((handle) => !before.includes(handle));
      return opened !== undefined;
    }, 10000);
    await driver.switchTo().window(opened);
    await driver.wait(() => driver.executeScript("return location.href !== 'about:blank' && document.readyState !== 'loading'"), 10000);
    await driver.executeScript(watchProblems);
    const popup = new Tab(driver);
    popup.end = async () => {
      await driver.close();
      await driver.switchTo().window(opener);
    };
    return popup;
  }
}

// A frame's document, which WebDriver reaches by switching into the frame and back for each call;
// its pointer's places are the viewport's, which the frames' own places are added to.
class Frame {
  constructor(tab, path) {
    this.tab = tab;
    this.path = path;
    this.keyboard = tab.keyboard;
    this.mouse = tab.mouse;
  }

  // The call made in the frame's document, with the frame's place in the viewport, its errors watched
  // from the first call in each document it shows.
  async within(call) {
    const { driver } = this.tab;
    const place = { x: 0, y: 0 };
    try {
      for (const selector of this.path) {
        const element = await driver.findElement(webdriver.By.css(selector));
        const box = await driver.executeScript(`return (${drawnBox})(arguments[0])`, element);
        place.x += box.x;
        place.y += box.y;
        await driver.switchTo().frame(element);
      }
      await driver.executeScript(watchProblems);
      return await call(place);
    } finally {
      await driver.switchTo().defaultContent();
    }
  }

  evaluate(script, argument) { return this.within(() => this.tab.evaluate(script, argument)); }
  $eval(selector, script, argument) { return this.within(() => this.tab.$eval(selector, script, argument)); }
  $$eval(selector, script, argument) { return this.within(() => this.tab.$$eval(selector, script, argument)); }
  focus(selector) { return this.within(() => this.tab.focus(selector)); }

  async waitForSelector(selector) {
    const found = () => this.within(() => this.tab.driver.executeScript('return document.querySelector(arguments[0]) !== null', selector));
    await this.tab.driver.wait(() => found().catch(() => false), 10000);
  }

  async box(selector) {
    return this.within(async (place) => {
      const box = await this.tab.box(selector);
      return { ...box, x: box.x + place.x, y: box.y + place.y };
    });
  }

  async click(selector) {
    await this.$eval(selector, (element) => element.scrollIntoViewIfNeeded());
    const box = await this.box(selector);
    await this.mouse.click(Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2));
  }

  async problemsSeen() {
    const own = await this.within(() => this.tab.driver.executeScript('return window.trainerTestProblems || []')).catch(() => []);
    return [...(await this.tab.problemsSeen()), ...own];
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    }).on('error', reject);
  });
}

export async function launch() {
  const port = await freePort();
  const service = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const ended = new Promise((resolve) => service.on('exit', resolve));
  const executor = new http.Executor(new http.HttpClient(`http://127.0.0.1:${port}`));
  const capabilities = new Capabilities({ 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } });
  let driver;
  for (let attempt = 0; !driver; ++attempt) {
    try {
      driver = await WebDriver.createSession(executor, capabilities);
      await driver.getSession();
    } catch (error) {
      driver = undefined;
      if (attempt >= 50)
        throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  return {
    // One MiniBrowser serves every tab in turn.
    async newTab({ viewport = { width: 1280, height: 720 } } = {}) {
      const tab = new Tab(driver);
      await tab.setViewportSize(viewport);
      return tab;
    },
    async close() {
      await driver.quit();
      service.kill();
      await ended;
    },
  };
}
