// Renews the page's screenshots in docs/, as a pupil sees the page: at page zoom 1 on a desktop's
// window, at the start and with a chain worked to the congratulation, in each browser engine; and in
// Chromium on a phone held upright and landscape, at 200 % zoom, and in forced colours. WebKit draws on an X display, here a virtual one:
//   TRAINER_PAGE=$PWD/build/web/trainer.html TRAINER_TEST_TABLES=$PWD/build/web/web/tests/test_tables.js \
//       windows/tests/under-x11.sh 1280x800 -- node web/tests/screenshots.mjs docs
import { resolve } from 'node:path';
import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';
import { fractionalSum, openTrainer, passSteps, reducibleSum, setExercise, typeInto } from './trainer-page.mjs';

const folder = resolve(process.argv[2] || 'docs');

for (const engine of [chromium, firefox, webkit]) {
  const browser = await engine.launch();
  const prefix = engine === chromium ? 'web' : `web-${engine.name}`;
  const desktop = await openTrainer(browser, { viewport: { width: 1100, height: 400 } });
  await desktop.screenshot({ path: `${folder}/${prefix}-start.png` });
  await setExercise(desktop, reducibleSum);
  await passSteps(desktop, reducibleSum, 5);
  if (engine === chromium)
    await desktop.screenshot({ path: `${folder}/${prefix}-reduction.png` });
  await passSteps(desktop, { steps: reducibleSum.steps.slice(5) });
  await desktop.screenshot({ path: `${folder}/${prefix}-finished.png` });
  await desktop.end();

  if (engine === chromium) {
    const phone = await openTrainer(browser, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await setExercise(phone, fractionalSum);
    await passSteps(phone, fractionalSum, 3);
    await phone.screenshot({ path: `${folder}/web-phone.png` });
    await phone.click('#N2');
    await phone.screenshot({ path: `${folder}/web-phone-author.png` });
    await phone.end();

    const upright = await openTrainer(browser, { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await upright.screenshot({ path: `${folder}/web-phone-upright-start.png` });
    await setExercise(upright, reducibleSum);
    await passSteps(upright, reducibleSum, 5);
    await upright.screenshot({ path: `${folder}/web-phone-upright-reduction.png`, fullPage: true });
    await upright.end();

    // 200 % zoom in a desktop's window of 1280 x 800: a viewport of 640 x 400 CSS pixels, each two
    // pixels of the screen.
    const zoomed = await openTrainer(browser, { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 });
    await setExercise(zoomed, reducibleSum);
    await passSteps(zoomed, reducibleSum, 2);
    await zoomed.screenshot({ path: `${folder}/web-zoom-200.png`, fullPage: true });
    await zoomed.end();

    const forced = await openTrainer(browser, { viewport: { width: 1100, height: 400 } });
    await forced.emulateMedia({ forcedColors: 'active' });
    for (const [box, text] of [['Edit1', '14'], ['Edit2', '6'], ['Edit3', '7'], ['Edit4', '6']])
      await typeInto(forced, box, text);
    await forced.click('#Button1'); // a wrong first fraction: the help window
    await forced.screenshot({ path: `${folder}/web-forced-colours.png` });
    await forced.end();
  }
  await browser.close();
}
