"use strict";
// One reader and one writer for every Palm structure: big-endian, and every read checked
// against the end of the bytes it may use, so a damaged file gives an error, never garbage.
(function (T) {
  class ByteError extends Error {}

  class ByteReader {
    // `bytes` is a Uint8Array; the reader sees only bytes[start, end).
    constructor(bytes, start = 0, end = bytes.length) {
      if (start < 0 || end > bytes.length || start > end)
        throw new ByteError(`a part from ${start} to ${end} lies outside the ${bytes.length} bytes`);
      this.bytes = bytes;
      this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      this.start = start;
      this.end = end;
      this.pos = start;
    }
    get remaining() { return this.end - this.pos; }
    need(count) {
      if (count < 0 || this.pos + count > this.end)
        throw new ByteError(`needs ${count} bytes at offset ${this.pos - this.start}, ` +
                            `but only ${this.end - this.pos} are left`);
    }
    seek(offset) {
      if (offset < 0 || this.start + offset > this.end)
        throw new ByteError(`offset ${offset} lies beyond the ${this.end - this.start} bytes`);
      this.pos = this.start + offset;
      return this;
    }
    skip(count) { this.need(count); this.pos += count; return this; }
    u8() { this.need(1); return this.view.getUint8(this.pos++); }
    u16() { this.need(2); const v = this.view.getUint16(this.pos); this.pos += 2; return v; }
    i16() { this.need(2); const v = this.view.getInt16(this.pos); this.pos += 2; return v; }
    u32() { this.need(4); const v = this.view.getUint32(this.pos); this.pos += 4; return v; }
    take(count) { this.need(count); const b = this.bytes.subarray(this.pos, this.pos + count); this.pos += count; return b; }
    // Text up to its NUL; `size` given: a fixed field of that many bytes.
    cString(size) {
      const limit = size === undefined ? this.end : this.pos + size;
      if (size !== undefined) this.need(size);
      let stop = this.pos;
      while (stop < limit && this.bytes[stop] !== 0) ++stop;
      if (size === undefined && stop >= this.end)
        throw new ByteError(`text at offset ${this.pos - this.start} has no end`);
      const text = T.decodeText(this.bytes.subarray(this.pos, stop));
      this.pos = size === undefined ? stop + 1 : limit;
      return text;
    }
    // A four-character code as stored, zero characters included.
    code() { return T.decodeText(this.take(4)); }
  }

  class ByteWriter {
    constructor() { this.parts = []; this.length = 0; }
    push(array) { this.parts.push(array); this.length += array.length; return this; }
    u8(v) { return this.push(Uint8Array.of(v & 0xff)); }
    u16(v) { return this.push(Uint8Array.of((v >>> 8) & 0xff, v & 0xff)); }
    u32(v) { return this.push(Uint8Array.of((v >>> 24) & 0xff, (v >>> 16) & 0xff, (v >>> 8) & 0xff, v & 0xff)); }
    zeros(count) { return this.push(new Uint8Array(count)); }
    // Text of exactly `size` bytes, cut or zero-filled.
    fixed(text, size) {
      const encoded = T.encodeText(text).subarray(0, size);
      this.push(encoded);
      return this.zeros(size - encoded.length);
    }
    toBytes() {
      const out = new Uint8Array(this.length);
      let at = 0;
      for (const part of this.parts) { out.set(part, at); at += part.length; }
      return out;
    }
  }

  T.ByteError = ByteError;
  T.ByteReader = ByteReader;
  T.ByteWriter = ByteWriter;
})(globalThis.Tesr = globalThis.Tesr || {});
