"use strict";
// Popup lists: a popup trigger whose choices are the items of its list, or, when linked to
// a database ("PopD"), the values of a field over that database's records. With "link other
// fields", choosing a value also fills the form's fields of the same names from the chosen
// record.
(function (T) {
  const option = (text) => { const o = T.el("option", "", text); o.value = text; return o; };

  T.makePopup = function (object, row, { items, link, context }) {
    const select = T.place(T.el("select", "palm-popup"), object);
    select.dataset.field = T.codeText(row.name);
    select.setAttribute("aria-label", T.codeText(row.name));
    const fixedItems = items || [];
    const linked = () => (link ? context.collectionFor(link.type, link.creator) : null);
    let filledAt = null; // the linked database's version the choices were read at

    function linkedRecords() {
      const collection = linked();
      if (!collection) return [];
      return collection.records.map((r) => {
        const fields = T.storedFields(r.bytes);
        return { fields, text: T.fieldText(fields, link.field) };
      });
    }

    // Every choice, `keep` chosen (added when it is not among them).
    function fill(keep) {
      const choices = link ? linkedRecords().map((r) => r.text).filter((t) => t !== "") : fixedItems;
      const values = [...new Set(choices)];
      if (keep && !values.includes(keep)) values.unshift(keep);
      select.replaceChildren(...values.map(option));
      if (link || values.length === 0) select.prepend(option(""));
      select.value = keep ?? (link ? "" : values[0] ?? "");
      filledAt = linked()?.version ?? null;
    }

    // A linked database may hold thousands of records: until the list is opened, it holds
    // only the value shown, and it is read again only when the database has changed.
    function show(value) {
      if (!link) return fill(value);
      filledAt = null;
      select.replaceChildren(option(""));
      if (value) select.append(option(value));
      select.value = value ?? "";
    }
    const open = () => { if (link && filledAt !== linked()?.version) fill(select.value); };
    for (const event of ["pointerdown", "focus", "keydown"]) select.addEventListener(event, open);

    select.addEventListener("change", () => {
      if (link && link.linkOthers && select.value !== "") {
        const chosen = linkedRecords().find((r) => r.text === select.value);
        if (chosen) context.fillFrom(chosen.fields, row.name);
      }
    });

    show(null);
    return {
      name: row.name, kind: row.kind, type: T.FieldType.AlphaNum, element: select,
      get: () => select.value,
      set: (value) => show(value ?? ""),
      clear: () => show(null),
    };
  };
})(globalThis.Tesr = globalThis.Tesr || {});
