import { launch } from './trainer-page.mjs';
const browser = await launch();
const tab = await browser.newPage();
for (const file of process.argv.slice(2)) {
const rows = [];
for (let i = 0; i < 15; ++i) {
  await tab.goto('file://' + file);
  await tab.waitForTimeout(50);
  rows.push(await tab.evaluate(() => Object.fromEntries([...performance.getEntriesByType('mark'), ...performance.getEntriesByType('paint')].map(e => [e.name, Math.round(e.startTime*10)/10]))));
}
const keys = Object.keys(rows[0]);
console.log(file, keys.map(k => { const v = rows.map(r => r[k]).sort((a,b)=>a-b); return k + ' ' + v[7]; }).join(', '));
}
await browser.close();
