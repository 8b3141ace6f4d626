"use strict";
// Popup lists: a popup trigger whose choices are the items of its list, or, when linked to
// a database ("PopD"), the values of a field over that database's records. With "link other
// fields", choosing a value also fills the form's fields of the same names from the chosen
// record.
(function (T) {
  T.makePopup = function (object, row, { items, link, context }) {
    const select = T.place(T.el("select", "palm-popup"), object);
    select.dataset.field = T.codeText(row.name);
    select.setAttribute("aria-label", T.codeText(row.name));
    const fixedItems = items || [];

    function linkedRecords() {
      const collection = context.collectionFor(link.type, link.creator);
      if (!collection) return [];
      return collection.records.map((r) => {
        const fields = T.storedFields(r.bytes);
        return { fields, text: T.fieldText(fields, link.field) };
      });
    }

    // The choices are read afresh each time the form shows, since the linked database changes.
    function fill(keep) {
      const choices = link ? linkedRecords().map((r) => r.text).filter((t) => t !== "") : fixedItems;
      const values = [...new Set(choices)];
      if (keep && !values.includes(keep)) values.unshift(keep);
      select.replaceChildren(...values.map((v) => { const o = T.el("option", "", v); o.value = v; return o; }));
      if (link || values.length === 0) select.prepend(Object.assign(T.el("option", "", ""), { value: "" }));
      select.value = keep ?? (link ? "" : values[0] ?? "");
    }

    select.addEventListener("change", () => {
      if (link && link.linkOthers && select.value !== "") {
        const chosen = linkedRecords().find((r) => r.text === select.value);
        if (chosen) context.fillFrom(chosen.fields, row.name);
      }
    });

    fill(null);
    return {
      name: row.name, kind: row.kind, type: T.FieldType.AlphaNum, element: select,
      get: () => select.value,
      set: (value) => fill(value ?? ""),
      clear: () => fill(null),
      refresh: () => fill(select.value),
    };
  };
})(globalThis.Tesr = globalThis.Tesr || {});
