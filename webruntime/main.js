"use strict";
// Start-up: the application's .prc from the page, its records from the browser's storage,
// then its first form. Anything damaged ends in the error page, never a blank screen.
(function (T) {
  T.timings = { scriptStart: performance.now() };

  function embeddedApplication() {
    const text = document.getElementById("application").textContent.trim();
    let binary;
    try { binary = atob(text); } catch { throw new T.DamagedFile("the application's bytes in this page are not base64"); }
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function start() {
    const app = T.readApplication(embeddedApplication());
    T.timings.applicationRead = performance.now();
    document.title = app.name;
    let store;
    try {
      store = await T.RecordStore.open(`Tesselvane ${T.codeText(app.creator)} ${app.name}`, T.databasesOf(app));
    } catch (e) {
      throw new Error(`this browser does not let the application keep its records (${e && e.message ? e.message : e})`);
    }
    T.timings.recordsRead = performance.now();
    // Records are the user's data: ask the browser not to clear them when space runs short.
    navigator.storage?.persist?.().catch(() => { /* kept as long as the browser allows */ });
    const screen = new T.Screen(document.body);
    const runner = new T.Runner(app, store, screen);
    T.buildMenu(app, store, runner, screen);
    await runner.start();
    // What is typed but not yet saved by an action is saved when the page goes away.
    // Coming back, it shows what other pages of the application stored meanwhile.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") runner.flush();
      else runner.run(() => runner.refresh());
    });
    T.app = runner;
    T.timings.formShown = performance.now();
    document.documentElement.dataset.state = "ready";
    // Installing and working offline need a web server; from the file system both are refused.
    if (location.protocol === "http:" || location.protocol === "https:") {
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = "manifest.webmanifest";
      document.head.append(manifest);
      navigator.serviceWorker?.register("sw.js").catch(() => { /* the page still works online */ });
    }
  }

  T.started = start().catch((e) => T.showError(e));
})(globalThis.Tesr = globalThis.Tesr || {});
