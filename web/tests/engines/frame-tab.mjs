// A frame of Playwright's or Puppeteer's, which answer the same calls, as a tab of its own: the
// document that the path of frame elements leads to from the tab's, which the tab's keys and pointer
// reach, its errors the tab's. `box` gives a control's rectangle as drawn, in the viewport.
export async function frameTab(tab, frame, path, box) {
  for (const selector of path)
    frame = await (await frame.waitForSelector(selector)).contentFrame();
  return { evaluate: (script, argument) => frame.evaluate(script, argument),
           $eval: (selector, script, argument) => frame.$eval(selector, script, argument),
           $$eval: (selector, script, argument) => frame.$$eval(selector, script, argument),
           waitForSelector: (selector) => frame.waitForSelector(selector), focus: (selector) => frame.focus(selector),
           click: (selector) => frame.click(selector), box: (selector) => box(frame, selector),
           keyboard: tab.keyboard, mouse: tab.mouse, problemsSeen: () => tab.problemsSeen() };
}
