"use strict";
// The browser runtime's pure parts against worked examples: the byte reader, the Palm
// container, the record layout, dates, ink bitmaps and the expression language.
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

test("saving keeps the entries of fields another form stores", () => {
  const f = (name, text) => ({ name, type: 0, data: T.encodeValue(0, text) });
  const names = (list) => list.map((x) => `${x.name}=${T.decodeValue(0, x.data)}`).join(" ");
  const cases = [
    // stored, shown names, fresh values, merged
    [[f("AAAA", "1"), f("BBBB", "2")], ["AAAA"], [f("AAAA", "9")], "AAAA=9 BBBB=2"],
    [[f("AAAA", "1"), f("BBBB", "2")], ["AAAA"], [], "BBBB=2"],
    [[f("BBBB", "2")], ["AAAA", "CCCC"], [f("CCCC", "3"), f("AAAA", "1")], "BBBB=2 CCCC=3 AAAA=1"],
    [[], ["AAAA"], [f("AAAA", "1")], "AAAA=1"],
  ];
  for (const [stored, shown, fresh, expected] of cases)
    assert.equal(names(T.mergeRecord(stored, new Set(shown), fresh)), expected);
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
