"use strict";
// Digital ink: an area drawn with a finger, pen or mouse, one Palm pixel per canvas pixel,
// kept as the 1-bit Palm bitmap that the conversion utility turns into a BMP file.
(function (T) {
  const inkRowBytes = (width) => { const n = Math.ceil(width / 8); return n + (n % 2); };

  // The ink bitmap of a set of pixels: 16-byte header (version 1, 1 bit per pixel), then
  // rows top first, the leftmost pixel in the top bit.
  T.encodeInk = function (width, height, isSet) {
    const rowBytes = inkRowBytes(width);
    const out = new T.ByteWriter().u16(width).u16(height).u16(rowBytes).u16(0).u8(1).u8(1).zeros(6);
    const rows = new Uint8Array(rowBytes * height);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x)
        if (isSet(x, y)) rows[y * rowBytes + (x >> 3)] |= 0x80 >> (x & 7);
    return out.push(rows).toBytes();
  };

  // The pixels of an ink bitmap: { width, height, isSet(x, y) }; a short one reads as blank.
  T.decodeInk = function (bytes) {
    const r = new T.ByteReader(bytes);
    if (r.remaining < 16) return null;
    const width = r.u16(), height = r.u16();
    const rowBytes = inkRowBytes(width);
    const rows = bytes.subarray(16);
    return {
      width, height,
      isSet: (x, y) => { const i = y * rowBytes + (x >> 3); return i < rows.length && (rows[i] & (0x80 >> (x & 7))) !== 0; },
    };
  };

  T.makeInk = function (object, row, context) {
    const canvas = T.place(T.el("canvas", "palm-ink"), object);
    canvas.width = Math.max(1, object.width);
    canvas.height = Math.max(1, object.height);
    canvas.dataset.field = T.codeText(row.name);
    canvas.setAttribute("aria-label", `${T.codeText(row.name)}: drawing area`);
    const g = canvas.getContext("2d");
    let drawn = false;
    let last = null;

    function dot(x, y) {
      const pen = context.pen();
      g.fillStyle = pen.erase ? "#fff" : "#000";
      const size = pen.erase ? 4 : pen.width;
      g.fillRect(x - Math.floor(size / 2), y - Math.floor(size / 2), size, size);
    }
    function line(a, b) {
      const steps = Math.max(Math.abs(b.x - a.x), Math.abs(b.y - a.y), 1);
      for (let i = 0; i <= steps; ++i)
        dot(Math.round(a.x + ((b.x - a.x) * i) / steps), Math.round(a.y + ((b.y - a.y) * i) / steps));
    }
    function at(event) {
      const box = canvas.getBoundingClientRect();
      return { x: Math.floor(((event.clientX - box.left) / box.width) * canvas.width),
               y: Math.floor(((event.clientY - box.top) / box.height) * canvas.height) };
    }
    canvas.addEventListener("pointerdown", (e) => {
      canvas.setPointerCapture(e.pointerId);
      last = at(e);
      dot(last.x, last.y);
      drawn = true;
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => {
      if (!last) return;
      const p = at(e);
      line(last, p);
      last = p;
    });
    const stop = () => { if (last) { last = null; context.changed(); } };
    canvas.addEventListener("pointerup", stop);
    canvas.addEventListener("pointercancel", stop);

    function blank() {
      g.fillStyle = "#fff";
      g.fillRect(0, 0, canvas.width, canvas.height);
      drawn = false;
    }
    blank();
    return {
      name: row.name, kind: row.kind, type: T.FieldType.DigInk, element: canvas,
      get() {
        if (!drawn) return null;
        const pixels = g.getImageData(0, 0, canvas.width, canvas.height).data;
        let any = false;
        const bytes = T.encodeInk(canvas.width, canvas.height, (x, y) => {
          const dark = pixels[(y * canvas.width + x) * 4] < 128;
          any = any || dark;
          return dark;
        });
        return any ? bytes : null;
      },
      set(value) {
        blank();
        const ink = value && T.decodeInk(value);
        if (!ink) return;
        g.fillStyle = "#000";
        for (let y = 0; y < Math.min(ink.height, canvas.height); ++y)
          for (let x = 0; x < Math.min(ink.width, canvas.width); ++x)
            if (ink.isSet(x, y)) g.fillRect(x, y, 1, 1);
        drawn = true;
      },
      clear: blank,
    };
  };
})(globalThis.Tesr = globalThis.Tesr || {});
