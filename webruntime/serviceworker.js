"use strict";
// Keeps the application's files so that, once opened over HTTP(S), it starts offline too.
// The generator names the cache after the page, so a new page replaces the old files.
const CACHE = "@CACHE_NAME@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

// The files come from the server, never from the browser's HTTP cache: that may still hold
// the page this worker replaces.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file of the application whatever the query string ("?source=homescreen"); any other
// page of the folder opens the application when the network cannot give it.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  // The sync's requests to the team's server go to the network as they are.
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // Looked up without opening the cache: an old worker still answering a page would otherwise
  // make its cache again after the new worker has deleted it.
  const kept = (what) => caches.match(what, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(kept(request).then(async (file) => {
    if (file) return file;
    try {
      return await fetch(request);
    } catch (e) {
      if (request.mode === "navigate") return kept("index.html");
      throw e;
    }
  }));
});
