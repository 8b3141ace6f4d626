"use strict";
// Installing and working offline, which need a web server (from the file system browsers
// refuse both): the web app manifest, and the service worker that keeps the application's
// files. When it finds that the application was generated again, the user is told that the
// new version opens next time.
//
// Whether a browser looks for a new sw.js on its own is its choice of timing (a phone may
// keep an old version for days), so the page asks at every start and whenever it comes back
// to the front, at most once a minute. What it found is kept in the page's root element
// (data-update: "checking", then "current" or "ready"), so that anyone can wait for it.
(function (T) {
  const CHECK_INTERVAL_MS = 60 * 1000;

  function showUpdateState(state) {
    document.documentElement.dataset.update = state;
  }

  // A new version counts once it is active: the next start of the page opens it.
  function watchForNewVersion(registration) {
    let told = false;
    const announce = () => {
      if (told) return;
      told = true;
      showUpdateState("ready");
      T.tell("A new version of this application is ready: it opens the next time you start it.");
    };
    const follow = (worker) => {
      if (worker.state === "activated") return announce();
      worker.addEventListener("statechange", () => { if (worker.state === "activated") announce(); });
    };
    // The first worker of a page only keeps the files; a later one brings a new version.
    if (!navigator.serviceWorker.controller) return;
    // The browser may have found it while the page was starting.
    const pending = registration.installing || registration.waiting;
    if (pending) follow(pending);
    registration.addEventListener("updatefound", () => { if (registration.installing) follow(registration.installing); });
    // However it was found, the new worker takes this page over as it starts its activation,
    // before it has put the old files away.
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (navigator.serviceWorker.controller) follow(navigator.serviceWorker.controller);
    });
  }

  function checkForUpdates(registration) {
    let lastCheck = -Infinity;
    const check = () => {
      const now = Date.now();
      if (now - lastCheck < CHECK_INTERVAL_MS) return;
      lastCheck = now;
      if (document.documentElement.dataset.update !== "ready") showUpdateState("checking");
      registration.update()
        .catch(() => { /* offline: the version kept goes on working */ })
        .then(() => {
          // A version found is still installing: it says "ready" once it is active. The first
          // worker of a page keeps the files of the version shown.
          const found = navigator.serviceWorker.controller && (registration.installing || registration.waiting);
          if (!found && document.documentElement.dataset.update === "checking") showUpdateState("current");
        });
    };
    check();
    document.addEventListener("visibilitychange", () => { if (document.visibilityState === "visible") check(); });
  }

  T.install = function () {
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register("sw.js").then((registration) => {
      watchForNewVersion(registration);
      checkForUpdates(registration);
    }).catch(() => { /* the page still works online */ });
  };
})(globalThis.Tesr = globalThis.Tesr || {});
