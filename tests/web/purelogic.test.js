"use strict";
// The browser runtime's pure parts against worked examples: the byte reader, the Palm
// container, the record layout, saving only what a page changed, what inputs and records
// may hold, dates, ink bitmaps and the expression language.
const test = require("node:test");
const assert = require("node:assert/strict");
const T = require("./runtime.js");

const bytes = (...values) => Uint8Array.from(values);
const hex = (array) => Buffer.from(array).toString("hex");

test("reads are checked against the end of their part", () => {
  const r = new T.ByteReader(bytes(1, 2, 3, 4, 5), 1, 4);
  assert.equal(r.u16(), 0x0203);
  assert.throws(() => r.u16(), T.ByteError);
  assert.equal(r.u8(), 4, "a failed read moves nothing");
  assert.throws(() => new T.ByteReader(bytes(0), 0, 2), T.ByteError);
  assert.throws(() => new T.ByteReader(bytes(0x41, 0x42)).cString(), T.ByteError, "text without its NUL");
  assert.equal(new T.ByteReader(bytes(0x41, 0, 0x43, 0)).cString(4), "A");
});

test("texts travel as Windows-1252 bytes", () => {
  for (const [text, encoded] of [["ab", "6162"], ["\u20ac", "80"], ["\u00e9", "e9"], ["\u4e00", "3f"]]) {
    assert.equal(hex(T.encodeText(text)), encoded, text);
    if (encoded !== "3f") assert.equal(T.decodeText(T.encodeText(text)), text);
  }
});

test("fields are laid out with descriptors and even-padded data", () => {
  const F = T.FieldType;
  const cases = [
    // name, type, value, record bytes after the count and descriptor
    ["NAME", F.AlphaNum, "ab", "4e414d45" + "0000" + "0003" + "61620000"],
    ["NAME", F.AlphaNum, "abc", "4e414d45" + "0000" + "0004" + "61626300"],
    ["INST", F.Boolean, true, "494e5354" + "0001" + "0005" + "426f6f6c0000"],
    ["INST", F.Boolean, false, "494e5354" + "0001" + "0004" + "00000000"],
    ["DATE", F.Date, 36344, "44415445" + "0002" + "0004" + "00008df8"],
    ["TIME", F.Time, 630, "54494d45" + "0003" + "0004" + "00000276"],
    ["ALRM", F.Alarm, null, "414c524d" + "0006" + "0000"],
  ];
  for (const [name, type, value, expected] of cases) {
    const record = T.encodeRecord([{ name, type, data: T.encodeValue(type, value) }]);
    assert.equal(hex(record), "0001" + expected, `${name} ${value}`);
    const [field] = T.decodeRecord(record);
    assert.deepEqual(T.decodeValue(field.type, field.data), value);
  }
});

test("booleans read false only as two or four zero bytes", () => {
  for (const [data, expected] of [[[0, 0, 0, 0], false], [[0, 0], false], [[], true], [[0x42, 0x6f, 0x6f, 0x6c, 0], true], [[0, 1], true]])
    assert.equal(T.decodeValue(T.FieldType.Boolean, bytes(...data)), expected, JSON.stringify(data));
});

test("a record cut short is reported, not read past its end", () => {
  const whole = T.encodeRecord([{ name: "NAME", type: 0, data: T.encodeValue(0, "hello") }]);
  for (const length of [1, 5, 10, 12])
    assert.throws(() => T.decodeRecord(whole.subarray(0, length)), T.DamagedRecord, `length ${length}`);
  assert.equal(T.decodeRecord(whole).size, whole.length);
});

