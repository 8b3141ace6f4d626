"use strict";
// A table of another database's records ("Tabl"): up to five columns of given widths; all
// records, or only those whose source field equals the secondary field of the record this
// form shows. Tapping a row opens that record in the edit form. A database may hold
// thousands of records, so only the rows in sight are drawn, and the list is worked out
// again only when the database or the related value has changed.
(function (T) {
  const ROW_UNITS = 11; // a row's height in Palm pixels, its bottom line included
  const SPARE_ROWS = 4; // drawn beyond the edges, so that a quick scroll shows no gap

  T.makeTable = function (object, table, context) {
    const box = T.place(T.el("div", "palm-table"), object);
    box.setAttribute("role", "table");
    if (object.attributes & 0x0100) box.classList.add("framed");
    const rows = T.el("div", "palm-table-rows");
    box.append(rows);
    let listedFor = null; // what the list was worked out for
    const drawn = new Map(); // index -> the row drawn for it

    function listRecords() {
      const collection = context.collectionFor(table.type, table.creator);
      const key = table.related ? context.valueText(table.secondaryField) : null;
      const state = collection ? `${collection.version} ${key}` : "";
      if (state === listedFor) return false;
      listedFor = state;
      const all = collection ? collection.records : [];
      control.records = table.related
        ? all.filter((r) => T.fieldText(T.storedFields(r.bytes), table.sourceField) === key) : all;
      control.sums = new Map();
      box.setAttribute("aria-rowcount", String(control.records.length));
      return true;
    }

    function rowElement(record, index) {
      const fields = T.storedFields(record.bytes);
      const line = T.el("div", "palm-table-row");
      line.setAttribute("role", "row");
      line.setAttribute("aria-rowindex", String(index + 1));
      line.dataset.index = String(index);
      line.style.setProperty("--row", index);
      for (const column of table.columns) {
        const cell = T.el("span", "palm-table-cell", T.fieldText(fields, column.name));
        cell.setAttribute("role", "cell");
        cell.style.setProperty("--w", column.width);
        line.append(cell);
      }
      if (table.editForm) line.tabIndex = 0;
      return line;
    }

    // Draws the rows in sight, keeping those drawn already; `again`: the list has changed,
    // so every row is drawn anew.
    function draw(again) {
      if (again) {
        drawn.clear();
        rows.replaceChildren();
      }
      const unit = box.offsetHeight / object.height || 1;
      const rowHeight = ROW_UNITS * unit;
      const first = Math.max(0, Math.floor(box.scrollTop / rowHeight) - SPARE_ROWS);
      const last = Math.min(control.records.length, Math.ceil((box.scrollTop + box.clientHeight) / rowHeight) + SPARE_ROWS);
      for (const [index, line] of drawn) {
        if (index >= first && index < last) continue;
        line.remove();
        drawn.delete(index);
      }
      // The rows kept are one run; the new ones go before or after it, in order.
      const lowest = drawn.size ? Math.min(...drawn.keys()) : last;
      const before = [];
      const after = [];
      for (let index = first; index < last; ++index) {
        if (drawn.has(index)) continue;
        drawn.set(index, rowElement(control.records[index], index));
        (index < lowest ? before : after).push(drawn.get(index));
      }
      rows.prepend(...before);
      rows.append(...after);
      rows.style.setProperty("--rows", control.records.length);
    }

    let pending = false;
    box.addEventListener("scroll", () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => { pending = false; draw(false); });
    });
    const openRow = (target) => {
      const line = target.closest(".palm-table-row");
      if (line && table.editForm) context.openRecord(table.editForm, control.records[Number(line.dataset.index)]);
    };
    rows.addEventListener("click", (e) => openRow(e.target));
    rows.addEventListener("keydown", (e) => { if (e.key === "Enter") openRow(e.target); });
    // The table is measured once it is on the screen; the window may change its size.
    new ResizeObserver(() => draw(false)).observe(box);

    const control = {
      table,
      records: [],
      sums: new Map(),
      // The values of column `index` as numbers, for sums and averages; texts count as 0.
      columnNumbers(index) {
        listRecords();
        const column = table.columns.find((c) => c.index === index);
        if (!column) return [];
        if (!control.sums.has(index))
          control.sums.set(index, control.records.map((r) => Number(T.fieldText(T.storedFields(r.bytes), column.name)) || 0));
        return control.sums.get(index);
      },
      refresh() { if (listRecords()) draw(true); },
    };
    control.element = box;
    return control;
  };
})(globalThis.Tesr = globalThis.Tesr || {});
