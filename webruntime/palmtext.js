"use strict";
// Palm texts are single bytes in the Windows-1252 code page; the browser works in Unicode.
(function (T) {
  // 0x80 to 0x9F; the holes of the code page keep their byte value.
  const HIGH = "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F" +
               "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";
  const toByte = new Map();
  for (let i = 0; i < 32; ++i) toByte.set(HIGH.charCodeAt(i), 0x80 + i);

  // Whether the UTF-16 unit `c` has a byte of the code page.
  const fits = (c) => toByte.has(c) || (c < 0x100 && (c < 0x80 || c >= 0xa0));

  T.decodeText = function (bytes) {
    let text = "";
    for (const b of bytes) text += b >= 0x80 && b < 0xa0 ? HIGH[b - 0x80] : String.fromCharCode(b);
    return text;
  };

  // Characters the code page lacks become "?": a record holds single bytes only.
  T.encodeText = function (text) {
    const out = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      const c = text.charCodeAt(i);
      out[i] = toByte.has(c) ? toByte.get(c) : fits(c) ? c : 0x3f;
    }
    return out;
  };

  // The first character of `text` that a record cannot hold (a whole emoji, not half of
  // it), or null when every one fits.
  T.unsupportedCharacter = function (text) {
    for (const character of text) if (character.length > 1 || !fits(character.charCodeAt(0))) return character;
    return null;
  };

  // The text without the characters a record cannot hold.
  T.supportedOnly = (text) => [...text].filter((c) => c.length === 1 && fits(c.charCodeAt(0))).join("");

  // A four-character code shown to a person: without its zero padding.
  T.codeText = (code) => code.replace(/\0+$/, "");
})(globalThis.Tesr = globalThis.Tesr || {});