test("a save writes only what this page changed over what is stored by then", () => {
  const f = (name, text) => ({ name, type: 0, data: T.encodeValue(0, text) });
  const shown = (list) => list.map((x) => `${x.name}=${T.decodeValue(0, x.data)}`).join(" ");
  const cases = [
    // what the page showed, what it shows now, what is stored meanwhile, the record saved
    ["A renames, B stored a quantity", [f("NAME", "Drill"), f("QNTY", "1")], [f("NAME", "Drill 2"), f("QNTY", "1")],
     [f("NAME", "Drill"), f("QNTY", "7")], "NAME=Drill 2 QNTY=7"],
    ["both change one field: this later save wins", [f("NAME", "a")], [f("NAME", "c")], [f("NAME", "b")], "NAME=c"],
    ["an emptied field is dropped", [f("NAME", "a"), f("NOTE", "x")], [f("NAME", "a")],
     [f("NAME", "b"), f("NOTE", "x")], "NAME=b"],
    ["a new value goes after the stored ones", [f("NAME", "a")], [f("NAME", "a"), f("NOTE", "n")],
     [f("OTHR", "kept"), f("NAME", "a")], "OTHR=kept NAME=a NOTE=n"],
    ["fields of other forms stay", [f("NAME", "a")], [f("NAME", "z")], [f("XTRA", "1"), f("NAME", "a")], "XTRA=1 NAME=z"],
    ["nothing changed, nothing written", [f("NAME", "a")], [f("NAME", "a")], [f("NAME", "b")], "NAME=b"],
  ];
  for (const [what, base, mine, stored, expected] of cases) {
    const changes = T.fieldChanges(base, mine, ["NAME", "QNTY", "NOTE"]);
    assert.equal(shown(T.applyChanges(stored, changes)), expected, what);
    const back = T.changesFromJSON(JSON.parse(JSON.stringify(T.changesToJSON(changes))));
    assert.equal(shown(T.applyChanges(stored, back)), expected, `${what}, kept as a draft`);
  }
  // A type change of the same bytes is a change too.
  assert.equal(T.fieldChanges([{ name: "DATE", type: 2, data: new Uint8Array(4) }],
                              [{ name: "DATE", type: 3, data: new Uint8Array(4) }], ["DATE"]).length, 1);
});

test("changes are stored over the record as it is then, or refused whole when too large", async () => {
  const f = (name, text) => ({ name, type: 0, data: T.encodeValue(0, text) });
  // A record store as the runtime uses it: update(id, make) with the stored bytes or null.
  const records = new Map([[1, T.encodeRecord([f("NAME", "Drill"), f("QNTY", "7")])]]);
  const collection = {
    async update(id, make) {
      const bytes = make(records.get(id) ?? null);
      const key = id ?? records.size + 1;
      records.set(key, bytes);
      return key;
    },
  };
  const named = (id) => T.decodeRecord(records.get(id)).map((x) => `${x.name}=${T.decodeValue(0, x.data)}`).join(" ");
  const loaded = [f("NAME", "Drill"), f("QNTY", "1")];
  const { id } = await T.storeChanges(collection, 1, loaded, [{ name: "NAME", entry: f("NAME", "Saw") }]);
  assert.equal(named(id), "NAME=Saw QNTY=7");
  // Deleted meanwhile: stored again whole, as this page loaded it.
  records.delete(1);
  await T.storeChanges(collection, 1, loaded, [{ name: "NAME", entry: f("NAME", "Saw") }]);
  assert.equal(named(1), "NAME=Saw QNTY=1");
  const huge = [{ name: "NOTE", entry: f("NOTE", "x".repeat(T.LARGEST_RECORD)) }];
  await assert.rejects(T.storeChanges(collection, 1, loaded, huge),
                       (e) => e instanceof T.Refusal && /needs 65,5\d\d bytes, more than the 65,505/.test(e.message));
  assert.equal(named(1), "NAME=Saw QNTY=1", "nothing of a refused record is stored");
});

