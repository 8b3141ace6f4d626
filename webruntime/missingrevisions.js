"use strict";
// A pull first asks this device's database which revisions of the documents it is about to
// bring are missing here. PouchDB answers that document by document, each in a transaction of
// its own, and a new device pulling thousands of records spends a good part of the pull on it.
// A document the database has never held misses every revision: one read of all the documents
// asked about finds those, and PouchDB answers for the others as before.
(function (T) {
  T.answerMissingQuickly = function (db) {
    const answer = db.revsDiff.bind(db);
    // The replication asks with a promise; no callback is taken.
    db.revsDiff = async (request) => {
      const { rows } = await db.allDocs({ keys: Object.keys(request) });
      const missing = {};
      const held = {};
      for (const row of rows) {
        if (row.error === "not_found") missing[row.key] = { missing: request[row.key] };
        else held[row.key] = request[row.key];
      }
      return Object.keys(held).length ? { ...missing, ...(await answer(held)) } : missing;
    };
    return db;
  };
})(globalThis.Tesr = globalThis.Tesr || {});
