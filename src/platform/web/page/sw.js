// Keeps every file of the page on the first visit, so that it opens and
// plays offline; answers from what it keeps, and keeps what it fetches
// besides (the hummed songs, once played). A new build's list replaces the old cache.
importScripts("precache.js");

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(self.LULLABO_CACHE).then((cache) => cache.addAll(self.LULLABO_FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith("lullabo-") && n !== self.LULLABO_CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(self.LULLABO_CACHE).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.type === "basic") cache.put(request, response.clone());
    return response;
  }));
});
