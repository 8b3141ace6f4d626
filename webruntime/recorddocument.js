"use strict";
// A record as a JSON document that people and other tools can read; records travel to and
// from CouchDB in this form. It holds the database's name and the fields in stored order, each
// with its ID, its field type and its value: text as a string (a number as a number when the
// text is exactly how JSON writes that number), dates "YYYY-MM-DD", times "HH:MM", alarms
// "YYYY-MM-DDTHH:MM" (":SS" added when the seconds are not zero), check boxes true or false,
// ink as its 1-bit bitmap in base64. Stored bytes that have no such value (a text without its
// closing zero, a date after 9999) travel as base64 under "bytes" instead, so that every record
// comes back byte for byte.
//
//   { "database": "InvItems", "fields": [ { "id": "NAME", "type": "AlphaNum", "value": "Drill" },
//                                         { "id": "QNTY", "type": "AlphaNum", "value": 7 }, ... ] }
(function (T) {
  const F = T.FieldType;
  const D = T.PalmDates;
  // The most a field may hold (its length is a 16-bit count); a whole record holds no more
  // than the runtime lets a record hold (inputlimits.js).
  const FIELD_BYTES = 65535;

  class DocumentError extends Error {}
  const fail = (message) => { throw new DocumentError(message); };

  const typeNames = new Map([[F.AlphaNum, "AlphaNum"], [F.Boolean, "Boolean"], [F.Date, "Date"], [F.Time, "Time"],
                             [F.DigInk, "DigInk"], [F.Alarm, "Alarm"]]);
  const typeCodes = new Map([...typeNames].map(([code, name]) => [name, code]));
  // Every code without a name holds text, as the conversion utility reads it.
  const kindOf = (code) => (typeNames.has(code) ? code : F.AlphaNum);

  function toBase64(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }
  // Only the one spelling that toBase64 gives is taken, so that equal bytes read equal.
  function fromBase64(text, what) {
    let binary;
    try { binary = typeof text === "string" ? atob(text) : null; } catch { binary = null; }
    const bytes = binary === null ? null : Uint8Array.from(binary, (c) => c.charCodeAt(0));
    if (!bytes || toBase64(bytes) !== text) fail(`${what} is not base64`);
    return bytes;
  }

  const sameBytes = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);
  const word = (v) => Uint8Array.of(v >>> 24, (v >>> 16) & 0xff, (v >>> 8) & 0xff, v & 0xff);
  const wordOf = (data) => ((data[0] << 24) | (data[1] << 16) | (data[2] << 8) | data[3]) >>> 0;
  const two = (n) => String(n).padStart(2, "0");
  const inCodePage = (text) => T.decodeText(T.encodeText(text)) === text;

  // Text whose JSON number is written exactly as the text: "7", "-2.5", but not "007" or "1e3".
  const NUMBER = /^-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$/;
  const isPlainNumber = (text) => NUMBER.test(text) && String(Number(text)) === text;

  function dateValue(day) {
    const text = D.toInputDate(day);
    return /^\d{4}-/.test(text) ? text : undefined;
  }
  function dayOf(text, what) {
    const day = /^\d{4}-\d{2}-\d{2}$/.test(text) ? D.fromInputDate(text) : null;
    if (day === null || day < 0 || D.toInputDate(day) !== text)
      fail(`${what} is no date from 1904-01-01 on (YYYY-MM-DD)`);
    return day;
  }
  function minutesOf(text, what) {
    const m = /^(\d{2}):(\d{2})$/.exec(text);
    if (!m || +m[1] > 23 || +m[2] > 59) fail(`${what} is no time of day (HH:MM)`);
    return +m[1] * 60 + +m[2];
  }

  // Per field type: the natural value of stored bytes (undefined when they have none) and the
  // bytes of a value (failing with a sentence when it is not one of this type).
  const codecs = {
    [F.AlphaNum]: {
      value(data) {
        if (data.length === 0 || data.indexOf(0) !== data.length - 1) return undefined;
        const text = T.decodeText(data.subarray(0, data.length - 1));
        return isPlainNumber(text) ? Number(text) : text;
      },
      data(value, what) {
        const text = typeof value === "number" && Number.isFinite(value) ? String(value) : value;
        if (typeof text !== "string" || (typeof value === "number" && !isPlainNumber(text)))
          fail(`${what} is neither a text nor a plainly written number`);
        if (!inCodePage(text))
          fail(`${what} holds "${[...text].find((c) => !inCodePage(c))}", a character the handheld cannot show`);
        const bytes = T.encodeText(text);
        if (bytes.includes(0)) fail(`${what} holds a zero character`);
        const data = new Uint8Array(bytes.length + 1);
        data.set(bytes);
        return data;
      },
    },
    [F.Boolean]: {
      value(data) {
        if (sameBytes(data, T.encodeValue(F.Boolean, true))) return true;
        return sameBytes(data, T.encodeValue(F.Boolean, false)) ? false : undefined;
      },
      data(value, what) {
        if (typeof value !== "boolean") fail(`${what} is neither true nor false`);
        return T.encodeValue(F.Boolean, value);
      },
    },
    [F.Date]: {
      value: (data) => (data.length === 4 && data[0] === 0 ? dateValue(wordOf(data)) : undefined),
      data: (value, what) => word(dayOf(value, what)),
    },
    [F.Time]: {
      value(data) {
        const minutes = data.length === 4 ? wordOf(data) : Infinity;
        return minutes < 1440 ? `${two(Math.floor(minutes / 60))}:${two(minutes % 60)}` : undefined;
      },
      data: (value, what) => word(minutesOf(value, what)),
    },
    [F.Alarm]: {
      value(data) {
        if (data.length === 0) return null;
        if (data.length !== 4) return undefined;
        const s = wordOf(data);
        const date = dateValue(Math.floor(s / 86400));
        const minutes = Math.floor((s % 86400) / 60);
        return `${date}T${two(Math.floor(minutes / 60))}:${two(minutes % 60)}${s % 60 ? `:${two(s % 60)}` : ""}`;
      },
      data(value, what) {
        if (value === null) return new Uint8Array(0);
        const m = typeof value === "string" ? /^(.{10})T(\d{2}:\d{2})(?::(\d{2}))?$/.exec(value) : null;
        if (!m || (m[3] !== undefined && +m[3] > 59)) fail(`${what} is no alarm (YYYY-MM-DDTHH:MM, or null)`);
        const seconds = dayOf(m[1], what) * 86400 + minutesOf(m[2], what) * 60 + +(m[3] || 0);
        if (seconds > 0xffffffff) fail(`${what} lies after the last alarm a record can hold`);
        return word(seconds);
      },
    },
    [F.DigInk]: {
      value: (data) => toBase64(data),
      data: (value, what) => fromBase64(value, what),
    },
  };

  function fieldDocument(field) {
    const kind = kindOf(field.type);
    const doc = { id: T.codeText(field.name), type: typeNames.get(field.type) ?? field.type };
    const value = codecs[kind].value(field.data);
    if (value === undefined) doc.bytes = toBase64(field.data);
    else doc.value = value;
    return doc;
  }

  function typeCode(type, what) {
    if (typeof type === "string" && typeCodes.has(type)) return typeCodes.get(type);
    if (Number.isInteger(type) && type >= -32768 && type <= 32767) return type;
    fail(`${what} has no field type (${[...typeCodes.keys()].join(", ")} or a type number)`);
  }

  function recordField(doc, index) {
    if (!doc || typeof doc !== "object" || Array.isArray(doc)) fail(`field ${index + 1} is not an object`);
    const id = doc.id;
    if (typeof id !== "string" || id.length > 4 || !inCodePage(id))
      fail(`field ${index + 1} has no ID of at most four characters`);
    const what = `the field ${id}`;
    const type = typeCode(doc.type, what);
    const hasValue = Object.hasOwn(doc, "value"), hasBytes = Object.hasOwn(doc, "bytes");
    if (hasValue === hasBytes) fail(`${what} needs either a value or bytes`);
    const data = hasBytes ? fromBase64(doc.bytes, `the bytes of ${what}`) : codecs[kindOf(type)].data(doc.value, what);
    if (data.length > FIELD_BYTES) fail(`${what} holds ${data.length} bytes, more than the ${FIELD_BYTES} a field can hold`);
    return { name: id.padEnd(4, "\0"), type, data };
  }

  // The document of a record of `database` (fields as decodeRecord gives them).
  T.recordDocument = (database, fields) => ({ database, fields: fields.map(fieldDocument) });

  // { database, fields } of a document, the fields as encodeRecord takes them; throws a
  // DocumentError that says what is wrong with a document that is no record.
  T.documentRecord = function (doc) {
    if (!doc || typeof doc !== "object") fail("the document is not an object");
    const { database, fields } = doc;
    if (typeof database !== "string" || database === "" || database.length > 31 || database.includes("\0") ||
        !inCodePage(database))
      fail("the document names no database of at most 31 characters");
    if (!Array.isArray(fields)) fail("the document has no list of fields");
    const record = fields.map(recordField);
    const size = T.recordSize(record);
    if (size > T.LARGEST_RECORD) fail(`the record takes ${size} bytes, more than the ${T.LARGEST_RECORD} a record can hold`);
    return { database, fields: record };
  };

  // Field-by-field merge of two revisions of a record against their common ancestor (null when
  // it is not known, so that every difference counts as a conflict). A field that only one side
  // changed takes that change; a field that both changed differently keeps `mine` and is listed
  // with both versions (null for a side that dropped it). Fields keep the order of `mine`, those
  // only `theirs` has follow in its order. Two spellings of the same bytes count as equal.
  T.mergeDocuments = function (ancestor, mine, theirs) {
    const byId = (doc) => {
      const seen = new Map(), out = new Map();
      for (const [i, f] of (doc ? doc.fields : []).entries()) {
        const n = seen.get(f.id) || 0;
        seen.set(f.id, n + 1);
        out.set(`${f.id}#${n}`, { field: f, bytes: recordField(f, i) });
      }
      return out;
    };
    const same = (a, b) => (!a || !b ? a === b : a.bytes.type === b.bytes.type && sameBytes(a.bytes.data, b.bytes.data));
    const base = byId(ancestor), left = byId(mine), right = byId(theirs);
    const fields = [], conflicts = [];
    for (const key of new Set([...left.keys(), ...right.keys()])) {
      const m = left.get(key), t = right.get(key), a = base.get(key);
      let chosen = m;
      if (!same(m, t) && same(m, a)) chosen = t;
      else if (!same(m, t) && !same(t, a))
        conflicts.push({ id: (m || t).field.id, mine: m ? m.field : null, theirs: t ? t.field : null });
      if (chosen) fields.push(chosen.field);
    }
    return { document: { ...mine, fields }, conflicts };
  };

  T.DocumentError = DocumentError;
})(globalThis.Tesr = globalThis.Tesr || {});
