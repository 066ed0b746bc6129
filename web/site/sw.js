// The site's service worker. It keeps the files of its build (site, which the build writes above:
// its content hash and its files) in a cache of its own and answers the site's requests for them
// from there, at once, with or without a network: a phone on a slow school network waits for
// nothing. A new build on the host is a new worker, since its text holds the new hash: the browser
// finds it when the pupil opens the site, installs it with the new build's files, and it takes over
// at once, so that the next visit opens the new build; the old build's cache goes then.
/* global site */

const cachePrefix = `trainer ${self.registration.scope} `;
const cacheName = cachePrefix + site.build;

self.addEventListener('install', (event) => {
  // Past the browser's own cache, which may still hold the old build's files; a file missing on
  // the host fails the install, and the old build stays.
  const requests = site.files.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const old = (name) => name.startsWith(cachePrefix) && name !== cacheName;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached file a request asks for, or null for what is not the site's own: the folder's address
// and index.html are the page.
function siteFile(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return null;
  const file = url.pathname.slice(scope.pathname.length);
  const name = file === '' || file === 'index.html' ? './' : file;
  return site.files.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const file = siteFile(event.request);
  if (file === null)
    return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(file))
    .then((cached) => cached || fetch(event.request)));
});