test("inputs take what a record can hold", () => {
  const cases = [
    // text, limit, kept, refused character, cut
    ["Drill", 2040, "Drill", null, false],
    ["x".repeat(70000), 2040, "x".repeat(2040), null, true],
    ["\u0141\u00f3d\u017a", 2040, "\u00f3d", "\u0141", false],
    ["ok \ud83d\ude00!", 2040, "ok !", "\ud83d\ude00", false],
    ["caf\u00e9 \u20ac", 4, "caf\u00e9", null, true],
  ];
  for (const [text, limit, kept, refused, cut] of cases)
    assert.deepEqual(T.fitInput(text, limit), { text: kept, refused, cut }, text.slice(0, 20));
  assert.equal(T.textLimit(2040, 10), 2040, "the field's own limit");
  const share = T.textLimit(0, 64);
  assert.ok(T.recordSize(Array.from({ length: 64 }, () => ({ data: new Uint8Array(share + 1) }))) <= T.LARGEST_RECORD,
            "a form's fields at their shares fill no more than a record");
  const field = (length) => ({ name: "NOTE", type: 0, data: new Uint8Array(length) });
  assert.equal(T.recordSize([field(3), field(4)]), 2 + 8 + 4 + 8 + 4);
  assert.equal(T.recordTooLarge([field(65494)]), null, "the largest record: 65,504 bytes");
  assert.match(T.recordTooLarge([field(65495)]), /65,506 bytes, more than the 65,505/, "with its pad byte");
});

test("day numbers count from 1 January 1904", () => {
  const D = T.PalmDates;
  for (const [y, m, d, n, text] of [[1904, 1, 1, 0, "01/01/1904"], [1999, 12, 31, 35063, "12/31/1999"],
    [2000, 1, 1, 35064, "01/01/2000"], [2004, 2, 29, 36584, "02/29/2004"], [2003, 7, 4, 36344, "07/04/2003"],
    [2099, 12, 31, 71588, "12/31/2099"]]) {
    assert.equal(D.dayNumber(y, m, d), n);
    assert.equal(D.dateText(n), text);
    assert.equal(D.fromInputDate(D.toInputDate(n)), n);
  }
  for (const [minutes, text] of [[0, "12:00AM"], [60, "01:00AM"], [720, "12:00PM"], [750, "12:30PM"], [1439, "11:59PM"]])
    assert.equal(D.timeText(minutes), text);
  assert.equal(D.fromInputDate(""), null);
  assert.equal(D.alarmText(36344 * 86400 + 630 * 60), "07/04/2003 10:30AM");
});

test("ink pictures are 1-bit Palm bitmaps with even row lengths", () => {
  const ink = T.encodeInk(10, 2, (x, y) => (y === 0 && x < 4) || (y === 1 && x === 9));
  assert.equal(hex(ink), "000a" + "0002" + "0002" + "0000" + "01" + "01" + "000000000000" + "f000" + "0040");
  const back = T.decodeInk(ink);
  assert.equal(back.isSet(3, 0), true);
  assert.equal(back.isSet(4, 0), false);
  assert.equal(back.isSet(9, 1), true);
});

test("equations are read by their own grammar", () => {
  const values = { QNTY: { type: "number", value: 4 }, DATE: { type: "date", value: 36344 },
                   TIME: { type: "time", value: 600 }, EMPT: null, "A B ": { type: "number", value: 10 } };
  const lookup = (id) => {
    if (!(id in values)) throw new T.EquationError(`no field ${id}`);
    return values[id];
  };
  const cases = [
    ["1 + 2 * 3", { type: "number", value: 7 }],
    ["(1 + 2) * 3", { type: "number", value: 9 }],
    ["-QNTY / 8", { type: "number", value: -0.5 }],
    ["QNTY*2.5", { type: "number", value: 10 }],
    ["DATE + 30", { type: "date", value: 36374 }],
    ["30 + DATE - 1", { type: "date", value: 36373 }],
    ["DATE - DATE", { type: "number", value: 0 }],
    ["TIME + 90", { type: "time", value: 690 }],
    ["[A B ] + 1", { type: "number", value: 11 }],
    ["EMPT + 1", null],
    ["1 +", /ends too early/],
    ["(1 + 2", /"\)" missing/],
    ["1 2", /left over/],
    ["2 / (QNTY - 4)", /division by zero/],
    ["DATE + DATE", /date \+ a date/],
    ["DATE * 2", /date \* a number/],
    ["NOPE + 1", /no field NOPE/],
    ["1 $ 2", /"\$" at 3/],
    ["", /empty/],
    ["alert(1)", /"\(" at 6 is out of place|left over/],
  ];
  for (const [equation, expected] of cases) {
    const run = () => T.evaluateEquation(T.parseEquation(equation), lookup);
    if (expected instanceof RegExp) assert.throws(run, (e) => e instanceof T.EquationError && expected.test(e.message), equation);
    else assert.deepEqual(run(), expected, equation);
  }
  assert.equal(T.numberText(0.1 + 0.2), "0.3");
});

