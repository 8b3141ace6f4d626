"use strict";
// The records of every database of the application, in one PouchDB database: each record a
// JSON document (recorddocument.js) that syncs with CouchDB as it is. A collection keeps the
// records of one Palm database in memory too, as bytes in the Palm record layout and sorted
// by the database's sort field, so that moving between records never waits for the disk.
// Whatever else writes to the database (another tab, the sync with the server) reaches the
// collections through the database's change feed.
//
// What the rest of the runtime uses:
//   RecordStore.open(name, databases), store.collection(name), store.reload(), store.flush(),
//   store.catchUp(), store.listen(fn), store.movedId(database, key);
//   collection.records (sorted { id, rev, bytes }), count, version, indexOf(id), entry(id),
//   update(id, make), remove(id), replaceAll(list of bytes), load().
(function (T) {
  // Records sort by their ID when they have no sort value: IDs begin with the time they were
  // made, so those records keep the order in which they were made, on every device.
  let lastTime = 0;
  const randomPart = () => Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => (b % 36).toString(36)).join("");
  T.newRecordId = function () {
    lastTime = Math.max(Date.now(), lastTime + 1);
    return `${lastTime.toString(36).padStart(9, "0")}-${randomPart()}`;
  };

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
  const byId = (a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
  function compare(a, b) {
    if (a.sort === b.sort) return byId(a, b);
    if (a.sort === null) return -1;
    if (b.sort === null) return 1;
    if (typeof a.sort !== typeof b.sort) return typeof a.sort === "number" ? -1 : 1;
    return a.sort < b.sort ? -1 : a.sort > b.sort ? 1 : byId(a, b);
  }

  const isRecordId = (id) => !id.startsWith("_design/");
  const notFound = (e) => e && e.status === 404;
  const conflicted = (e) => e && e.status === 409;
  const WRITE_ATTEMPTS = 5;
  // What the change feed brings: every current revision of a changed document, with its body.
  const FEED = { style: "all_docs", include_docs: true, conflicts: true };

  // Changes of more records than this at once are sorted among themselves and merged into
  // the list in one pass, rather than each put in its place: a pull brings thousands.
  const MANY = 64;
  function merged(list, arriving) {
    const out = [];
    let i = 0, j = 0;
    while (i < list.length && j < arriving.length) out.push(compare(arriving[j], list[i]) < 0 ? arriving[j++] : list[i++]);
    return out.concat(list.slice(i), arriving.slice(j));
  }

  class Collection {
    constructor(store, name, sortKey) {
      this.store = store;
      this.name = name;
      this.sortKey = sortKey;
      this.records = []; // { id, rev, bytes, sort }, sorted; an entry is replaced, never changed
      this.byId = new Map(); // the same entries by ID
      this.version = 0; // counts the changes, so that tables and lists redraw only after one
    }
    get count() { return this.records.length; }
    indexOf(id) { return this.byId.has(id) ? this.records.findIndex((r) => r.id === id) : -1; }
    entry(id) { return this.byId.get(id) || null; }

    // `changes`: record ID -> its new entry, or null for a record that is gone.
    apply(changes) {
      if (changes.size >= MANY) {
        const arriving = [...changes.values()].filter(Boolean).sort(compare);
        this.records = merged(this.records.filter((r) => !changes.has(r.id)), arriving);
        for (const id of changes.keys()) this.byId.delete(id);
        for (const entry of arriving) this.byId.set(entry.id, entry);
        ++this.version;
        return;
      }
      for (const [id, entry] of changes) {
        const at = this.indexOf(id);
        if (at >= 0) this.records.splice(at, 1);
        this.byId.delete(id);
        if (!entry) continue;
        let lo = 0, hi = this.records.length;
        while (lo < hi) { const mid = (lo + hi) >> 1; if (compare(this.records[mid], entry) < 0) lo = mid + 1; else hi = mid; }
        this.records.splice(lo, 0, entry);
        this.byId.set(id, entry);
      }
      ++this.version;
    }
    fill(entries) {
      this.records = entries.sort(compare);
      this.byId = new Map(entries.map((r) => [r.id, r]));
      ++this.version;
    }
    entryOf(doc, bytes) { return { id: doc._id, rev: doc._rev, bytes, sort: sortValue(bytes, this.sortKey) }; }

    // Reads every record again (another page may have written without the change feed telling).
    load() { return this.store.reload(); }

    // Stores under `id` (null: a new record) the bytes that `make` gives for the stored ones
    // (null when there are none, also when the record was deleted meanwhile: it is stored
    // again under its ID). When another page or the sync writes the record between the read
    // and the write, `make` sees the newer record and the write is tried again, so that
    // nothing written meanwhile is overwritten. When `make` throws, nothing is stored and the
    // error is the result. Gives the record's ID.
    update(id, make) {
      return this.store.serial(async () => {
        const key = id ?? T.newRecordId();
        for (let attempt = 1; ; ++attempt) {
          const stored = id === null ? null : await this.store.current(key);
          const bytes = make(stored && this.store.recordOf(stored)?.bytes);
          const doc = { _id: key, ...(stored ? { _rev: stored._rev } : {}), ...T.recordDocument(this.name, T.decodeRecord(bytes)) };
          try {
            const { rev } = await this.store.db.put(doc);
            this.store.settle(key, this, this.entryOf({ _id: key, _rev: rev }, bytes));
            return key;
          } catch (e) {
            if (!conflicted(e) || attempt === WRITE_ATTEMPTS) throw e;
          }
        }
      });
    }

    // Deletes the record: what CouchDB keeps of it is a deletion, which syncs like a change.
    remove(id) {
      return this.store.serial(async () => {
        for (let attempt = 1; ; ++attempt) {
          const stored = await this.store.current(id);
          try {
            if (stored) await this.store.db.remove(stored._id, stored._rev);
            this.store.settle(id, this, null);
            return;
          } catch (e) {
            if (!conflicted(e) || attempt === WRITE_ATTEMPTS) throw e;
          }
        }
      });
    }

    // Puts `list` (record bytes) in place of every record, in one write.
    replaceAll(list) {
      return this.store.serial(async () => {
        const old = await this.store.db.allDocs({ keys: this.records.map((r) => r.id) });
        const deletions = old.rows.filter((r) => r.value && !r.value.deleted).map((r) => ({ _id: r.id, _rev: r.value.rev, _deleted: true }));
        const docs = list.map((bytes) => ({ _id: T.newRecordId(), ...T.recordDocument(this.name, T.decodeRecord(bytes)) }));
        const results = await this.store.db.bulkDocs([...deletions, ...docs]);
        const failed = results.find((r) => r.error);
        await this.store.readAgain([...deletions, ...docs].map((d) => d._id));
        if (failed) throw new Error(`a record could not be stored (${failed.reason || failed.message || failed.error})`);
      });
    }
  }

  // The browser's IndexedDB through PouchDB's newer adapter, which reads and writes many
  // records at once several times faster than the default one (a new device pulls thousands).
  T.localPouch = () => globalThis.PouchDB.defaults({ adapter: "indexeddb" });

  class RecordStore {
    // `name`: the application's database in the browser; `databases`: [{ name, sortKey }].
    static async open(name, databases, PouchDB = T.localPouch()) {
      const store = new RecordStore(T.answerMissingQuickly(new PouchDB(name, { auto_compaction: false })), databases);
      await store.serial(() => store.readAll());
      store.follow();
      return store;
    }

    constructor(db, databases) {
      this.db = db;
      this.collections = new Map();
      for (const d of databases)
        if (!this.collections.has(d.name)) this.collections.set(d.name, new Collection(this, d.name, d.sortKey));
      this.home = new Map(); // record ID -> the collection that holds it
      this.rejected = new Map(); // document ID -> why it is no record of its database
      this.listeners = [];
      this.queue = Promise.resolve();
      this.pending = new Map(); // IDs the change feed named, not taken yet -> { leaves, doc }
      this.timer = null;
      this.seq = 0;
      this.moved = null; // the IDs the records of the previous store were given (storemigration.js)
      // Called with the IDs of records that have more than one current revision, with the
      // documents found to be no records ([{ id, reason }]), and with the records deleted here
      // that came back changed ([{ collection, id }]).
      this.onConflicts = (ids) => this.conflicted.push(...ids); // till someone looks after them
      this.conflicted = [];
      this.onRejected = () => {};
      this.onReturned = () => {};
      this.newlyRejected = [];
      this.returned = [];
    }

    collection(name) { return this.collections.get(name) || null; }

    // `fn({ collection, ids })` after records were changed by others than this page: another
    // tab or the sync.
    listen(fn) { this.listeners.push(fn); }

    // Store operations one after another, so that a read never overtakes a later write.
    serial(step) {
      const run = this.queue.then(step);
      this.queue = run.catch(() => {});
      return run;
    }

    // The record's current revision, or null when there is none (never stored, or deleted).
    async current(id) {
      try { return await this.db.get(id); } catch (e) { if (notFound(e)) return null; throw e; }
    }

    // { collection, bytes } of a document, or null when it belongs to no database of the
    // application; a document that is no record is noted in `rejected`.
    recordOf(doc) {
      const collection = this.collection(doc && doc.database);
      if (!collection) return null;
      try {
        const { database, fields } = T.documentRecord(doc);
        if (database !== collection.name) return null;
        this.rejected.delete(doc._id);
        return { collection, bytes: T.encodeRecord(fields) };
      } catch (e) {
        if (!(e instanceof T.DocumentError)) throw e;
        if (this.rejected.get(doc._id) !== e.message) this.newlyRejected.push({ id: doc._id, reason: e.message });
        this.rejected.set(doc._id, e.message);
        return null;
      }
    }

    // Record `id` is now `entry` of `collection` (null: it is gone). What the feed brought of
    // it before is older than this: it is read again when the feed's changes are taken.
    settle(id, collection, entry) {
      if (this.pending.has(id)) this.pending.get(id).doc = undefined;
      const changes = new Map();
      this.change(changes, id, collection, entry);
      for (const [c, list] of changes) c.apply(list);
      return changes;
    }
    // Notes in `changes` (collection -> record ID -> entry or null) that record `id` is now
    // `entry` of `collection`.
    change(changes, id, collection, entry) {
      const note = (c, e) => {
        if (!changes.has(c)) changes.set(c, new Map());
        changes.get(c).set(id, e);
      };
      const before = this.home.get(id);
      if (before && before !== collection) note(before, null);
      note(entry ? collection : before || collection, entry);
      if (entry) this.home.set(id, collection);
      else this.home.delete(id);
    }

    // Reads every record again.
    async readAll() {
      const info = await this.db.info();
      const { rows } = await this.db.allDocs({ include_docs: true, conflicts: true });
      const lists = new Map([...this.collections.keys()].map((n) => [n, []]));
      this.home.clear();
      const ids = new Set(rows.map((r) => r.id));
      for (const id of this.rejected.keys()) if (!ids.has(id)) this.rejected.delete(id);
      const conflicts = [];
      for (const { doc } of rows) {
        if (!isRecordId(doc._id)) continue;
        const record = this.recordOf(doc);
        if (!record) continue;
        lists.get(record.collection.name).push(record.collection.entryOf(doc, record.bytes));
        this.home.set(doc._id, record.collection);
        if (doc._conflicts) conflicts.push(doc._id);
      }
      for (const [n, list] of lists) this.collections.get(n).fill(list);
      this.seq = info.update_seq;
      if (conflicts.length) this.onConflicts(conflicts);
    }

    // Reads the records `ids` as they are stored now. Gives the changes for the listeners.
    readAgain(ids) { return this.take(new Map(ids.map((id) => [id, { leaves: 0 }]))); }

    // Takes in the documents `pending` (ID -> { leaves, doc }; a doc that is null is gone, one
    // that is undefined is read now). Gives the changes for the listeners. A record this page
    // did not have that comes with more than one leaf was deleted here and changed elsewhere:
    // it is back, and the page is told.
    async take(pending) {
      const unread = [...pending].filter(([, p]) => p.doc === undefined).map(([id]) => id);
      if (unread.length) {
        const { rows } = await this.db.allDocs({ keys: unread, include_docs: true, conflicts: true });
        for (const row of rows) pending.get(row.key).doc = row.doc ?? null;
      }
      const changes = new Map();
      const conflicts = [];
      for (const [id, { leaves, doc }] of pending) {
        const before = this.home.get(id);
        const record = doc ? this.recordOf(doc) : null;
        if (!doc) this.rejected.delete(id);
        if (!record) {
          if (before) this.change(changes, id, before, null);
          continue;
        }
        const now = record.collection;
        if (!before && leaves > 1) this.returned.push({ collection: now, id });
        if (before !== now || now.entry(id)?.rev !== doc._rev) this.change(changes, id, now, now.entryOf(doc, record.bytes));
        if (doc._conflicts) conflicts.push(id);
      }
      for (const [c, list] of changes) c.apply(list);
      if (conflicts.length) this.onConflicts(conflicts);
      return new Map([...changes].map(([c, list]) => [c, new Set(list.keys())]));
    }

    // Follows the database's change feed from where the last read ended: each change taken
    // in a moment, together with those that follow it. The feed brings the documents, so that
    // a pull of thousands is not read twice.
    follow() {
      this.feed = this.db.changes({ ...FEED, since: this.seq, live: true });
      this.feed.on("change", (change) => this.note(change));
      this.feed.on("error", () => { /* a closed database; nothing follows */ });
    }

    note(change) {
      this.seq = Math.max(this.seq, change.seq);
      if (!isRecordId(change.id)) return;
      const leaves = Math.max(this.pending.get(change.id)?.leaves ?? 0, change.changes.length);
      this.pending.set(change.id, { leaves, doc: change.deleted ? null : change.doc });
      // A read fails only when the database was closed under the page: nothing is left to show.
      this.timer ??= setTimeout(() => this.flush().catch(() => {}), 20);
    }

    // Applies every change stored so far, also those of other tabs that the feed has not
    // heard of yet.
    async catchUp() {
      const { results } = await this.db.changes({ ...FEED, since: this.seq });
      for (const change of results) this.note(change);
      return this.flush();
    }

    // Applies the changes the feed has brought so far.
    flush() {
      clearTimeout(this.timer);
      this.timer = null;
      return this.serial(() => {
        const pending = this.pending;
        this.pending = new Map();
        return pending.size ? this.take(pending) : null;
      }).then((changed) => this.tell(changed));
    }

    tell(changed) {
      for (const [collection, ids] of changed ?? [])
        for (const fn of this.listeners) fn({ collection, ids });
      const rejected = this.newlyRejected.splice(0);
      if (rejected.length) this.onRejected(rejected);
      const returned = this.returned.splice(0);
      if (returned.length) this.onReturned(returned);
    }

    reload() { return this.serial(() => this.readAll()).then(() => this.tell(null)); }

    // The ID that record `key` of database `database` in the previous store was given, or null.
    movedId(database, key) { return this.moved?.[database]?.[key] ?? null; }

    close() {
      this.feed?.cancel();
      clearTimeout(this.timer);
      return this.db.close();
    }
  }

  T.RecordStore = RecordStore;
})(globalThis.Tesr = globalThis.Tesr || {});
