"use strict";
// One record of a form's database: a field count, one 8-byte descriptor per field (name,
// type, data length), then each field's data padded to an even length. The conversion
// utility reads and writes the same layout.
(function (T) {
  const FieldType = { AlphaNum: 0, Boolean: 1, Date: 2, Time: 3, DigInk: 5, Alarm: 6 };

  // The record type of a data object's kind (the kinds of the database description).
  const typeOfKind = new Map([
    [5, FieldType.Boolean], [6, FieldType.Boolean],
    [10, FieldType.Date], [0x4000, FieldType.Date], [15, FieldType.Date],
    [11, FieldType.Time], [0x8000, FieldType.Time], [16, FieldType.Time],
    [19, FieldType.Alarm], [0x8001, FieldType.Alarm], [0x8002, FieldType.Alarm], [0x8003, FieldType.Alarm],
    [13, FieldType.DigInk],
  ]);
  T.fieldTypeOfKind = (kind) => typeOfKind.get(kind) ?? FieldType.AlphaNum;

  class DamagedRecord extends Error {}

  // [{ name, type, data }] from a record's bytes; also says how many bytes it used.
  T.decodeRecord = function (bytes) {
    try {
      const r = new T.ByteReader(bytes);
      const count = r.u16();
      const descriptors = [];
      for (let i = 0; i < count; ++i) descriptors.push({ name: r.code(), type: r.i16(), length: r.u16() });
      const fields = descriptors.map((d) => {
        const data = r.take(d.length);
        r.skip(Math.min(d.length % 2, r.remaining));
        return { name: d.name, type: d.type, data: Uint8Array.from(data) };
      });
      fields.size = r.pos;
      return fields;
    } catch (e) {
      if (e instanceof T.ByteError) throw new DamagedRecord(`the record is cut short (${e.message})`);
      throw e;
    }
  };

  // The fields of a stored record, or none when the record is damaged: lists and tables show
  // such a record as empty rather than failing. A stored record's bytes never change (a save
  // stores new ones), so each is read once however often tables and lists ask.
  const readFields = new WeakMap();
  T.storedFields = function (bytes) {
    let fields = readFields.get(bytes);
    if (!fields) {
      try { fields = T.decodeRecord(bytes); } catch { fields = []; }
      readFields.set(bytes, fields);
    }
    return fields;
  };

  T.encodeRecord = function (fields) {
    const out = new T.ByteWriter();
    out.u16(fields.length);
    for (const f of fields) out.fixed(f.name, 4).u16(f.type).u16(f.data.length);
    for (const f of fields) {
      out.push(f.data);
      if (f.data.length % 2) out.zeros(1);
    }
    return out.toBytes();
  };

  function number(bytes) {
    const padded = new Uint8Array(4);
    padded.set(bytes.subarray(0, 4), 4 - Math.min(4, bytes.length));
    return new DataView(padded.buffer).getUint32(0);
  }
  const word = (v) => new T.ByteWriter().u32(v).toBytes();

  // A value of the page (text, true/false, day number, minutes, seconds, ink bitmap bytes)
  // as field data, and back. Null stands for "no value".
  T.encodeValue = function (type, value) {
    switch (type) {
      case FieldType.Boolean: return value ? Uint8Array.of(0x42, 0x6f, 0x6f, 0x6c, 0) : new Uint8Array(4);
      case FieldType.Date:
      case FieldType.Time: return word(value & 0xffffff);
      case FieldType.Alarm: return value === null ? new Uint8Array(0) : word(value);
      case FieldType.DigInk: return value;
      default: {
        const text = T.encodeText(value);
        const data = new Uint8Array(text.length + 1);
        data.set(text);
        return data;
      }
    }
  };

  T.decodeValue = function (type, data) {
    switch (type) {
      case FieldType.Boolean: {
        const even = data.length + (data.length % 2);
        return !(data.every((b) => b === 0) && (even === 4 || even === 2));
      }
      case FieldType.Date:
      case FieldType.Time: return number(data) & 0xffffff;
      case FieldType.Alarm: return data.length === 0 ? null : number(data);
      case FieldType.DigInk: return data;
      default: {
        const end = data.indexOf(0);
        return T.decodeText(end < 0 ? data : data.subarray(0, end));
      }
    }
  };

  // A value as a person reads it, as the conversion utility writes it.
  T.displayValue = function (type, value) {
    if (value === null || value === undefined) return "";
    switch (type) {
      case T.FieldType.Date: return T.PalmDates.dateText(value);
      case T.FieldType.Time: return T.PalmDates.timeText(value);
      case T.FieldType.Alarm: return T.PalmDates.alarmText(value);
      case T.FieldType.Boolean: return value ? "TRUE" : "FALSE";
      case T.FieldType.DigInk: return "(ink)";
      default: return String(value);
    }
  };

  // The value of the field `name` among a record's fields as a person reads it; empty when
  // the record has no such field.
  T.fieldText = function (fields, name) {
    const f = fields.find((x) => x.name === name);
    return f ? T.displayValue(f.type, T.decodeValue(f.type, f.data)) : "";
  };

  T.FieldType = FieldType;
  T.DamagedRecord = DamagedRecord;
})(globalThis.Tesr = globalThis.Tesr || {});
