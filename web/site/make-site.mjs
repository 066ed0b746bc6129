// Writes the site a teacher copies to a static web host as it is, from the built page:
//   node make-site.mjs trainer.html page.css fraction.svg rsvg-convert site/
// The folder gets the page as index.html (so that the folder's address opens it), which names the
// site's manifest and allows it and the worker in its policy; the manifest, with the design's colours
// as the page's style sheet gives them (the desk behind the windows, and the title bar's, the
// design's ActiveCaption); the program's icon rendered by rsvg-convert,
// plain and maskable, at the sizes a phone asks for; and the service worker, whose text carries the
// hash of every other file, so that a new build is a new worker.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import process from 'node:process';

const [pagePath, stylePath, iconPath, rsvgConvert, folder] = process.argv.slice(2);
if (!folder)
  throw new Error('usage: node make-site.mjs trainer.html page.css fraction.svg rsvg-convert site/');

// A maskable icon is cut by the phone to a circle or a rounded square: its drawing stays within the
// central circle of 80 % of its width, the safe zone, on the manifest's background colour.
const maskableDrawing = 0.7;
const icons = [192, 512].flatMap((size) => [
  { src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' },
  { src: `icon-maskable-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'maskable' },
]);

// The colour of a rule's background in the style sheet, as #rrggbb.
function backgroundOf(style, selector) {
  const rule = new RegExp(`^${selector.replace(/[.#]/g, '\\$&')} \\{([^}]*)\\}`, 'm').exec(style);
  const value = rule && /(?:^|[\s;])background:\s*([^;]+?)\s*;/.exec(rule[1]);
  if (!value)
    throw new Error(`${stylePath} gives "${selector}" no background`);
  const rgb = /^rgb\((\d+),\s*(\d+),\s*(\d+)\)$/.exec(value[1]);
  if (rgb)
    return '#' + rgb.slice(1).map((channel) => Number(channel).toString(16).padStart(2, '0')).join('');
  if (/^#[0-9a-f]{6}$/i.test(value[1]))
    return value[1].toLowerCase();
  throw new Error(`${stylePath} gives "${selector}" a background that is no colour: ${value[1]}`);
}

// The page's own policy, widened by what the site needs: the manifest, its icons (which Chromium
// loads under the page's img-src) and the worker, all from the site itself.
const siteSources = { 'img-src': "'self'", 'manifest-src': "'self'", 'worker-src': "'self'" };

function sitePolicy(policy) {
  const directives = policy.split(';').map((directive) => directive.trim());
  for (const [name, source] of Object.entries(siteSources)) {
    const at = directives.findIndex((directive) => directive.split(' ')[0] === name);
    if (at === -1)
      directives.push(`${name} ${source}`);
    else
      directives[at] += ` ${source}`;
  }
  return directives.join('; ');
}

function sitePage(page) {
  const policy = /(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)/;
  if (!policy.test(page))
    throw new Error(`${pagePath} has no Content-Security-Policy`);
  return page.replace(policy, (meta, start, directives, end) =>
    `${start}${sitePolicy(directives)}${end}\n<link rel="manifest" href="manifest.webmanifest">`);
}

function manifest(page, style) {
  const description = /<meta name="description" content="([^"]*)">/.exec(page);
  if (!description)
    throw new Error(`${pagePath} has no description`);
  const background = backgroundOf(style, 'body');
  return {
    manifest: {
      name: 'Додавання мішаних чисел', short_name: 'Дроби', description: description[1],
      lang: 'uk', dir: 'ltr', start_url: './', scope: './', display: 'standalone',
      theme_color: backgroundOf(style, '.titlebar'), background_color: background, icons,
    },
    background,
  };
}

function renderIcon({ src, sizes, purpose }, background) {
  const size = Number(sizes.split('x')[0]);
  const drawn = purpose === 'maskable' ? Math.round(size * maskableDrawing) : size;
  const margin = (size - drawn) / 2;
  execFileSync(rsvgConvert, ['--width', drawn, '--height', drawn, '--page-width', size, '--page-height', size,
                             '--left', margin, '--top', margin,
                             '--background-color', purpose === 'maskable' ? background : 'none',
                             '--output', join(folder, src), iconPath].map(String));
}

const page = readFileSync(pagePath, 'utf8');
const { manifest: site, background } = manifest(page, readFileSync(stylePath, 'utf8'));
mkdirSync(folder, { recursive: true });
writeFileSync(join(folder, 'index.html'), sitePage(page));
writeFileSync(join(folder, 'manifest.webmanifest'), JSON.stringify(site, null, 2) + '\n');
for (const icon of icons)
  renderIcon(icon, background);

// The worker keeps the site's own files: the page under the folder's address, which is how the
// pupil comes to it, and what the manifest names.
const cached = ['index.html', 'manifest.webmanifest', ...icons.map((icon) => icon.src)];
const hash = createHash('sha256');
for (const file of cached)
  hash.update(readFileSync(join(folder, file)));
const build = { build: hash.digest('hex').slice(0, 16), files: cached.map((file) => (file === 'index.html' ? './' : file)) };
const worker = readFileSync(new URL('sw.js', import.meta.url), 'utf8');
writeFileSync(join(folder, 'sw.js'), `const site = ${JSON.stringify(build)};\n${worker}`);
