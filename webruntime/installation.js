"use strict";
// Installing and working offline, which need a web server (from the file system browsers
// refuse both): the web app manifest, and the service worker that keeps the application's
// files. When it finds that the application was generated again, the user is told that the
// new version opens next time.
(function (T) {
  T.install = function () {
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register("sw.js").then((registration) => {
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        // The first worker of a page only keeps the files; a later one brings a new version.
        if (!worker || !navigator.serviceWorker.controller) return;
        worker.addEventListener("statechange", () => {
          if (worker.state === "activated")
            T.tell("A new version of this application is ready: it opens the next time you start it.");
        });
      });
    }).catch(() => { /* the page still works online */ });
  };
})(globalThis.Tesr = globalThis.Tesr || {});
