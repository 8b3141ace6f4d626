"use strict";
// The application as the .prc describes it: name, icon, About alert, and per form its form
// resource, its database description ("FmDt") and the resources of its objects.
(function (T) {
  class ResourceError extends Error {
    constructor(type, id, reason) {
      super(`The resource ${T.codeText(type)} ${id} is damaged: ${reason}.`);
    }
  }

  function readDatabaseDescription(bytes) {
    const r = new T.ByteReader(bytes);
    const d = { type: r.code(), creator: r.code(), name: r.cString(32), primary: r.u8() !== 0 };
    d.sortKey = r.skip(1).code();
    const count = r.u16();
    d.fields = [];
    for (let i = 0; i < count; ++i) {
      const row = new T.ByteReader(bytes, 48 + 108 * i, 48 + 108 * (i + 1));
      d.fields.push({ name: row.code(), objectId: row.u16(), kind: row.u16(), equation: row.cString(100) });
    }
    return d;
  }

  // A field name of a table's link as records name their fields: a trailing blank stands for
  // the zero byte that fills a three-letter name.
  const fourChars = (r) => T.codeText(r.code()).replace(/ $/, "").padEnd(4, "\0");

  const objectReaders = {
    Actn: (r) => ({ operation: r.u16(), argument: r.u16() }),
    pRnT: (r) => {
      const items = [];
      for (let n = r.u16(); n > 0; --n)
        items.push({ field: r.code(), line: r.u8(), position: r.u8(), label: r.cString() });
      return items;
    },
    PopD: (r) => ({ type: r.code(), creator: r.code(), field: r.code(), linkOthers: r.u8() !== 0 }),
    Tabl: (r) => {
      const t = { type: r.code(), creator: r.code(), columns: [] };
      const names = [0, 1, 2, 3, 4].map(() => r.code());
      const widths = [0, 1, 2, 3, 4].map(() => r.u16());
      names.forEach((name, i) => { if (widths[i] > 0) t.columns.push({ name, width: widths[i], index: i }); });
      t.editForm = r.u16();
      t.related = r.u16() !== 0;
      t.sourceField = fourChars(r);
      t.secondaryField = fourChars(r);
      return t;
    },
    DInk: () => true,
    Tbmp: (r) => readPalmBitmap(r),
  };

  // A Palm bitmap: a 1-bit image, or a family whose 8-bit image with its colour table
  // follows the 1-bit one. Gives the deepest image: { width, height, depth, rows, rowBytes, colours }.
  function readPalmBitmap(r) {
    const base = r.pos - r.start;
    const width = r.u16(), height = r.u16(), rowBytes = r.u16(), flags = r.u16();
    const pixelSize = r.u8() || 1, version = r.u8(), nextDepth = r.u16();
    r.seek(base + 16);
    let colours = null;
    if (flags & 0x4000) {
      colours = [];
      for (let n = r.u16(); n > 0; --n) { r.skip(1); colours.push([r.u8(), r.u8(), r.u8()]); }
    }
    const image = { width, height, depth: pixelSize, rowBytes, colours, rows: r.take(rowBytes * height) };
    if (version >= 1 && nextDepth > 0) {
      r.seek(base + 4 * nextDepth);
      return readPalmBitmap(r);
    }
    return image;
  }

  function guarded(type, id, read) {
    try {
      return read();
    } catch (e) {
      if (e instanceof T.ByteError) throw new ResourceError(type, id, e.message);
      throw e;
    }
  }

  T.readApplication = function (bytes) {
    const { header, resources } = T.readResourceDatabase(bytes);
    const find = (type, id) => resources.find((res) => res.type === type && res.id === id);
    const app = { creator: header.creator, forms: new Map(), objects: new Map() };
    const name = find("tAIN", 1000);
    app.name = name ? guarded("tAIN", 1000, () => new T.ByteReader(name.bytes).cString()) : header.name;
    const alert = find("Talt", 998);
    if (alert)
      app.about = guarded("Talt", 998, () => {
        const r = new T.ByteReader(alert.bytes).seek(8);
        return { title: r.cString(), message: r.cString() };
      });
    for (const res of resources) {
      const read = objectReaders[res.type];
      if (read)
        app.objects.set(`${res.type}:${res.id}`, guarded(res.type, res.id, () => read(new T.ByteReader(res.bytes))));
    }
    for (const res of resources.filter((x) => x.type === "tFRM").sort((a, b) => a.id - b.id)) {
      const form = guarded("tFRM", res.id, () => T.readFormResource(res.bytes));
      form.formId = res.id;
      const data = find("FmDt", res.id);
      form.database = data ? guarded("FmDt", res.id, () => readDatabaseDescription(data.bytes)) : null;
      app.forms.set(res.id, form);
    }
    if (app.forms.size === 0) throw new ResourceError("tFRM", 1000, "the application has no form");
    app.object = (type, id) => app.objects.get(`${type}:${id}`);
    return app;
  };

  T.ResourceError = ResourceError;
})(globalThis.Tesr = globalThis.Tesr || {});
