"use strict";
// Earlier versions of the runtime kept the records in an IndexedDB database of the
// application's name: one object store per Palm database, each record its bytes under a
// number the browser counted. The first page of this version to open moves them into the
// record store and then deletes the old database. The move can be cut short at any point (a
// closed tab, a crash) and simply runs again: the new IDs are worked out from a plan stored
// first, so that a record moved once is never stored twice. A record that cannot be moved
// keeps the old database in place, so that nothing is lost.
(function (T) {
  const PLAN = "_local/tesselvane-previous-store";

  const request = (req) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });

  // The previous database, or null when there is none; opening it never makes one. With a
  // `version`, pages of the previous version that have it open are asked to let go first
  // (they close it and ask their user to reload), so that none writes while it is read.
  function openPrevious(name, version) {
    const req = indexedDB.open(name, version);
    req.onupgradeneeded = (e) => { if (e.oldVersion === 0) req.transaction.abort(); };
    req.onblocked = () => T.tell("Close the other pages of this application: its records move to a new store once they are closed.");
    return request(req).catch((e) => {
      if (e && e.name === "AbortError") return null;
      throw e;
    });
  }

  // [{ database, key, bytes }], each object store's records in the order of their keys.
  async function readPrevious(db) {
    const names = [...db.objectStoreNames].sort();
    if (!names.length) return [];
    const tx = db.transaction(names, "readonly");
    const records = [];
    for (const database of names) {
      const os = tx.objectStore(database);
      const [keys, values] = await Promise.all([request(os.getAllKeys()), request(os.getAll())]);
      keys.forEach((key, i) => records.push({ database, key, bytes: new Uint8Array(values[i]) }));
    }
    return records;
  }

  async function storedPlan(db) {
    try { return await db.get(PLAN); } catch (e) { if (e.status === 404) return null; throw e; }
  }

  // The document of an old record, or the reason it cannot become one.
  function documentOf(record) {
    try {
      const doc = T.recordDocument(record.database, T.decodeRecord(record.bytes));
      T.documentRecord(doc);
      return { doc };
    } catch (e) {
      return { reason: e.message };
    }
  }

  // Moves the records of the previous store named `name` into `store` (a RecordStore) and
  // reads them there. Sets store.moved, the new ID of each old record, for the drafts and
  // positions that name records by their old keys.
  async function move(name, store) {
    let plan = await storedPlan(store.db);
    if (plan && plan.done) {
      store.moved = plan.ids;
      if (plan.left === 0) indexedDB.deleteDatabase(name);
      return;
    }
    let previous = await openPrevious(name);
    if (!previous) return;
    const version = previous.version + 1;
    previous.close();
    previous = await openPrevious(name, version);
    if (!previous) return;
    const records = await readPrevious(previous);
    previous.close();

    if (!plan) {
      plan = { _id: PLAN, time: Date.now(), tag: T.newRecordId().split("-")[1] };
      plan._rev = (await store.db.put(plan)).rev;
    }
    const ids = {};
    const docs = [];
    const left = [];
    // The IDs keep the old records' order and end at the time of the move, so that records
    // made after it sort after them.
    records.forEach((record, n) => {
      const made = documentOf(record);
      if (made.reason) return left.push(`${record.database} ${record.key}: ${made.reason}`);
      const id = `${(plan.time - records.length + n).toString(36).padStart(9, "0")}-${plan.tag}`;
      (ids[record.database] ??= {})[record.key] = id;
      docs.push({ _id: id, ...made.doc });
    });
    // A record already there was moved by an earlier start that was cut short.
    const results = docs.length ? await store.db.bulkDocs(docs) : [];
    for (const r of results)
      if (r.error && r.status !== 409) left.push(`${r.id}: ${r.reason || r.message || r.error}`);
    await store.db.put({ ...plan, done: true, ids, left: left.length });
    store.moved = ids;
    await store.reload();
    if (left.length) {
      T.tell(`${left.length} records of the previous version of this application could not be moved and stay ` +
             `where they were (${left.slice(0, 3).join("; ")}).`);
      return;
    }
    indexedDB.deleteDatabase(name);
  }

  T.movePreviousStore = function (name, store) {
    if (!globalThis.indexedDB) return Promise.resolve();
    // Two pages of this version opened at once move the records once.
    if (navigator.locks) return navigator.locks.request(`${name} move`, () => move(name, store));
    return move(name, store);
  };
})(globalThis.Tesr = globalThis.Tesr || {});
