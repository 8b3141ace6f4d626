"use strict";
// Palm fields of every type as browser inputs: text and numbers typed (numbers with the
// phone's number keyboard), dates, times and alarms through the browser's own pickers,
// calculated fields shown read-only. Every control offers get, set and clear.
(function (T) {
  const D = T.PalmDates;
  const EDITABLE = 0x2000, SINGLE_LINE = 0x1000, NOW_ALWAYS = 0x0400, RIGHT = 0x0020;
  const CALCULATED = new Set([14, 15, 16, 17, 18, 0x8003]);

  // Per kind: the input's type, how a value goes in and out of it, and the range it takes.
  const textual = { input: "text", read: (v) => v, write: (v) => v ?? "", empty: (v) => v === "" };
  const inputs = {
    date: { input: "date", read: D.fromInputDate, write: (v) => (v === null ? "" : D.toInputDate(v)), now: D.today,
            range: { read: D.fromInputDate, inRange: D.dateInRange, text: D.dateText, bounds: D.inputBounds.date, what: "dates" } },
    time: { input: "time", read: D.fromInputTime, write: (v) => (v === null ? "" : D.toInputTime(v)), now: D.nowMinutes },
    alarm: { input: "datetime-local", read: D.fromInputAlarm, write: (v) => (v === null ? "" : D.toInputAlarm(v)), now: D.nowSeconds,
             range: { read: D.fromInputAlarm, inRange: D.alarmInRange, text: D.alarmText, bounds: D.inputBounds.alarm, what: "alarms" } },
  };
  const byType = { [T.FieldType.Date]: inputs.date, [T.FieldType.Time]: inputs.time, [T.FieldType.Alarm]: inputs.alarm };
  const STARTS_NOW = new Set([0x4000, 0x8000, 0x8002]);

  // `textLimit`: the most characters a text of this field may have.
  T.makeField = function (object, row, textLimit) {
    const type = T.fieldTypeOfKind(row.kind);
    const calculated = CALCULATED.has(row.kind);
    const io = byType[type] || textual;
    const multiLine = type === T.FieldType.AlphaNum && !calculated && !(object.attributes & SINGLE_LINE) && object.height > 12;
    const input = T.el(multiLine ? "textarea" : "input", "palm-field");
    if (!multiLine) input.type = calculated ? "text" : io.input;
    if (row.kind === 12) input.inputMode = "decimal";
    input.readOnly = calculated || !(object.attributes & EDITABLE);
    if (object.attributes & RIGHT) input.classList.add("right");
    const label = T.codeText(row.name);
    input.name = label;
    input.setAttribute("aria-label", label);
    input.dataset.field = label;
    T.place(input, object);
    if (calculated) return calculatedField(row, type, input);

    if (io === textual) T.guardText(input, textLimit, label);
    const range = io.range ? T.guardRange(input, io.range) : { accept() {}, problem: () => null, usable: () => input.value };
    return {
      name: row.name, kind: row.kind, type, element: input, calculated: false,
      get() {
        const v = io.read(range.usable());
        return v === null || (io.empty && io.empty(v)) ? (type === T.FieldType.AlphaNum ? "" : null) : v;
      },
      set(value) {
        input.value = io.write(value);
        range.accept();
      },
      // A new record: "now" fields start at the current date or time.
      clear(newRecord) {
        input.value = newRecord && STARTS_NOW.has(row.kind) ? io.write(io.now()) : "";
        range.accept();
      },
      // "Now ALWAYs": the field takes the current date or time whenever the record is saved.
      beforeSave() {
        if (io.now && (object.attributes & NOW_ALWAYS)) input.value = io.write(io.now());
      },
      problem: range.problem,
    };
  };

  // Calculated fields show their result, or a mark saying why there is none; a tap on the
  // mark tells the reason, for screens that cannot hover.
  function calculatedField(row, type, input) {
    input.classList.add("calculated");
    let value = null;
    let reason = "";
    input.addEventListener("click", () => { if (reason) T.tell(`${T.codeText(row.name)}: ${reason}`); });
    return {
      name: row.name, kind: row.kind, type, element: input, calculated: true, equation: row.equation,
      get: () => value,
      set() {},
      clear() {},
      showResult(result, text, problem) {
        value = result;
        reason = problem ? `This equation cannot be worked out: ${problem}` : "";
        input.value = problem ? "#?" : text;
        input.title = reason;
        input.classList.toggle("equation-error", Boolean(problem));
        input.setAttribute("aria-invalid", problem ? "true" : "false");
      },
    };
  }
})(globalThis.Tesr = globalThis.Tesr || {});
