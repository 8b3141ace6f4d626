"use strict";
// A CouchDB stand-in for the tests: pouchdb-server's HTTP layer over in-memory databases, on
// a free loopback port. An administrator is made at once, so that the server is no "admin
// party": requests without a sign-in are anonymous, as on a real CouchDB 3. It answers CORS as
// a CouchDB set up by the application's README does (any origin, with credentials); a test
// may narrow that through _config/cors/origins, as on CouchDB.
//   node couchserver.js STATE_FILE
// writes { "url", "admin", "password", "pid" } to STATE_FILE once the server answers, and
// serves until it is sent SIGTERM.
const fs = require("node:fs");
const path = require("node:path");
const crypto = require("node:crypto");
const { createRequire } = require("node:module");

const stateFile = process.argv[2];
if (!stateFile) {
  console.error("usage: node couchserver.js STATE_FILE");
  process.exit(2);
}
// pouchdb-server's own copies of its parts, wherever npm placed them.
const fromServer = createRequire(require.resolve("pouchdb-server/package.json"));
const express = fromServer("express");
const PouchDB = fromServer("pouchdb-core")
  .plugin(fromServer("pouchdb-adapter-http"))
  .plugin(fromServer("pouchdb-replication"))
  .plugin(fromServer("pouchdb-mapreduce"))
  .plugin(fromServer("pouchdb-adapter-memory"));
const expressPouchDB = fromServer("express-pouchdb");

const folder = path.dirname(path.resolve(stateFile));
const admin = "admin";
const password = crypto.randomBytes(18).toString("base64url");
const app = express();
// Creating a database takes an administrator, as on CouchDB; pouchdb-server would crash on
// the request of anyone else.
const adminAuthorization = `Basic ${Buffer.from(`${admin}:${password}`).toString("base64")}`;
app.put(/^\/[^/_][^/]*\/?$/, (req, res, next) => {
  if (req.headers.authorization === adminAuthorization) return next();
  res.status(401).json({ error: "unauthorized", reason: "You are not a server admin." });
});
const couch = expressPouchDB({ inMemoryConfig: true, logPath: path.join(folder, "couchserver.log") });
couch.setPouchDB(PouchDB.defaults({ prefix: `${folder}${path.sep}` }));
app.use(fromServer("./lib/cors")(couch.couchConfig));
// pouchdb-server's validation puts the stored document's revision history in place of the
// one a replicating client sends (_bulk_docs with new_edits false), so that a changed record
// never arrives while the answer says it did; CouchDB keeps what the client sends. Here the
// history the client sends cannot be replaced.
app.post(/^\/[^/_][^/]*\/_bulk_docs$/, fromServer("body-parser").json({ limit: "4gb" }), (req, res, next) => {
  if (req.body && req.body.new_edits === false && Array.isArray(req.body.docs))
    for (const doc of req.body.docs) {
      const sent = doc && doc._revisions;
      if (sent) Object.defineProperty(doc, "_revisions", { get: () => sent, set() {}, enumerable: true });
    }
  next();
});
app.use(couch);

const server = app.listen(0, "127.0.0.1", async () => {
  const url = `http://127.0.0.1:${server.address().port}`;
  try {
    const made = await fetch(`${url}/_config/admins/${admin}`, { method: "PUT", body: JSON.stringify(password) });
    if (!made.ok) throw new Error(`making the administrator gave ${made.status}`);
    fs.writeFileSync(`${stateFile}.tmp`, JSON.stringify({ url, admin, password, pid: process.pid }));
    fs.renameSync(`${stateFile}.tmp`, stateFile);
  } catch (e) {
    console.error(`the test server could not start: ${e.message}`);
    process.exit(1);
  }
});
process.on("SIGTERM", () => server.close(() => process.exit(0)));
