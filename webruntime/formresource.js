"use strict";
// The Palm form resource ("tFRM"): a 68-byte header, 6-byte entries (object kind, offset),
// then each object's data. Objects keep their Palm screen coordinates.
(function (T) {
  const KIND = { field: 0, control: 1, list: 2, bitmap: 4, label: 8, title: 9, popup: 10, graffiti: 11, gadget: 12 };
  const CONTROL_STYLE = { button: 0, pushButton: 1, checkBox: 2, popupTrigger: 3 };

  function rect(r) { return { left: r.i16(), top: r.i16(), width: r.i16(), height: r.i16() }; }

  const readers = {
    [KIND.field]: (r) => {
      const o = { id: r.u16(), ...rect(r), attributes: r.u16() };
      o.maxChars = r.seek(28).u16();
      o.font = r.seek(38).u8();
      return o;
    },
    [KIND.control]: (r) => {
      const o = { id: r.u16(), ...rect(r) };
      r.skip(4);
      Object.assign(o, { attributes: r.u16(), style: r.u8(), font: r.u8(), group: r.u8() });
      o.label = r.skip(1).cString();
      return o;
    },
    [KIND.list]: (r) => {
      const o = { id: r.u16(), ...rect(r) };
      const count = r.seek(16).u16();
      r.seek(32 + 4 * count);
      o.items = [];
      for (let i = 0; i < count; ++i) o.items.push(r.cString());
      return o;
    },
    [KIND.bitmap]: (r) => ({ attributes: r.u16(), left: r.i16(), top: r.i16(), bitmapId: r.u16() }),
    [KIND.label]: (r) => {
      const o = { id: r.u16(), left: r.i16(), top: r.i16(), attributes: r.u16(), font: r.u8() };
      o.text = r.skip(5).cString();
      return o;
    },
    [KIND.title]: (r) => ({ text: r.seek(12).cString() }),
    [KIND.popup]: (r) => ({ controlId: r.u16(), listId: r.u16() }),
    [KIND.graffiti]: (r) => ({ left: r.i16(), top: r.i16() }),
    [KIND.gadget]: (r) => ({ id: r.u16(), attributes: r.u16(), ...rect(r) }),
  };

  // { title, objects: [{ kind, ... }] }; objects of kinds this runtime does not know are kept
  // with their kind only. The form's ID is the resource's.
  T.readFormResource = function (bytes) {
    const r = new T.ByteReader(bytes);
    const count = r.seek(62).u16();
    r.seek(68);
    const entries = [];
    for (let i = 0; i < count; ++i) {
      const kind = r.u8();
      r.skip(1);
      entries.push({ kind, offset: r.u32() });
    }
    const objects = entries.map((entry, i) => {
      const next = entries.slice(i + 1).find((e) => e.offset >= entry.offset);
      const end = next ? next.offset : bytes.length;
      const read = readers[entry.kind];
      const object = read ? read(new T.ByteReader(bytes, entry.offset, end)) : {};
      object.kind = entry.kind;
      return object;
    });
    const title = objects.find((o) => o.kind === KIND.title);
    return { title: title ? title.text : "", objects };
  };

  T.PalmObject = KIND;
  T.ControlStyle = CONTROL_STYLE;
})(globalThis.Tesr = globalThis.Tesr || {});
