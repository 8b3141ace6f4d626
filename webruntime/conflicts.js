"use strict";
// A record changed on two devices while they could not reach each other has two current
// revisions once they sync: CouchDB keeps both and names one the winner, the same on every
// device. Each device merges them field by field against the revision they both started from
// (recorddocument.js): a field only one side changed takes that change. When no field was
// changed on both sides, the merge is stored over the winner and the other revision deleted;
// every device works out the same merge, so they all store the same revision and agree. A
// field changed on both sides is the user's to decide: until then the winner's value is
// shown and the other revision is kept, with the fields merged so far stored over the winner.
(function (T) {
  const missing = (e) => e && (e.status === 404 || e.status === 409);
  const body = (doc, rev) => ({ _id: doc._id, ...(rev ? { _rev: rev } : {}), database: doc.database, fields: doc.fields });
  const revsOf = (doc) => doc._revisions.ids.map((hash, i) => `${doc._revisions.start - i}-${hash}`);
  const sameFields = (a, b) => JSON.stringify(a.fields) === JSON.stringify(b.fields);

  // `fields` with the field `id` made `field` (null: left out).
  function withField(fields, id, field) {
    const at = fields.findIndex((f) => f.id === id);
    const out = fields.slice();
    if (at < 0) { if (field) out.push(field); } else if (field) out[at] = field; else out.splice(at, 1);
    return out;
  }

  class ConflictResolver {
    // `store`: the RecordStore whose records are looked after.
    constructor(store) {
      this.db = store.db;
      this.open = new Map(); // record ID -> [{ field, mine, theirs }]: fields for the user to decide
      this.queue = Promise.resolve();
      this.onChange = () => {}; // called with a record ID whose open conflicts changed
      store.onConflicts = (ids) => { for (const id of ids) this.look(id); };
      store.onConflicts(store.conflicted.splice(0));
      // A record that waited for the user may have been decided elsewhere.
      store.listen(({ ids }) => { for (const id of ids) if (this.open.has(id)) this.look(id); });
    }

    // The fields of record `id` that wait for the user: [{ field, mine, theirs }], where mine
    // is the value shown and theirs the other, each a field of the record's document or null.
    of(id) { return this.open.get(id) || []; }

    look(id) {
      this.queue = this.queue.then(() => this.resolve(id)).catch(() => { /* looked at again with the next change */ });
      return this.queue;
    }

    // The winner, the other current revisions, and the merge of them all.
    async merged(id) {
      let winner;
      try { winner = await this.db.get(id, { conflicts: true, revs: true }); } catch (e) { if (missing(e)) return null; throw e; }
      const losers = [];
      let document = winner;
      const conflicts = [];
      for (const rev of winner._conflicts || []) {
        const loser = await this.db.get(id, { rev, revs: true });
        const ancestor = await this.ancestor(winner, loser);
        const merge = T.mergeDocuments(ancestor, document, loser);
        document = merge.document;
        conflicts.push(...merge.conflicts.map((c) => ({ field: c.id, mine: c.mine, theirs: c.theirs })));
        losers.push(loser);
      }
      return { winner, losers, document, conflicts };
    }

    // The newest revision both come from, when this device still has its body.
    async ancestor(a, b) {
      const theirs = new Set(revsOf(b));
      const rev = revsOf(a).find((r) => theirs.has(r));
      if (!rev) return null;
      try { return await this.db.get(a._id, { rev }); } catch (e) { if (missing(e)) return null; throw e; }
    }

    async resolve(id) {
      const state = await this.merged(id);
      if (!state || !state.losers.length) return this.settle(id, []);
      const { winner, losers, document, conflicts } = state;
      if (!conflicts.length) return this.write(winner, losers, document, true);
      if (!sameFields(document, winner)) await this.write(winner, losers, document, false);
      this.settle(id, conflicts);
    }

    // Stores `document` over the winner; with `done`, deletes the other revisions too. Another
    // tab or device that stores the same at the same time makes this write fail: the change
    // feed then brings the record back here.
    async write(winner, losers, document, done) {
      const docs = [body(document, winner._rev), ...(done ? losers.map((l) => ({ _id: l._id, _rev: l._rev, _deleted: true })) : [])];
      const results = await this.db.bulkDocs(docs);
      const failed = results.find((r) => r.error && r.status !== 409);
      if (failed) throw new Error(failed.reason || failed.message || failed.error);
      if (done) this.settle(winner._id, []);
    }

    settle(id, conflicts) {
      const had = this.open.has(id);
      if (conflicts.length) this.open.set(id, conflicts);
      else this.open.delete(id);
      if (had || conflicts.length) this.onChange(id);
    }

    // The user's decision: `picks` maps a field ID to the field to keep (null: none). Once
    // every open field of the record is decided, the record is stored with the choices and
    // the other revisions deleted. Gives whether it was.
    choose(id, picks) {
      const step = async () => {
        const state = await this.merged(id);
        if (!state || !state.conflicts.length) return false;
        if (state.conflicts.some((c) => !picks.has(c.field))) return false;
        let fields = state.document.fields;
        for (const [field, pick] of picks) fields = withField(fields, field, pick);
        await this.write(state.winner, state.losers, { ...state.document, fields }, true);
        return true;
      };
      const run = this.queue.then(step);
      this.queue = run.catch(() => {});
      return run;
    }
  }

  T.ConflictResolver = ConflictResolver;
})(globalThis.Tesr = globalThis.Tesr || {});
