"use strict";
// Printing through the browser: a print definition ("pRnT") lays out a sheet of lines, each
// item a label and a field's value at its position on its line; without one the form prints
// as it is shown.
(function (T) {
  T.printItems = function (items, view) {
    const sheet = T.el("div", "print-sheet");
    sheet.id = "print-sheet";
    const lines = new Map();
    for (const item of items) {
      if (!lines.has(item.line)) lines.set(item.line, []);
      lines.get(item.line).push(item);
    }
    for (const number of [...lines.keys()].sort((a, b) => a - b)) {
      const line = T.el("p", "print-line");
      for (const item of lines.get(number).sort((a, b) => a.position - b.position)) {
        const part = T.el("span", "print-item");
        if (item.label) part.append(T.el("span", "print-label", `${item.label} `));
        part.append(T.el("span", "print-value", view.valueText(item.field)));
        line.append(part);
      }
      sheet.append(line);
    }
    document.getElementById("print-sheet")?.remove();
    document.body.append(sheet);
    document.body.classList.add("printing-sheet");
    window.print();
  };

  T.printForm = function () {
    document.body.classList.remove("printing-sheet");
    window.print();
  };

  window.addEventListener("afterprint", () => document.body.classList.remove("printing-sheet"));
})(globalThis.Tesr = globalThis.Tesr || {});
