"use strict";
// PouchDB over memory for the logic tests under node, from pouchdb-server's own parts; the
// browser runs PouchDB's bundle with the same replication and conflict rules.
const { createRequire } = require("node:module");

const fromServer = createRequire(require.resolve("pouchdb-server/package.json"));
let count = 0;
const PouchDB = fromServer("pouchdb-core")
  .plugin(fromServer("pouchdb-adapter-memory"))
  .plugin(fromServer("pouchdb-replication"))
  .defaults({ adapter: "memory" });

// A database of its own for each call.
PouchDB.fresh = () => new PouchDB(`device${++count}`);
module.exports = PouchDB;
