// Keeps the site's files on the device at the first visit and answers from
// them, so that the calculator opens and calculates with no network. The
// page's writer fills in the files it keeps, each with the digest of its
// contents, and a version drawn from those digests: a new build is a new
// worker, which the browser installs at the next visit online.
'use strict';
const site = KEPT_FILES;

// Each copy is named after its contents and the place the site is kept
// from, so that two copies of the site on one origin leave each other be.
const prefix = 'coil-calculator ' + self.registration.scope + ' ';
const copy = prefix + site.version;
// The page is kept as the folder's own address, and its file's name is
// another name for it.
const start = new URL('./', self.location).href;
const pageFile = new URL(site.page, self.location).href;
const kept = new Set(
  site.files.map((file) => new URL(file.path, self.location).href));

// The new copy is kept whole, or not at all: each file must be the one the
// build made (a stale file in a cache on the way fails its digest), and a
// failed install leaves the copy before it in place, to try again later.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(copy);
    try {
      await Promise.all(site.files.map(async (file) => {
        const response = await fetch(file.path, {
          cache: 'no-cache', integrity: file.integrity,
        });
        if (!response.ok) throw new Error(file.path + ': ' + response.status);
        // A page that came by a redirect may not answer a visit.
        await cache.put(file.path, response.redirected
          ? new Response(await response.blob(), response)
          : response);
      }));
    } catch (error) {
      await caches.delete(copy);
      throw error;
    }
    // The page holds all it needs once loaded, so a page open on the copy
    // before this one loses nothing when this one takes over.
    await self.skipWaiting();
  })());
});

// Once this copy serves, every copy before it goes.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(prefix) && name !== copy) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's files come from the copy, the network only where the copy has
// lost one; anything else is left to the browser.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  url.search = '';
  url.hash = '';
  const address = url.href === pageFile ? start : url.href;
  if (!kept.has(address)) return;
  event.respondWith((async () => {
    const cache = await caches.open(copy);
    return (await cache.match(address)) || fetch(event.request);
  })());
});
