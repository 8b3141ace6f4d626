"use strict";
// Palm fields of every type as browser inputs: text and numbers typed (numbers with the
// phone's number keyboard), dates, times and alarms through the browser's own pickers,
// calculated fields shown read-only. Every control offers get, set and clear.
(function (T) {
  const D = T.PalmDates;
  const EDITABLE = 0x2000, SINGLE_LINE = 0x1000, NOW_ALWAYS = 0x0400, RIGHT = 0x0020;
  const CALCULATED = new Set([14, 15, 16, 17, 18, 0x8003]);

  // Per kind: the input's type, and how a value goes in and out of it.
  const textual = { input: "text", read: (v) => v, write: (v) => v ?? "", empty: (v) => v === "" };
  const inputs = {
    date: { input: "date", read: D.fromInputDate, write: (v) => (v === null ? "" : D.toInputDate(v)), now: D.today },
    time: { input: "time", read: D.fromInputTime, write: (v) => (v === null ? "" : D.toInputTime(v)), now: D.nowMinutes },
    alarm: { input: "datetime-local", read: D.fromInputAlarm, write: (v) => (v === null ? "" : D.toInputAlarm(v)), now: D.nowSeconds },
  };
  const byType = { [T.FieldType.Date]: inputs.date, [T.FieldType.Time]: inputs.time, [T.FieldType.Alarm]: inputs.alarm };
  const STARTS_NOW = new Set([0x4000, 0x8000, 0x8002]);

  T.makeField = function (object, row) {
    const type = T.fieldTypeOfKind(row.kind);
    const calculated = CALCULATED.has(row.kind);
    const io = byType[type] || textual;
    const multiLine = type === T.FieldType.AlphaNum && !calculated && !(object.attributes & SINGLE_LINE) && object.height > 12;
    const input = T.el(multiLine ? "textarea" : "input", "palm-field");
    if (!multiLine) input.type = calculated ? "text" : io.input;
    if (row.kind === 12) input.inputMode = "decimal";
    input.readOnly = calculated || !(object.attributes & EDITABLE);
    if (object.attributes & RIGHT) input.classList.add("right");
    if (calculated) input.classList.add("calculated");
    input.name = T.codeText(row.name);
    input.setAttribute("aria-label", T.codeText(row.name));
    input.dataset.field = T.codeText(row.name);
    T.place(input, object);

    let calculatedValue = null;
    const control = {
      name: row.name, kind: row.kind, type, element: input, calculated, equation: row.equation,
      get() {
        if (calculated) return calculatedValue;
        const v = io.read(input.value);
        return v === null || (io.empty && io.empty(v)) ? (type === T.FieldType.AlphaNum ? "" : null) : v;
      },
      set(value) { if (!calculated) input.value = io.write(value); },
      // Calculated fields show their result, or a mark saying why there is none.
      showResult(value, text, problem) {
        calculatedValue = value;
        input.value = problem ? "#?" : text;
        input.title = problem ? `This equation cannot be worked out: ${problem}` : "";
        input.classList.toggle("equation-error", Boolean(problem));
      },
      // A new record: "now" fields start at the current date or time.
      clear(newRecord) {
        if (calculated) return;
        input.value = newRecord && STARTS_NOW.has(row.kind) ? io.write(io.now()) : "";
      },
      // "Now ALWAYs": the field takes the current date or time whenever the record is saved.
      beforeSave() {
        if (!calculated && io.now && (object.attributes & NOW_ALWAYS)) input.value = io.write(io.now());
      },
    };
    return control;
  };
})(globalThis.Tesr = globalThis.Tesr || {});
