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

  // What the store finds among the documents that came from elsewhere.
  function tellAboutRecords(store) {
    // Such documents may arrive over several moments and each notice takes the place of the
    // one before: it counts all that are left out, naming the newest.
    store.onRejected = ([first]) => {
      const all = store.rejected.size;
      T.tell(all === 1 ? `A document of this application's records is no record and is left out (${first.id}: ${first.reason}).`
                       : `${all} documents of this application's records are no records and are left out ` +
                         `(${first.id}: ${first.reason}; ...).`);
    };
    store.onReturned = (list) => T.tell(list.length === 1
      ? `A record of ${list[0].collection.name} deleted here was changed on another device: it is back, with the change.`
      : `${list.length} records deleted here were changed on another device: they are back, with the changes.`);
    store.flush();
  }

  async function start() {
    const app = T.readApplication(embeddedApplication());
    T.timings.applicationRead = performance.now();
    document.title = app.name;
    const appKey = `Tesselvane ${T.codeText(app.creator)} ${app.name}`;
    let store;
    try {
      store = await T.RecordStore.open(appKey, T.databasesOf(app));
    } catch (e) {
      throw new Error(`this browser does not let the application keep its records (${e && e.message ? e.message : e})`);
    }
    // Records an earlier version kept stay where they are until they can be moved.
    await T.movePreviousStore(appKey, store).catch((e) =>
      T.tell(`The records of the previous version of this application cannot be moved yet (${e.message}); they are kept and moved next time.`));
    T.timings.recordsRead = performance.now();
    // Records are the user's data: ask the browser not to clear them when space runs short.
    navigator.storage?.persist?.().catch(() => { /* kept as long as the browser allows */ });
    const conflicts = new T.ConflictResolver(store);
    tellAboutRecords(store);
    const keeper = new T.DraftKeeper(appKey);
    const position = (await T.adoptDrafts(keeper, store)) ?? keeper.position();
    const screen = new T.Screen(document.body);
    const runner = new T.Runner(app, store, screen, keeper, conflicts);
    const address = T.syncAddress();
    const sync = address && new T.Sync(store, address, appKey);
    T.buildMenu(app, store, runner, screen, sync && new T.SyncView(sync, screen));
    await runner.start(position);
    sync?.start();
    // Typing is kept as it happens; the page saves it too when it goes away or is hidden.
    // Coming back, it shows what other pages of the application stored meanwhile.
    const leave = () => runner.flush();
    const comeBack = () => runner.run(() => runner.refresh());
    document.addEventListener("visibilitychange", () => (document.visibilityState === "hidden" ? leave() : comeBack()));
    window.addEventListener("pagehide", leave);
    window.addEventListener("pageshow", (e) => { if (e.persisted) comeBack(); });
    T.app = runner;
    T.timings.formShown = performance.now();
    document.documentElement.dataset.state = "ready";
    T.install();
  }

  T.started = start().catch((e) => T.showError(e));
})(globalThis.Tesr = globalThis.Tesr || {});
