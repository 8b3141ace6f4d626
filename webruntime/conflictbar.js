"use strict";
// The bar of a record whose fields were changed on two devices: for each such field its name
// and both values, the one the form shows marked. A tap on a value keeps it; once every
// field has its value, the record is stored with them.
(function (T) {
  const LONGEST = 40; // characters of a value on its button; the whole value is its title

  // A field of a record's document as a person reads it.
  function valueText(field) {
    if (!field) return "(empty)";
    let text;
    try {
      const [entry] = T.documentRecord({ database: "x", fields: [field] }).fields;
      text = T.displayValue(entry.type, T.decodeValue(entry.type, entry.data));
    } catch (e) {
      text = `(${e.message})`;
    }
    return text === "" ? "(empty)" : text;
  }

  // `conflicts`: [{ field, mine, theirs }] of the record shown (mine is what the form shows);
  // `choose(picks)`: picks maps each field ID to the field document to keep, or null.
  T.showConflicts = function (conflicts, choose) {
    document.querySelector(".conflict-bar")?.remove();
    if (!conflicts.length) return;
    const fields = new Set(conflicts.map((c) => c.field));
    const picks = new Map();
    const rows = conflicts.map((c) => {
      const row = T.el("div", "conflict-row");
      row.append(T.el("span", "conflict-field", `${c.field} was changed on two devices. Keep:`));
      for (const [field, shown] of [[c.mine, true], [c.theirs, false]]) {
        const text = valueText(field);
        const b = T.el("button", "notice-action conflict-choice", text.length > LONGEST ? `${text.slice(0, LONGEST)}\u2026` : text);
        b.type = "button";
        b.title = shown ? `${text.slice(0, 500)} (shown now)` : text.slice(0, 500);
        b.classList.toggle("shown", shown);
        b.setAttribute("aria-pressed", "false");
        b.addEventListener("click", () => {
          picks.set(c.field, field);
          for (const other of row.querySelectorAll(".conflict-choice")) other.setAttribute("aria-pressed", String(other === b));
          if ([...fields].every((f) => picks.has(f))) choose(picks);
        });
        row.append(b);
      }
      return row;
    });
    T.notify("conflict-bar", "status", rows);
  };
})(globalThis.Tesr = globalThis.Tesr || {});
