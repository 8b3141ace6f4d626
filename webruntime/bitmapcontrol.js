"use strict";
// Pictures ("Tbmp"): the deepest image of the Palm bitmap drawn into a canvas at one
// canvas pixel per Palm pixel.
(function (T) {
  T.makeBitmap = function (object, image) {
    const canvas = T.place(T.el("canvas", "palm-bitmap"), { ...object, width: image.width, height: image.height });
    canvas.width = Math.max(1, image.width);
    canvas.height = Math.max(1, image.height);
    canvas.setAttribute("role", "img");
    const g = canvas.getContext("2d");
    const data = g.createImageData(canvas.width, canvas.height);
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        let rgb;
        if (image.depth === 8) {
          const index = image.rows[y * image.rowBytes + x];
          rgb = (image.colours && image.colours[index]) || [index, index, index];
        } else {
          const set = image.rows[y * image.rowBytes + (x >> 3)] & (0x80 >> (x & 7));
          rgb = set ? [0, 0, 0] : [255, 255, 255];
        }
        data.data.set([...rgb, 255], (y * canvas.width + x) * 4);
      }
    }
    g.putImageData(data, 0, 0);
    return canvas;
  };
})(globalThis.Tesr = globalThis.Tesr || {});
