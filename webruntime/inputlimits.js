"use strict";
// How much a record may hold. A Palm record is one chunk of the handheld's storage heap,
// and a field's length is a 16-bit count: a text that outgrows either would wrap around
// and corrupt the record, so inputs take no more than fits, and a record that still does
// not fit is refused before anything is written.
(function (T) {
  // The largest chunk a Palm storage heap hands out for a record.
  const LARGEST_RECORD = 65505;

  // A record's size in the Palm layout: the count, 8 bytes per field, data padded to even.
  T.recordSize = (fields) => fields.reduce((size, f) => size + 8 + f.data.length + (f.data.length % 2), 2);

  // Null when the record fits, else the sentence that tells the user why it is not stored.
  T.recordTooLarge = function (fields) {
    const size = T.recordSize(fields);
    if (size <= LARGEST_RECORD) return null;
    const grouped = (n) => n.toLocaleString("en-US");
    return `This record needs ${grouped(size)} bytes, more than the ${grouped(LARGEST_RECORD)} a record holds. ` +
           "Shorten its longest text; nothing of it was stored.";
  };

  // The most characters a text input of a form takes: the field's own limit when its
  // definition gives one, else an even share of the record among the form's `count` fields
  // (each costs a descriptor, a terminating zero and a pad byte).
  T.textLimit = (maxChars, count) => maxChars > 0 ? maxChars : Math.floor((LARGEST_RECORD - 2) / Math.max(count, 1)) - 10;

  // What an input keeps of `text`: the characters a record can hold, at most `limit` of
  // them. Says which character was refused first and whether the text was cut.
  T.fitInput = function (text, limit) {
    const refused = T.unsupportedCharacter(text);
    const kept = refused === null ? text : T.supportedOnly(text);
    return { text: kept.slice(0, limit), refused, cut: kept.length > limit };
  };

  // An action refused for a reason the user can mend; its message is told as it stands.
  class Refusal extends Error {}

  T.LARGEST_RECORD = LARGEST_RECORD;
  T.Refusal = Refusal;
})(globalThis.Tesr = globalThis.Tesr || {});
