"use strict";
// Typing that no action has saved yet, kept where it survives the page: at every change the
// page writes its changes to the record it shows into the browser's local storage, at once
// and in one step, so that a reload, Back or a closed tab cannot take them away. A page that
// starts stores the drafts of pages that are gone into their records (as a save would), and
// shows the record its own tab was at. A page holds a lock as long as it lives, so that no
// page stores the draft of another that is still open.
(function (T) {
  const lockName = (prefix, page) => `${prefix}${page}`;

  class DraftKeeper {
    // `appKey`: the application's name in the browser's storage.
    constructor(appKey) {
      this.prefix = `${appKey} draft `;
      this.positionKey = `${appKey} position`;
      this.page = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
      this.key = this.prefix + this.page;
      this.kept = false;
      this.warned = false;
      // The tab's previous page (before a reload, or before Back left the application).
      const tabKey = `${appKey} page`;
      this.previousPage = quietly(() => sessionStorage.getItem(tabKey));
      quietly(() => sessionStorage.setItem(tabKey, this.page));
      navigator.locks?.request(lockName(this.prefix, this.page), () => new Promise(() => {}));
    }

    // `draft`: { form, database, record, loaded, changes }, as the runner has them.
    keep(draft) {
      const text = JSON.stringify({ ...draft, loaded: T.entriesToJSON(draft.loaded),
                                    changes: T.changesToJSON(draft.changes), page: this.page });
      try {
        localStorage.setItem(this.key, text);
        this.kept = true;
      } catch (e) {
        if (this.warned) return;
        this.warned = true;
        T.tell(`What you type cannot be kept until it is saved (${e.message}); save with a button before leaving.`);
      }
    }

    clear() {
      if (!this.kept) return;
      quietly(() => localStorage.removeItem(this.key));
      this.kept = false;
    }

    // The form and record this tab shows, for a reload to come back to.
    remember(position) { quietly(() => sessionStorage.setItem(this.positionKey, JSON.stringify(position))); }
    position() { return quietly(() => JSON.parse(sessionStorage.getItem(this.positionKey))) ?? null; }

    // The drafts of pages that are no longer open: [{ key, form, database, record, loaded, changes, page }].
    async orphans() {
      const live = new Set();
      if (navigator.locks) for (const lock of (await navigator.locks.query()).held) live.add(lock.name);
      const drafts = [];
      for (const key of quietly(() => Object.keys(localStorage)) ?? []) {
        if (!key.startsWith(this.prefix) || key === this.key) continue;
        const page = key.slice(this.prefix.length);
        // Without locks to tell, only this tab's own earlier page is known to be gone.
        if (navigator.locks ? live.has(lockName(this.prefix, page)) : page !== this.previousPage) continue;
        const draft = readDraft(key);
        if (draft) drafts.push(draft);
      }
      return drafts;
    }

    drop(draft) { quietly(() => localStorage.removeItem(draft.key)); }
  }

  function readDraft(key) {
    try {
      const d = JSON.parse(localStorage.getItem(key));
      return { ...d, key, loaded: T.entriesFromJSON(d.loaded), changes: T.changesFromJSON(d.changes) };
    } catch {
      localStorage.removeItem(key); // not a draft this runtime wrote
      return null;
    }
  }

  // The browser's storage may be refused (a private window, a file page in some browsers):
  // the application then works without it.
  function quietly(step) {
    try { return step(); } catch { return undefined; }
  }

  // Stores the drafts of closed pages into their records. Gives the position of this tab's
  // own draft, if it left one: { form, record }.
  T.adoptDrafts = async function (keeper, store) {
    let position = null;
    for (const draft of await keeper.orphans()) {
      const collection = store.collection(draft.database);
      // A draft kept before the records moved to this version's store names its record by number.
      const record = typeof draft.record === "number" ? store.movedId(draft.database, draft.record) : draft.record;
      if (collection) {
        try {
          const { id } = await T.storeChanges(collection, record, draft.loaded, draft.changes);
          if (draft.page === keeper.previousPage) position = { form: draft.form, record: id };
        } catch (e) {
          T.tell(`Unsaved typing in a record of ${draft.database} cannot be stored: ${e.message}`);
          continue;
        }
      }
      keeper.drop(draft);
    }
    return position;
  };

  T.DraftKeeper = DraftKeeper;
})(globalThis.Tesr = globalThis.Tesr || {});
