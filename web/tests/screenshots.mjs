// Renews the page's screenshots in docs/, as a pupil sees the page: at page zoom 1 on a desktop's
// window, with a chain worked to the congratulation, and on a phone held landscape.
//   TRAINER_PAGE=$PWD/build/web/trainer.html TRAINER_TEST_TABLES=$PWD/build/web/web/tests/test_tables.js \
//       node web/tests/screenshots.mjs docs
import { resolve } from 'node:path';
import { fractionalSum, launch, openTrainer, passSteps, reducibleSum, setExercise } from './trainer-page.mjs';

const folder = resolve(process.argv[2] || 'docs');
const browser = await launch();

const desktop = await openTrainer(browser, { viewport: { width: 1100, height: 400 } });
await desktop.screenshot({ path: `${folder}/web-start.png` });
await setExercise(desktop, reducibleSum);
await passSteps(desktop, reducibleSum, 5);
await desktop.screenshot({ path: `${folder}/web-reduction.png` });
await passSteps(desktop, { steps: reducibleSum.steps.slice(5) });
await desktop.screenshot({ path: `${folder}/web-finished.png` });
await desktop.context().close();

const phone = await openTrainer(browser, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
await setExercise(phone, fractionalSum);
await passSteps(phone, fractionalSum, 3);
await phone.screenshot({ path: `${folder}/web-phone.png` });
await phone.click('#N2');
await phone.screenshot({ path: `${folder}/web-phone-author.png` });
await browser.close();
