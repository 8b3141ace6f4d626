"use strict";
// The records of every database of the application in IndexedDB: one object store per
// database (as the database descriptions name them), each record its bytes in the Palm
// record layout. A collection keeps its records in memory too, sorted by the database's
// sort field, so that moving between records never waits for the disk.
//
// What the rest of the runtime uses, and all a store of another kind has to offer:
//   RecordStore.open(appKey, databases), store.collection(name), store.reload();
//   collection.records (sorted { id, bytes }), count, version, indexOf(id), entry(id),
//   update(id, make), remove(id), replaceAll(list of bytes).
(function (T) {
  const request = (req) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  const done = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = tx.onabort = () => reject(tx.error || new Error("the browser refused to store the record"));
  });

  // A newer page of the application (generated with another database) needs the stores
  // changed; this page lets go at once instead of keeping that page waiting.
  function openDatabase(name, stores, version) {
    const req = indexedDB.open(name, version);
    req.onupgradeneeded = () => {
      for (const store of stores)
        if (!req.result.objectStoreNames.contains(store)) req.result.createObjectStore(store, { autoIncrement: true });
    };
    return request(req).then((db) => {
      db.onversionchange = () => {
        db.close();
        T.tell("A newer version of this application was opened. Reload this page to go on.");
      };
      return db;
    });
  }

  // A sort value: numbers compare as numbers, texts without regard to case; records without
  // the field come first.
  function sortValue(bytes, sortKey) {
    if (!sortKey) return null;
    const f = T.storedFields(bytes).find((x) => x.name === sortKey);
    if (!f) return null;
    const v = T.decodeValue(f.type, f.data);
    if (typeof v === "string" && /^\s*-?\d+(\.\d+)?\s*$/.test(v)) return Number(v);
    return typeof v === "string" ? v.toLowerCase() : (typeof v === "boolean" ? Number(v) : v);
  }
  function compare(a, b) {
    if (a.sort === b.sort) return a.id - b.id;
    if (a.sort === null) return -1;
    if (b.sort === null) return 1;
    if (typeof a.sort !== typeof b.sort) return typeof a.sort === "number" ? -1 : 1;
    return a.sort < b.sort ? -1 : a.sort > b.sort ? 1 : a.id - b.id;
  }

  class Collection {
    constructor(store, storeName, sortKey) {
      this.store = store;
      this.name = storeName;
      this.sortKey = sortKey;
      this.records = []; // { id, bytes, sort }, sorted; an entry is replaced, never changed
      this.version = 0; // counts the changes, so that tables and lists redraw only after one
    }
    get count() { return this.records.length; }
    indexOf(id) { return this.records.findIndex((r) => r.id === id); }
    entry(id) { return this.records.find((r) => r.id === id) || null; }
    async load() {
      const tx = this.store.db.transaction(this.name, "readonly");
      const os = tx.objectStore(this.name);
      const [keys, values] = await Promise.all([request(os.getAllKeys()), request(os.getAll())]);
      this.records = keys.map((id, i) => {
        const bytes = new Uint8Array(values[i]);
        return { id, bytes, sort: sortValue(bytes, this.sortKey) };
      });
      this.records.sort(compare);
      ++this.version;
    }
    place(record) {
      const old = this.indexOf(record.id);
      if (old >= 0) this.records.splice(old, 1);
      let lo = 0, hi = this.records.length;
      while (lo < hi) { const mid = (lo + hi) >> 1; if (compare(this.records[mid], record) < 0) lo = mid + 1; else hi = mid; }
      this.records.splice(lo, 0, record);
      ++this.version;
    }
    // Stores under `id` (null: a new record) the bytes that `make` gives for the stored ones
    // (null when there are none, also when another page deleted the record: it is stored
    // again under its ID), reading and writing in one transaction, so that what another
    // page of the application stored in between is what `make` sees. Gives the record's ID.
    // When `make` throws, nothing is stored and the error is the result.
    async update(id, make) {
      const tx = this.store.db.transaction(this.name, "readwrite");
      const os = tx.objectStore(this.name);
      let bytes = null;
      const key = await new Promise((resolve, reject) => {
        const write = (stored) => {
          try {
            bytes = make(stored);
          } catch (e) {
            tx.abort();
            return reject(e);
          }
          const req = id === null ? os.add(bytes) : os.put(bytes, id);
          req.onsuccess = () => resolve(req.result);
          req.onerror = () => reject(req.error);
        };
        if (id === null) return write(null);
        const read = os.get(id);
        read.onsuccess = () => write(read.result ? new Uint8Array(read.result) : null);
        read.onerror = () => reject(read.error);
      });
      await done(tx);
      this.place({ id: key, bytes, sort: sortValue(bytes, this.sortKey) });
      return key;
    }
    async remove(id) {
      const tx = this.store.db.transaction(this.name, "readwrite");
      tx.objectStore(this.name).delete(id);
      await done(tx);
      const at = this.indexOf(id);
      if (at >= 0) this.records.splice(at, 1);
      ++this.version;
    }
    // Puts `list` (record bytes) in place of every record, in one transaction.
    async replaceAll(list) {
      const tx = this.store.db.transaction(this.name, "readwrite");
      const os = tx.objectStore(this.name);
      os.clear();
      for (const bytes of list) os.add(bytes);
      await done(tx);
      await this.load();
    }
  }

  class RecordStore {
    // `databases`: [{ name, sortKey }]; one IndexedDB database per application.
    static async open(appKey, databases) {
      const store = new RecordStore();
      const names = [...new Set(databases.map((d) => d.name))];
      store.db = await openDatabase(appKey, names);
      const missing = names.filter((n) => !store.db.objectStoreNames.contains(n));
      if (missing.length) {
        const version = store.db.version + 1;
        store.db.close();
        store.db = await openDatabase(appKey, names, version);
      }
      store.collections = new Map();
      for (const d of databases) {
        if (store.collections.has(d.name)) continue;
        const c = new Collection(store, d.name, d.sortKey);
        await c.load();
        store.collections.set(d.name, c);
      }
      return store;
    }
    collection(name) { return this.collections.get(name) || null; }
    // Reads every database again: another page of the application may have changed them.
    async reload() { for (const c of this.collections.values()) await c.load(); }
  }

  T.RecordStore = RecordStore;
})(globalThis.Tesr = globalThis.Tesr || {});
