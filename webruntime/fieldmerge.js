"use strict";
// Saving a record changes only what the user changed. A page compares the values its form
// shows now with those it showed when the record was loaded; the fields that differ are the
// page's changes, and only they are written over what is stored by then. So two pages of the
// application that change different fields of one record both keep their change, and of two
// that change the same field the later save wins.
(function (T) {
  const sameData = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);
  const sameEntry = (a, b) => (a === undefined ? b === undefined
                                                : b !== undefined && a.type === b.type && sameData(a.data, b.data));

  // The fields among `names` whose entry in `mine` differs from the one in `base`: a list of
  // { name, entry }, entry null when the field is now empty. Both lists hold the entries of
  // fields with a value; a name missing from one has no value there.
  T.fieldChanges = function (base, mine, names) {
    const before = new Map(base.map((f) => [f.name, f]));
    const now = new Map(mine.map((f) => [f.name, f]));
    const changes = [];
    for (const name of names)
      if (!sameEntry(before.get(name), now.get(name))) changes.push({ name, entry: now.get(name) || null });
    return changes;
  };

  // `stored` with `changes` applied: a changed field takes its new entry in its old place,
  // an emptied one is dropped, a new one is added at the end; every other entry stays.
  T.applyChanges = function (stored, changes) {
    const byName = new Map(changes.map((c) => [c.name, c.entry]));
    const merged = [];
    for (const f of stored) {
      if (!byName.has(f.name)) merged.push(f);
      else if (byName.get(f.name)) { merged.push(byName.get(f.name)); byName.set(f.name, null); }
    }
    for (const [, entry] of byName) if (entry) merged.push(entry);
    return merged;
  };

  // Stores `changes` into record `id` of `collection` (null: a new record) over what is stored
  // by then; a record that is gone is stored again from `loaded`, as this page had it. A record
  // too large for the handheld is refused and nothing is stored. Gives { id, fields }.
  T.storeChanges = async function (collection, id, loaded, changes) {
    let fields = null;
    const key = await collection.update(id, (stored) => {
      fields = T.applyChanges(stored ? T.decodeRecord(stored) : loaded, changes);
      const tooLarge = T.recordTooLarge(fields);
      if (tooLarge) throw new T.Refusal(tooLarge);
      return T.encodeRecord(fields);
    });
    return { id: key, fields };
  };

  // Changes as plain JSON and back, for a page's unsaved typing kept in the browser's storage.
  const hex = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  const unhex = (text) => Uint8Array.from(text.match(/../g) || [], (pair) => parseInt(pair, 16));
  T.entriesToJSON = (entries) => entries.map((f) => ({ name: f.name, type: f.type, data: hex(f.data) }));
  T.entriesFromJSON = (list) => list.map((f) => ({ name: f.name, type: f.type, data: unhex(f.data) }));
  T.changesToJSON = (changes) => changes.map((c) => ({ name: c.name, entry: c.entry && T.entriesToJSON([c.entry])[0] }));
  T.changesFromJSON = (list) => list.map((c) => ({ name: c.name, entry: c.entry && T.entriesFromJSON([c.entry])[0] }));
})(globalThis.Tesr = globalThis.Tesr || {});
