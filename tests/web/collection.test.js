"use strict";
// A collection keeps its records sorted by the sort field however they arrive: one by one,
// or thousands at once from a pull, changed, new and gone in the same moment.
const test = require("node:test");
const assert = require("node:assert/strict");
const T = require("./runtime.js");

const F = T.FieldType;
const record = (name) => T.encodeRecord(name === null ? [] : [{ name: "NAME", type: F.AlphaNum, data: T.encodeValue(F.AlphaNum, name) }]);
// Sort values of every kind: numbers in text, texts in both cases, and no value at all.
const NAMES = ["10", "9", "-2.5", "apple", "Banana", "banana", "cherry", null, "0", "Zed"];

function collection() {
  const store = new T.RecordStore(null, [{ name: "InvItems", sortKey: "NAME" }]);
  const c = store.collection("InvItems");
  c.make = (id, n) => c.entryOf({ _id: id, _rev: `1-${n}` }, record(NAMES[n % NAMES.length]));
  return c;
}
const order = (c) => c.records.map((r) => r.id);

test("records arriving many at once or few at a time sort as a sort of them all", () => {
  for (const [what, arriving] of [["a pull's batch", 70], ["a few changes", 5]]) {
    const c = collection();
    c.fill(Array.from({ length: 100 }, (_, n) => c.make(`r${String(n).padStart(3, "0")}`, n)));
    const changes = new Map();
    for (let n = 0; n < arriving; ++n) {
      if (n % 3 === 0) changes.set(`new${n}`, c.make(`new${n}`, n * 7)); // new
      else if (n % 3 === 1) changes.set(`r${String(n).padStart(3, "0")}`, c.make(`r${String(n).padStart(3, "0")}`, n + 3)); // its sort value changed
      else changes.set(`r${String(n).padStart(3, "0")}`, null); // gone
    }
    const expected = collection();
    expected.fill([...c.records.filter((r) => !changes.has(r.id)), ...[...changes.values()].filter(Boolean)]);
    const version = c.version;
    c.apply(changes);
    assert.deepEqual(order(c), order(expected), what);
    assert.ok(c.version > version, `${what}: tables redraw`);
    for (const [id, entry] of changes) assert.equal(c.entry(id), entry, `${what}: ${id} is found by its ID`);
    assert.equal(c.indexOf(order(expected)[5]), 5, what);
  }
});