// A resource database as the generator lays it out: header, 10-byte entries, 2 gap bytes,
// each resource at an even offset.
function resourceDatabase(resources) {
  const w = new T.ByteWriter();
  w.fixed("App", 32).u16(0x0001).zeros(26).fixed("appl", 4).fixed("TEST", 4).zeros(8).u16(resources.length);
  let offset = 78 + 10 * resources.length + 2;
  for (const [type, id, data] of resources) {
    w.fixed(type, 4).u16(id).u32(offset);
    offset += data.length + (data.length % 2);
  }
  w.zeros(2);
  for (const [, , data] of resources) { w.push(data); if (data.length % 2) w.zeros(1); }
  return w.toBytes();
}

// A form resource with a title and the given objects [kind, bytes].
function formResource(formId, title, objects) {
  const titleBytes = new T.ByteWriter().zeros(12).fixed(title, title.length).zeros(1 + ((title.length + 1) % 2)).toBytes();
  const all = [[9, titleBytes], ...objects];
  const w = new T.ByteWriter().zeros(40).u16(formId).u8(0x80).zeros(17).u16(999).u16(all.length).zeros(4);
  let offset = 68 + 6 * all.length;
  for (const [kind, data] of all) { w.u8(kind).u8(0).u32(offset); offset += data.length; }
  for (const [, data] of all) w.push(data);
  return w.toBytes();
}

test("an application's forms, databases and object resources are read from its .prc", () => {
  const field = new T.ByteWriter().u16(1001).u16(40).u16(14).u16(110).u16(11).u16(0xf048).zeros(16).u16(2040).zeros(8).u8(0).u8(0).toBytes();
  const button = new T.ByteWriter().u16(1002).u16(0).u16(140).u16(30).u16(12).zeros(4).u16(0xe900).u8(0).u8(0).u8(0).u8(0).fixed("Next", 4).zeros(2).toBytes();
  const fmdt = new T.ByteWriter().fixed("DATA", 4).fixed("TEST", 4).fixed("AppDB", 32).u8(1).u8(0).fixed("NAME", 4).u16(1)
    .fixed("NAME", 4).u16(1001).u16(3).zeros(100).toBytes();
  const prc = resourceDatabase([
    ["tFRM", 1000, formResource(1000, "Main", [[0, field], [1, button]])],
    ["FmDt", 1000, fmdt],
    ["Actn", 1002, Uint8Array.of(0, 5, 0, 0)],
    ["tAIN", 1000, T.encodeText("App\0")],
  ]);
  const app = T.readApplication(prc);
  assert.equal(app.name, "App");
  const form = app.forms.get(1000);
  assert.equal(form.title, "Main");
  assert.deepEqual(form.objects.map((o) => o.kind), [9, 0, 1]);
  assert.deepEqual([form.objects[1].id, form.objects[1].left, form.objects[1].width], [1001, 40, 110]);
  assert.deepEqual([form.objects[2].label, form.objects[2].style], ["Next", 0]);
  assert.deepEqual(form.database.fields, [{ name: "NAME", objectId: 1001, kind: 3, equation: "" }]);
  assert.equal(form.database.sortKey, "NAME");
  assert.deepEqual(app.object("Actn", 1002), { operation: 5, argument: 0 });
});

test("damage is reported with the resource's type and ID", () => {
  const good = formResource(1000, "Main", []);
  const cases = [
    // resources, the resource named in the error
    [[["tFRM", 1000, good.subarray(0, 40)]], /tFRM 1000/],
    [[["tFRM", 1000, good], ["FmDt", 1000, new Uint8Array(46)]], /FmDt 1000/],
    [[["tFRM", 1000, good], ["Tabl", 1003, new Uint8Array(20)]], /Tabl 1003/],
    [[["tFRM", 1000, good], ["pRnT", 1004, Uint8Array.of(0, 1, 0x41)]], /pRnT 1004/],
  ];
  for (const [resources, named] of cases)
    assert.throws(() => T.readApplication(resourceDatabase(resources)),
                  (e) => e instanceof T.ResourceError && named.test(e.message), String(named));
  const cut = resourceDatabase([["tFRM", 1000, good]]);
  assert.throws(() => T.readApplication(cut.subarray(0, 60)), T.DamagedFile);
  const beyond = Uint8Array.from(cut);
  beyond.set([0, 0, 0x40, 0], 78 + 6); // the entry's offset far past the end
  assert.throws(() => T.readApplication(beyond), /beyond the end/);
});

