"use strict";
// The Palm database container: a 78-byte header, a list of entries, then their data.
// A resource database (.prc) lists type, ID and offset; a record database (.pdb) offset,
// attributes and a unique ID. An entry's data runs up to the next entry's or the file's end.
(function (T) {
  const HEADER_SIZE = 78;
  const RESOURCE_BIT = 0x0001;

  class DamagedFile extends Error {}

  function readHeader(reader) {
    return {
      name: reader.cString(32),
      attributes: reader.u16(),
      type: reader.seek(60).code(),
      creator: reader.code(),
      count: reader.seek(76).u16(),
    };
  }

  // Gives each entry its end: the smallest offset above its own, or the file's end.
  function spans(entries, fileSize, what) {
    const offsets = entries.map((e) => e.offset).sort((a, b) => a - b);
    for (const entry of entries) {
      if (entry.offset > fileSize)
        throw new DamagedFile(`${what(entry)} starts at ${entry.offset}, beyond the end of the file (${fileSize} bytes)`);
      const next = offsets.find((o) => o > entry.offset);
      entry.end = next === undefined ? fileSize : next;
    }
    return entries;
  }

  function withHeader(bytes, expectResources) {
    let reader;
    let header;
    try {
      reader = new T.ByteReader(bytes);
      header = readHeader(reader);
      reader.seek(HEADER_SIZE);
      reader.need(header.count * (expectResources ? 10 : 8));
    } catch (e) {
      if (e instanceof T.ByteError) throw new DamagedFile(`the file's header or entry list is cut short (${e.message})`);
      throw e;
    }
    if (((header.attributes & RESOURCE_BIT) !== 0) !== expectResources)
      throw new DamagedFile(expectResources ? "this is a record database, not an application"
                                            : "this is an application, not a record database");
    return { reader, header };
  }

  // { header, resources: [{ type, id, bytes }] }
  T.readResourceDatabase = function (bytes) {
    const { reader, header } = withHeader(bytes, true);
    const entries = [];
    for (let i = 0; i < header.count; ++i)
      entries.push({ type: reader.code(), id: reader.u16(), offset: reader.u32() });
    spans(entries, bytes.length, (e) => `resource ${T.codeText(e.type)} ${e.id}`);
    return { header, resources: entries.map((e) => ({ type: e.type, id: e.id, bytes: bytes.subarray(e.offset, e.end) })) };
  };

  // { header, records: [Uint8Array] }: each record's bytes up to the next record.
  T.readRecordDatabase = function (bytes) {
    const { reader, header } = withHeader(bytes, false);
    const entries = [];
    for (let i = 0; i < header.count; ++i) {
      entries.push({ index: i, offset: reader.u32() });
      reader.skip(4);
    }
    spans(entries, bytes.length, (e) => `record ${e.index + 1}`);
    return { header, records: entries.map((e) => bytes.subarray(e.offset, e.end)) };
  };

  // A record database as the conversion utility writes it: records right after the list.
  T.writeRecordDatabase = function ({ name, type, creator, now }, records) {
    const out = new T.ByteWriter();
    out.fixed(name, 31).zeros(1);
    out.u16(0x0008).u16(0); // backup bit: HotSync keeps a copy on the desktop
    out.u32(now).u32(now).u32(0).u32(0).u32(0).u32(0);
    out.fixed(type, 4).fixed(creator, 4).u32(records.length + 1).u32(0).u16(records.length);
    let offset = HEADER_SIZE + 8 * records.length;
    records.forEach((record, i) => {
      out.u32(offset).u8(0).u8(0).u16(i + 1); // attributes 0, a unique ID per record
      offset += record.length;
    });
    for (const record of records) out.push(record);
    return out.toBytes();
  };

  T.DamagedFile = DamagedFile;
})(globalThis.Tesr = globalThis.Tesr || {});
