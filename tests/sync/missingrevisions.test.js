"use strict";
// A device's answer to "which of these revisions are missing here" comes quicker for the
// documents it never held; it must be PouchDB's own answer for every kind of document.
const test = require("node:test");
const assert = require("node:assert/strict");
const PouchDB = require("./memorypouch.js");
const T = require("../web/runtime.js");

test("the quick answer is PouchDB's answer", async () => {
  const db = PouchDB.fresh();
  const doc = (id) => ({ _id: id, database: "InvItems", fields: [] });
  const kept = await db.put(doc("kept"));
  const changed = await db.put(doc("changed"));
  const gone = await db.put(doc("gone"));
  await db.remove("gone", gone.rev);
  const asked = {
    never: ["1-aaaa", "2-bbbb"], // never held: both missing
    kept: [kept.rev], // held as it is: nothing missing
    changed: [changed.rev, "2-cccc"], // held, a newer revision missing
    gone: [gone.rev, "3-dddd"], // deleted here: only the revision not seen missing
  };
  const expected = await db.revsDiff(asked);
  assert.deepEqual(expected, { never: { missing: ["1-aaaa", "2-bbbb"] }, changed: { missing: ["2-cccc"] }, gone: { missing: ["3-dddd"] } });
  assert.deepEqual(await T.answerMissingQuickly(db).revsDiff(asked), expected);
});

test("a pull into a device that holds some of the records brings exactly the others", async () => {
  const [server, here] = [PouchDB.fresh(), T.answerMissingQuickly(PouchDB.fresh())];
  await server.bulkDocs(["a", "b", "c"].map((id) => ({ _id: id, n: 1 })));
  await here.replicate.from(server);
  await server.bulkDocs([{ _id: "d", n: 1 }, { ...(await server.get("a")), n: 2 }]);
  const { docs_written: written } = await here.replicate.from(server);
  assert.equal(written, 2);
  const { rows } = await here.allDocs({ include_docs: true });
  assert.deepEqual(rows.map((r) => [r.id, r.doc.n]), [["a", 2], ["b", 1], ["c", 1], ["d", 1]]);
});