test("exported databases put each record right after the list and import back", () => {
  const records = [T.encodeRecord([{ name: "NAME", type: 0, data: T.encodeValue(0, "ab") }]),
                   T.encodeRecord([{ name: "NAME", type: 0, data: T.encodeValue(0, "xyz") }])];
  const pdb = T.writeRecordDatabase({ name: "ActRecs", type: "ACTR", creator: "TEST", now: 0 }, records);
  const view = new DataView(pdb.buffer);
  assert.equal(view.getUint16(76), 2);
  assert.equal(view.getUint32(78), 78 + 16);
  assert.equal(view.getUint32(86), 78 + 16 + records[0].length);
  assert.equal(pdb.length, 78 + 16 + records[0].length + records[1].length);
  assert.equal(view.getUint16(32) & 1, 0, "a record database");

  const database = { name: "ActRecs", type: "ACTR", creator: "TEST" };
  const back = T.importDatabase(pdb, [database]);
  assert.deepEqual(back.records.map(hex), records.map(hex));
  assert.throws(() => T.importDatabase(pdb, [{ ...database, creator: "OTHR" }]), /does not belong/);
  assert.throws(() => T.importDatabase(pdb.subarray(0, pdb.length - 3), [database]), /record 2/);
});

test("calculated fields show their result by kind, or a mark and the reason", () => {
  const F = T.FieldType;
  const plain = (name, type, value) => ({ name, type, kind: 3, calculated: false, get: () => value });
  const calculated = (name, kind, equation) => ({
    name, kind, equation, calculated: true, type: T.fieldTypeOfKind(kind),
    get() { return this.value ?? null; },
    showResult(value, text, problem) { Object.assign(this, { value, text, problem }); },
  });
  const cases = [
    // kind, equation, shown text, problem
    [14, "QNTY * 2 + 1", "7", null],
    [14, "(QNTY + 1) / 4", "1", null],
    [15, "DATE + 7", "07/11/2003", null],
    [16, "TIME + 90", "12:00PM", null],
    [15, "QNTY + 1", "", /gives a number, not a date/],
    [14, "NOTE * 2", "", /not a number/],
    [14, "EMPT + 1", "", null],
    [14, "SELF + 1", "", /depends on itself/],
    [14, "QNTY +", "", /ends too early/],
    [14, "QNTYX * 2", "", /QNTYX is no field ID/],
    [14, "[QNTY ] * 2", "", /QNTY  is no field ID/],
    [14, "TIME - 690", "11:00PM", null],
    [16, "TIME - 690", "11:00PM", null],
    [15, "DATE - 36345", "", /12\/31\/1903 lies outside/],
    [14, "DATE - 36345", "", /12\/31\/1903 lies outside/],
    [15, "DATE + 35244", "12/31/2099", null],
    [15, "DATE + 35245", "", /01\/01\/2100 lies outside/],
  ];
  for (const [kind, equation, text, problem] of cases) {
    const result = calculated("SELF", kind, equation);
    const controls = new Map([
      ["QNTY", plain("QNTY", F.AlphaNum, "3")], ["NOTE", plain("NOTE", F.AlphaNum, "three")],
      ["EMPT", plain("EMPT", F.AlphaNum, "")], ["DATE", plain("DATE", F.Date, 36344)],
      ["TIME", plain("TIME", F.Time, 630)], ["SELF", result]]);
    T.calculate(controls, []);
    assert.equal(result.text, text, equation);
    if (problem) assert.match(result.problem, problem, equation);
    else assert.equal(result.problem, null, equation);
  }
});
