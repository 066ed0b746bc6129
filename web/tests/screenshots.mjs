// Renews the page's screenshots in docs/, as a pupil sees the page: at page zoom 1 on a desktop's
// window, at the start and with a chain worked to the congratulation, in each browser engine, and
// on a phone held landscape. WebKit draws on an X display, here a virtual one:
//   TRAINER_PAGE=$PWD/build/web/trainer.html TRAINER_TEST_TABLES=$PWD/build/web/web/tests/test_tables.js \
//       windows/tests/under-x11.sh 1280x800 -- node web/tests/screenshots.mjs docs
import { resolve } from 'node:path';
import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';
import { fractionalSum, openTrainer, passSteps, reducibleSum, setExercise } from './trainer-page.mjs';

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
  }
  await browser.close();
}
