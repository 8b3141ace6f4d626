"use strict";
// A table of another database's records ("Tabl"): up to five columns of given widths; all
// records, or only those whose source field equals the secondary field of the record this
// form shows. Tapping a row opens that record in the edit form.
(function (T) {
  T.makeTable = function (object, table, context) {
    const box = T.place(T.el("div", "palm-table"), object);
    box.setAttribute("role", "table");
    if (object.attributes & 0x0100) box.classList.add("framed");
    const rows = T.el("div", "palm-table-rows");
    box.append(rows);

    function visibleRecords() {
      const collection = context.collectionFor(table.type, table.creator);
      if (!collection) return [];
      const decoded = collection.records.map((r) => ({ id: r.id, fields: T.storedFields(r.bytes) }));
      if (!table.related) return decoded;
      const key = context.valueText(table.secondaryField);
      return decoded.filter((r) => T.fieldText(r.fields, table.sourceField) === key);
    }

    const control = {
      table,
      records: [],
      // The values of column `index` as numbers, for sums and averages; texts count as 0.
      columnNumbers(index) {
        const column = table.columns.find((c) => c.index === index);
        if (!column) return [];
        return control.records.map((r) => Number(T.fieldText(r.fields, column.name)) || 0);
      },
      refresh() {
        control.records = visibleRecords();
        rows.replaceChildren(...control.records.map((record) => {
          const line = T.el("div", "palm-table-row");
          line.setAttribute("role", "row");
          for (const column of table.columns) {
            const cell = T.el("span", "palm-table-cell", T.fieldText(record.fields, column.name));
            cell.setAttribute("role", "cell");
            cell.style.setProperty("--w", column.width);
            line.append(cell);
          }
          if (table.editForm) {
            line.tabIndex = 0;
            line.addEventListener("click", () => context.openRecord(table.editForm, record));
            line.addEventListener("keydown", (e) => { if (e.key === "Enter") context.openRecord(table.editForm, record); });
          }
          return line;
        }));
      },
    };
    control.element = box;
    return control;
  };

  // A value as a person reads it, as the conversion utility writes it.
  T.displayValue = function (type, value) {
    if (value === null || value === undefined) return "";
    switch (type) {
      case T.FieldType.Date: return T.PalmDates.dateText(value);
      case T.FieldType.Time: return T.PalmDates.timeText(value);
      case T.FieldType.Alarm: return T.PalmDates.alarmText(value);
      case T.FieldType.Boolean: return value ? "TRUE" : "FALSE";
      case T.FieldType.DigInk: return "(ink)";
      default: return String(value);
    }
  };

  // The value of the field `name` among a record's fields as a person reads it; empty when
  // the record has no such field.
  T.fieldText = function (fields, name) {
    const f = fields.find((x) => x.name === name);
    return f ? T.displayValue(f.type, T.decodeValue(f.type, f.data)) : "";
  };
})(globalThis.Tesr = globalThis.Tesr || {});
