"use strict";
// Records as JSON documents: the shared table of cases both ways, whole records, and the
// field-by-field merge of two revisions.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const T = require("../web/runtime.js");
require(path.join(process.env.WEBRUNTIME_DIR || path.join(__dirname, "..", "..", "webruntime"), "recorddocument.js"));

const table = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "data", "sync", "recorddocuments.json"), "utf8"));
const hex = (bytes) => Buffer.from(bytes).toString("hex");
const unhex = (text) => Uint8Array.from(Buffer.from(text, "hex"));
const field = (id, type, value) => ({ id, type, value });
const doc = (...fields) => ({ database: "InvItems", fields });

test("every field of the table becomes its document and comes back byte for byte", () => {
  for (const c of table.fields) {
    const stored = { name: c.name, type: c.type, data: unhex(c.data) };
    const made = T.recordDocument("InvItems", [stored]);
    assert.deepEqual(made, { database: "InvItems", fields: [c.document] }, JSON.stringify(c));
    // What a document carries survives JSON, as it does on its way through CouchDB.
    const back = T.documentRecord(JSON.parse(JSON.stringify(made)));
    assert.equal(back.fields[0].name, c.name);
    assert.equal(back.fields[0].type, c.type);
    assert.equal(hex(back.fields[0].data), c.data, JSON.stringify(c.document));
  }
});

test("documents that are no record are refused with the reason", () => {
  for (const c of table.refused)
    assert.throws(() => T.documentRecord(doc(c.document)), (e) => e instanceof T.DocumentError && e.message.includes(c.because),
                  JSON.stringify(c.document));
  const cases = [
    [{ fields: [] }, "names no database"],
    [{ database: "", fields: [] }, "names no database"],
    [{ database: "x".repeat(32), fields: [] }, "names no database"],
    [{ database: "Inv\u03a9", fields: [] }, "names no database"],
    [{ database: "InvItems", fields: {} }, "no list of fields"],
    [{ database: "InvItems" }, "no list of fields"],
    [doc(field("NOTE", "AlphaNum", "x".repeat(65535))), "more than the 65535 a field can hold"],
    [doc(field("NOTE", "AlphaNum", "x".repeat(40000)), field("MORE", "AlphaNum", "x".repeat(30000))), "the record takes"],
    [[], "names no database"],
  ];
  for (const [document, because] of cases)
    assert.throws(() => T.documentRecord(document), (e) => e instanceof T.DocumentError && e.message.includes(because), because);
});

test("a whole record keeps its fields in stored order, duplicates included", () => {
  const F = T.FieldType;
  const fields = [["NAME", F.AlphaNum, "Drill"], ["DATE", F.Date, 36344], ["NAME", F.AlphaNum, "again"], ["INST", F.Boolean, true]]
    .map(([name, type, value]) => ({ name, type, data: T.encodeValue(type, value) }));
  const record = T.encodeRecord(fields);
  const document = T.recordDocument("InvItems", T.decodeRecord(record));
  assert.deepEqual(document.fields.map((f) => `${f.id}=${f.value}`), ["NAME=Drill", "DATE=2003-07-04", "NAME=again", "INST=true"]);
  const back = T.documentRecord(document);
  assert.equal(back.database, "InvItems");
  assert.equal(hex(T.encodeRecord(back.fields)), hex(record));
  // The largest record the runtime stores still travels; one more byte does not.
  const big = doc(field("NOTE", "AlphaNum", "x".repeat(65504 - 2 - 8 - 1)));
  assert.equal(T.encodeRecord(T.documentRecord(big).fields).length, 65504);
  assert.throws(() => T.documentRecord(doc(field("NOTE", "AlphaNum", "x".repeat(65504 - 2 - 8)))),
                /the record takes 65506 bytes, more than the 65505/);
});

test("the kind of a data object decides its field type", () => {
  for (const [kind, type] of table.kinds) assert.equal(T.fieldTypeOfKind(kind), type, `kind ${kind}`);
});

test("two revisions merge field by field against their ancestor", () => {
  const name = (v) => field("NAME", "AlphaNum", v), qty = (v) => field("QNTY", "AlphaNum", v);
  const note = (v) => field("NOTE", "AlphaNum", v);
  const show = (d) => d.fields.map((f) => `${f.id}=${f.value}`).join(" ");
  const cases = [
    // ancestor, mine, theirs, merged, fields in conflict
    [doc(name("Drill"), qty(1)), doc(name("Drill"), qty(7)), doc(name("Hammer"), qty(1)), "NAME=Hammer QNTY=7", ""],
    [doc(name("Drill"), qty(1)), doc(name("Saw"), qty(1)), doc(name("Hammer"), qty(1)), "NAME=Saw QNTY=1", "NAME"],
    [doc(name("Drill")), doc(name("Saw")), doc(name("Saw")), "NAME=Saw", ""],
    [doc(name("Drill")), doc(name("Drill"), note("new")), doc(name("Drill")), "NAME=Drill NOTE=new", ""],
    [doc(name("Drill")), doc(name("Drill")), doc(name("Drill"), qty(3)), "NAME=Drill QNTY=3", ""],
    [doc(name("Drill"), qty(1)), doc(name("Drill")), doc(name("Drill"), qty(1)), "NAME=Drill", ""],
    [doc(name("Drill"), qty(1)), doc(name("Drill")), doc(name("Drill"), qty(2)), "NAME=Drill", "QNTY"],
    [doc(name("Drill"), qty(1)), doc(name("Drill"), qty(1)), doc(qty(1)), "QNTY=1", ""],
    [null, doc(name("Saw"), qty(1)), doc(name("Hammer"), qty(1)), "NAME=Saw QNTY=1", "NAME"],
    // "7" and 7 are the same stored text.
    [doc(qty(1)), doc(qty("7")), doc(qty(7)), "QNTY=7", ""],
  ];
  for (const [ancestor, mine, theirs, merged, conflicting] of cases) {
    const result = T.mergeDocuments(ancestor, mine, theirs);
    assert.equal(show(result.document), merged, `${show(mine)} / ${show(theirs)}`);
    assert.equal(result.conflicts.map((c) => c.id).join(" "), conflicting, `${show(mine)} / ${show(theirs)}`);
  }
  const [both] = T.mergeDocuments(doc(qty(1)), doc(qty(2)), doc()).conflicts;
  assert.deepEqual(both, { id: "QNTY", mine: qty(2), theirs: null });
  const kept = T.mergeDocuments(doc(name("a")), { _id: "r1", _rev: "2-x", ...doc(name("b")) }, doc(name("a")));
  assert.deepEqual(kept.document, { _id: "r1", _rev: "2-x", ...doc(name("b")) });
});
