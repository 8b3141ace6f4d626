"use strict";
// The server's check of every write, as the generated design document of the example carries
// it, run the way CouchDB runs it: as a function of the new document, the old one, the
// writer and the database's security object.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const designFile = process.env.DESIGN_DOCUMENT;
if (!designFile) throw new Error("DESIGN_DOCUMENT names the design.json of a generated web application");
const design = JSON.parse(fs.readFileSync(designFile, "utf8"));
const validate = vm.runInNewContext(`(${design.validate_doc_update})`);
const table = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "data", "sync", "recorddocuments.json"), "utf8"));

const alice = { name: "alice", roles: [] };
const members = { admins: { names: [], roles: [] }, members: { names: ["alice"], roles: [] } };
// What the check says: null when it lets the write through, else what it threw.
function verdict(doc, user = alice, security = members) {
  try {
    validate({ _id: "r1", ...doc }, null, user, security);
    return null;
  } catch (e) {
    if (e && (e.forbidden || e.unauthorized)) return e;
    throw e;
  }
}
const record = (database, ...fields) => ({ database, fields });
const field = (id, type, value) => ({ id, type, value });
const item = (...more) => record("InvItems", field("NAME", "AlphaNum", "Drill"), ...more);

test("the design document knows the example's databases and their fields", () => {
  assert.equal(design._id, "_design/tesselvane");
  assert.deepEqual(Object.keys(design.application.databases).sort(), ["InvItems", "InvLoans", "InvPlaces"]);
  assert.deepEqual(design.application.databases.InvItems.fields,
                   { NAME: ["AlphaNum"], QNTY: ["AlphaNum"], DATE: ["Date"], TIME: ["Time"], INST: ["Boolean"],
                     NEWC: ["Boolean"], USED: ["Boolean"] });
  assert.equal(design.application.databases.InvPlaces.fields.SKCH[0], "DigInk");
  assert.equal(design.application.databases.InvLoans.type, "LOAN");
});

test("records of the application pass, whatever their values", () => {
  for (const c of table.fields) assert.equal(verdict(record("InvItems", c.document)), null, JSON.stringify(c.document));
  const whole = item(field("QNTY", "AlphaNum", 7), field("DATE", "Date", "2024-03-14"), field("TIME", "Time", "10:30"),
                     field("INST", "Boolean", true), field("NOTE", "AlphaNum", "<script>alert(1)</script>"));
  assert.equal(verdict(whole), null);
  assert.equal(verdict(record("InvPlaces", field("SKCH", "DigInk", "AAgAAgACAAABAQAAAAAAAIAA/wA="))), null);
  // The largest record the web runtime stores.
  assert.equal(verdict(record("InvItems", field("NOTE", "AlphaNum", "x".repeat(65504 - 2 - 8 - 1)))), null);
});

test("documents that are no records of the application are refused", () => {
  for (const c of table.refused)
    assert.ok(verdict(record("InvItems", c.document))?.forbidden, JSON.stringify(c.document));
  const cases = [
    [record("Nope"), "names no database of Inventory"],
    [record("constructor"), "names no database"],
    [{ fields: [] }, "names no database"],
    [record("InvItems", "NAME"), "is not an object"],
    [{ database: "InvItems", fields: {} }, "no list of fields"],
    [item(field("DATE", "AlphaNum", "soon")), "DATE is Date in InvItems, not AlphaNum"],
    [item(field("INST", 4, "yes")), "INST is Boolean in InvItems, not AlphaNum"],
    [item(field("NOTE", "AlphaNum", "x".repeat(1 << 20))), "more than the 65535 a field can hold"],
    [item(field("NOTE", "DigInk", "A".repeat(90000))), "more than the 65535 a field can hold"],
    [item(field("NOTE", "AlphaNum", "x".repeat(40000)), field("MORE", "AlphaNum", "x".repeat(30000))), "record takes"],
    [record("InvItems", field("NOTE", "AlphaNum", "x".repeat(65504 - 2 - 8))), "record takes 65506 bytes, more than the 65505"],
    [{ ...item(), junk: "x".repeat(100) }, "nothing but its database and fields"],
    [{ ...item(), _attachments: {} }, "nothing but its database and fields"],
    [item({ id: "QNTY", type: "AlphaNum", value: 1, note: "x" }), "which no field has"],
    [item({ id: "QNTY", type: "AlphaNum", value: 1, hasOwnProperty: 1 }), "which no field has"],
  ];
  for (const [doc, because] of cases) {
    const said = verdict(doc);
    assert.ok(said?.forbidden?.includes(because), `${because}: ${JSON.stringify(said)}`);
  }
});

test("only members write, administrators change the design", () => {
  const bob = { name: "bob", roles: [] }, nobody = { name: null, roles: [] };
  const team = { admins: {}, members: { names: [], roles: ["team"] } };
  const cases = [
    // document, writer, security object, what happens
    [item(), bob, members, "forbidden"],
    [item(), nobody, members, "unauthorized"],
    [item(), { name: "carol", roles: ["team"] }, team, null],
    [item(), bob, team, "forbidden"],
    [item(), { name: "root", roles: ["_admin"] }, members, null],
    [item(), { name: "dora", roles: [] }, { admins: { names: ["dora"] }, members: { names: ["alice"] } }, null],
    // A database without members is open to everyone, as CouchDB treats it.
    [item(), nobody, { admins: {}, members: {} }, null],
    [item(), nobody, {}, null],
    [{ _id: "_design/tesselvane", views: {} }, alice, members, "forbidden"],
    [{ _id: "_design/tesselvane", views: {} }, { name: "root", roles: ["_admin"] }, members, null],
    [{ _rev: "1-a", _deleted: true }, alice, members, null],
    [{ _rev: "1-a", _deleted: true }, bob, members, "forbidden"],
    [{ _rev: "1-a", _deleted: true, junk: 1 }, alice, members, "forbidden"],
    [{ ...item(), _rev: "1-a", _deleted: true }, alice, members, null],
  ];
  for (const [doc, user, security, expected] of cases) {
    const said = verdict(doc, user, security);
    assert.equal(said === null ? null : Object.keys(said)[0], expected, `${JSON.stringify(doc)} by ${user.name}`);
  }
});
