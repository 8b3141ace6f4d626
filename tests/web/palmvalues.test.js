"use strict";
// The browser runtime's value codecs against the table of cases that the conversion
// utility's tests read too (tests/data/values/palmvalues.json): both must encode dates,
// times, alarms, texts and records alike, and refuse the same values.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const T = require("./runtime.js");

const table = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "data", "values", "palmvalues.json"), "utf8"));
const D = T.PalmDates;
const F = T.FieldType;
const hex = (bytes) => Buffer.from(bytes).toString("hex");
const unspaced = (text) => text.replace(/ /g, "");

// Per kind of value: its field type, its number in a case, and the browser input's codec.
const kinds = [
  ["dates", F.Date, "day", D.toInputDate, D.fromInputDate, D.dateInRange],
  ["times", F.Time, "minutes", D.toInputTime, D.fromInputTime, () => true],
  ["alarms", F.Alarm, "seconds", D.toInputAlarm, D.fromInputAlarm, D.alarmInRange],
];

test("dates, times and alarms are stored, shown and put in inputs as the conversion utility has them", () => {
  for (const [list, type, key, toInput, fromInput, inRange] of kinds) {
    for (const c of table[list]) {
      const value = c[key];
      assert.equal(hex(T.encodeValue(type, value)), c.bytes, `${list} ${c.text}`);
      assert.equal(T.decodeValue(type, Buffer.from(c.bytes, "hex")), value, `${list} ${c.text}`);
      assert.equal(T.displayValue(type, value), c.text);
      assert.equal(toInput(value), c.input);
      assert.equal(fromInput(c.input), value);
      assert.ok(inRange(value), `${c.text} is in range`);
    }
  }
});

test("alarms with seconds round to the nearest minute, a half to the even one", () => {
  for (const c of table.alarmsWithSeconds) {
    const seconds = T.decodeValue(F.Alarm, Buffer.from(c.bytes, "hex"));
    assert.equal(seconds, c.seconds);
    assert.equal(T.displayValue(F.Alarm, seconds), c.text, c.why);
    assert.equal(D.toInputAlarm(seconds), c.input, c.why);
  }
});

test("dates and alarms outside the range a record keeps are refused", () => {
  for (const [list, fromInput, inRange, bounds] of [["datesOutOfRange", D.fromInputDate, D.dateInRange, D.inputBounds.date],
                                                    ["alarmsOutOfRange", D.fromInputAlarm, D.alarmInRange, D.inputBounds.alarm]]) {
    for (const c of table[list]) {
      const value = fromInput(c.input);
      assert.notEqual(value, null, `${c.input} is read, not taken for no value`);
      assert.equal(inRange(value), false, c.input);
      assert.ok(c.input < bounds.min || c.input > bounds.max || c.input.length > bounds.max.length, `${c.input} outside the input's bounds`);
    }
  }
  assert.deepEqual(D.inputBounds, { date: { min: "1904-01-01", max: "2099-12-31" },
                                    alarm: { min: "1904-01-01T00:00", max: "2040-02-06T06:28" } });
});

test("texts in the handheld's character set, and the characters it lacks", () => {
  for (const c of table.texts) {
    assert.equal(hex(T.encodeText(c.text)), c.bytes);
    assert.equal(T.decodeText(Buffer.from(c.bytes, "hex")), c.text);
    assert.equal(T.unsupportedCharacter(c.text), null);
  }
  for (const c of table.textsOutsideTheSet) assert.equal(T.unsupportedCharacter(c.text), c.character, c.text);
});

test("records are laid out as the conversion utility lays them out", () => {
  for (const record of table.records) {
    const fields = record.fields.map((f) => ({ name: f.name, type: f.type, data: T.encodeValue(f.type, f.value) }));
    const bytes = T.encodeRecord(fields);
    assert.equal(hex(bytes), unspaced(record.bytes));
    const back = T.decodeRecord(bytes);
    assert.deepEqual(back.map((f) => T.decodeValue(f.type, f.data)), record.fields.map((f) => f.value));
    assert.deepEqual(back.map((f) => T.displayValue(f.type, T.decodeValue(f.type, f.data))),
                     record.fields.map((f) => f.text));
  }
});
