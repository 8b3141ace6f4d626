"use strict";
// The records of every database of the application in IndexedDB: one object store per
// database (as the database descriptions name them), each record its bytes in the Palm
// record layout. A collection keeps its records in memory too, sorted by the database's
// sort field, so that moving between records never waits for the disk.
(function (T) {
  const request = (req) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  const done = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = tx.onabort = () => reject(tx.error || new Error("the browser refused to store the record"));
  });

  function openDatabase(name, stores, version) {
    const req = indexedDB.open(name, version);
    req.onupgradeneeded = () => {
      for (const store of stores)
        if (!req.result.objectStoreNames.contains(store)) req.result.createObjectStore(store, { autoIncrement: true });
    };
    return request(req);
  }

  // A sort value: numbers compare as numbers, texts without regard to case; records without
  // the field come first.
  function sortValue(bytes, sortKey) {
    if (!sortKey) return null;
    let fields;
    try { fields = T.decodeRecord(bytes); } catch { return null; }
    const f = fields.find((x) => x.name === sortKey);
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
      this.records = []; // { id, bytes, sort }, sorted
    }
    get count() { return this.records.length; }
    indexOf(id) { return this.records.findIndex((r) => r.id === id); }
    entry(id) { return this.records.find((r) => r.id === id) || null; }
    async load() {
      const tx = this.store.db.transaction(this.name, "readonly");
      const os = tx.objectStore(this.name);
      const [keys, values] = await Promise.all([request(os.getAllKeys()), request(os.getAll())]);
      this.records = keys.map((id, i) => ({ id, bytes: new Uint8Array(values[i]), sort: sortValue(new Uint8Array(values[i]), this.sortKey) }));
      this.records.sort(compare);
    }
    place(record) {
      const old = this.indexOf(record.id);
      if (old >= 0) this.records.splice(old, 1);
      let lo = 0, hi = this.records.length;
      while (lo < hi) { const mid = (lo + hi) >> 1; if (compare(this.records[mid], record) < 0) lo = mid + 1; else hi = mid; }
      this.records.splice(lo, 0, record);
    }
    // Stores the bytes under `id` (null: a new record); gives the record's ID.
    async put(id, bytes) {
      const tx = this.store.db.transaction(this.name, "readwrite");
      const os = tx.objectStore(this.name);
      const key = await request(id === null ? os.add(bytes) : os.put(bytes, id));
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
  }

  T.RecordStore = RecordStore;
})(globalThis.Tesr = globalThis.Tesr || {});
