"use strict";
// Two devices and a server as PouchDB databases in memory, replicating as the page does: a
// record changed on both while apart is merged field by field to the same revision on both,
// a field changed on both waits for the user with both values, a deletion against a change
// brings the record back, and documents that are no records stay out of the collections.
const test = require("node:test");
const assert = require("node:assert/strict");
const PouchDB = require("./memorypouch.js");
const T = require("../web/runtime.js");

const F = T.FieldType;
const DATABASES = [{ name: "InvItems", sortKey: null }];
const text = (name, value) => ({ name, type: F.AlphaNum, data: T.encodeValue(F.AlphaNum, value) });

async function device() {
  const store = await T.RecordStore.open(`device-${Math.random()}`, DATABASES, PouchDB);
  const resolver = new T.ConflictResolver(store);
  const told = { returned: [], rejected: [] };
  store.onReturned = (list) => told.returned.push(...list.map((r) => r.id));
  store.onRejected = (list) => told.rejected.push(...list);
  return { store, resolver, told, items: store.collection("InvItems") };
}

// What a device shows of its records: "NAME=Drill QNTY=1" per record.
const shown = (d) => d.items.records.map((r) => T.decodeRecord(r.bytes).map((f) => `${T.codeText(f.name)}=${T.decodeValue(f.type, f.data)}`).join(" "));

// Lets the change feeds, the reads and the merges they start run to their end.
async function quiet(...devices) {
  for (let round = 0; round < 3; ++round) {
    await new Promise((resolve) => setTimeout(resolve, 40));
    for (const d of devices) {
      await d.store.flush();
      await d.resolver.queue;
    }
  }
}

// Both ways between each device and the server, as the live sync does it.
async function sync(server, ...devices) {
  for (let round = 0; round < 2; ++round)
    for (const d of devices) {
      await d.store.db.replicate.to(server);
      await d.store.db.replicate.from(server);
      await quiet(d);
    }
}

async function setting(d, id, changes) {
  await T.storeChanges(d.items, id, [], changes.map(([name, value]) => ({ name, entry: value === null ? null : text(name, value) })));
}

async function twoDevicesWithOneRecord() {
  const server = PouchDB.fresh();
  const a = await device(), b = await device();
  const id = await a.items.update(null, () => T.encodeRecord([text("NAME", "Drill"), text("QNTY", "1"), text("NOTE", "")]));
  await sync(server, a, b);
  assert.deepEqual(shown(b), ["NAME=Drill QNTY=1 NOTE="]);
  return { server, a, b, id };
}

test("different fields changed apart are merged to one revision on both devices and the server", async () => {
  const { server, a, b, id } = await twoDevicesWithOneRecord();
  await setting(a, id, [["NAME", "Drill XL"]]);
  await setting(b, id, [["NOTE", "blue case"], ["QNTY", null]]);
  await sync(server, a, b);
  await sync(server, a, b);
  for (const d of [a, b]) {
    assert.deepEqual(shown(d), ["NAME=Drill XL NOTE=blue case"]);
    assert.deepEqual(d.resolver.of(id), []);
  }
  const [onA, onB, onServer] = await Promise.all([a, b, { store: { db: server } }].map((d) => d.store.db.get(id, { conflicts: true })));
  assert.equal(onA._rev, onB._rev, "both devices store the same merge");
  assert.equal(onServer._rev, onA._rev);
  assert.equal(onServer._conflicts, undefined, "no revision is left in conflict");
});

test("a field changed on both waits for the user with both values; the choice reaches both devices", async () => {
  const { server, a, b, id } = await twoDevicesWithOneRecord();
  await setting(a, id, [["NAME", "Drill XL"], ["QNTY", "2"]]);
  await setting(b, id, [["NAME", "Drill Pro"], ["NOTE", "blue case"]]);
  await sync(server, a, b);
  const open = [a, b].map((d) => d.resolver.of(id));
  for (const conflicts of open) {
    assert.deepEqual(conflicts.map((c) => c.field), ["NAME"]);
    assert.deepEqual(new Set(conflicts.flatMap((c) => [c.mine.value, c.theirs.value])), new Set(["Drill XL", "Drill Pro"]));
  }
  // Until the user chooses, one value is shown with every other change merged; the other stays.
  const kept = shown(a)[0];
  assert.match(kept, /^NAME=Drill (XL|Pro) QNTY=2 NOTE=blue case$/);
  assert.deepEqual(shown(b), shown(a));
  const other = open[0][0].theirs;
  assert.equal((await a.store.db.get(id, { conflicts: true }))._conflicts.length, 1, "the other revision is kept");

  assert.equal(await a.resolver.choose(id, new Map([["NAME", other]])), true);
  await sync(server, a, b);
  for (const d of [a, b]) {
    assert.deepEqual(shown(d), [`NAME=${other.value} QNTY=2 NOTE=blue case`]);
    assert.deepEqual(d.resolver.of(id), []);
  }
  assert.equal((await server.get(id, { conflicts: true }))._conflicts, undefined);
});

test("a record deleted on one device and changed on the other comes back with the change", async () => {
  const { server, a, b, id } = await twoDevicesWithOneRecord();
  await a.items.remove(id);
  await setting(b, id, [["QNTY", "5"]]);
  await sync(server, a, b);
  for (const d of [a, b]) assert.deepEqual(shown(d), ["NAME=Drill QNTY=5 NOTE="]);
  assert.deepEqual(a.told.returned, [id], "the device that deleted it is told");
  assert.deepEqual(b.told.returned, []);
});

test("documents that are no records stay out of the collections, with the reason", async () => {
  const server = PouchDB.fresh();
  const a = await device();
  await server.bulkDocs([
    { _id: "huge", database: "InvItems", fields: [{ id: "NOTE", type: "AlphaNum", value: "x".repeat(1 << 20) }] },
    { _id: "types", database: "InvItems", fields: [{ id: "DATE", type: "Date", value: 36344 }] },
    { _id: "markup", database: "InvItems", fields: [{ id: "NAME", type: "AlphaNum", value: "<img src=x onerror=alert(1)>" }] },
    { _id: "other", database: "Elsewhere", fields: [] },
  ]);
  await sync(server, a);
  assert.deepEqual(shown(a), ["NAME=<img src=x onerror=alert(1)>"], "markup is a text like any other");
  assert.deepEqual(a.told.rejected.map((r) => r.id).sort(), ["huge", "types"]);
  assert.match(a.told.rejected.find((r) => r.id === "huge").reason, /the field NOTE holds 1048577 bytes/);
});
