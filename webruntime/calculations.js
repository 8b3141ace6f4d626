"use strict";
// Works out the calculated fields of a form from the values it shows: equations over field
// IDs, and the sums and averages of a table's column. A field that cannot be worked out
// shows a mark and the reason, and stores nothing.
(function (T) {
  const D = T.PalmDates;
  const F = T.FieldType;

  // Field IDs have four characters; a shorter one is padded as records pad it. A longer one
  // names no field: cutting it would read another.
  function fieldId(id) {
    if (id.length > 4) throw new T.EquationError(`${id} is no field ID: an ID has at most four characters`);
    return id.padEnd(4, "\0");
  }

  // A control's value in the terms of the expression language.
  function operand(control, value) {
    if (value === null || value === "") return null;
    switch (control.type) {
      case F.Date: return { type: "date", value };
      case F.Time: return { type: "time", value };
      case F.Boolean: return { type: "number", value: value ? 1 : 0 };
      case F.AlphaNum: {
        if (control.calculated && control.result) return control.result;
        if (!/^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/.test(value))
          throw new T.EquationError(`${T.codeText(control.name)} holds "${value}", which is not a number`);
        return { type: "number", value: Number(value) };
      }
      default: throw new T.EquationError(`${T.codeText(control.name)} is not a number, date or time`);
    }
  }

  // A date result must be one a record keeps: another would be stored as a different date.
  function checkedDate(day) {
    if (!D.dateInRange(day))
      throw new T.EquationError(`the date ${D.dateText(day)} lies outside 01/01/1904 to 12/31/2099`);
    return day;
  }
  // A time of day wraps around midnight, both ways.
  const timeOfDay = (minutes) => ((minutes % 1440) + 1440) % 1440;

  // What a field of each calculated kind stores and shows for a result.
  function settle(kind, result) {
    if (result === null) return { value: null, text: "" };
    const wants = { 15: "date", 16: "time", 0x8003: "time" }[kind];
    if (wants && result.type !== wants)
      throw new T.EquationError(`the equation gives a ${result.type}, not a ${wants}`);
    if (kind === 15) return { value: checkedDate(result.value), text: D.dateText(result.value) };
    if (kind === 16) return { value: timeOfDay(result.value), text: D.timeText(result.value) };
    if (kind === 0x8003) {
      const seconds = D.today() * 86400 + timeOfDay(result.value) * 60;
      return { value: seconds, text: D.alarmText(seconds) };
    }
    const text = result.type === "date" ? D.dateText(checkedDate(result.value))
               : result.type === "time" ? D.timeText(result.value) : T.numberText(result.value);
    return { value: text, text };
  }

  function tableColumn(tables, equation) {
    const index = equation.length > 4 ? equation.charCodeAt(4) : 0;
    const table = tables.find((t) => t.table.columns.some((c) => c.index === index));
    if (!table) throw new T.EquationError(`no table of this form has column ${index + 1}`);
    return table.columnNumbers(index);
  }

  // `controls`: the form's data controls by name; `tables`: its table controls.
  T.calculate = function (controls, tables) {
    const working = new Set();
    const done = new Set();
    function work(control) {
      if (done.has(control) || working.has(control)) {
        if (working.has(control)) throw new T.EquationError(`${T.codeText(control.name)} depends on itself`);
        return;
      }
      working.add(control);
      try {
        let result;
        if (control.kind === 17 || control.kind === 18) {
          const numbers = tableColumn(tables, control.equation);
          const sum = numbers.reduce((a, b) => a + b, 0);
          result = control.kind === 17 ? { type: "number", value: sum }
                 : numbers.length ? { type: "number", value: sum / numbers.length } : null;
        } else {
          const tree = T.parseEquation(control.equation);
          result = T.evaluateEquation(tree, (id) => {
            const other = controls.get(fieldId(id));
            if (!other) throw new T.EquationError(`this form has no field ${id}`);
            if (other.calculated) work(other);
            return operand(other, other.get());
          });
        }
        control.result = result;
        const { value, text } = settle(control.kind, result);
        control.showResult(value, text, null);
      } catch (e) {
        if (!(e instanceof T.EquationError)) throw e;
        control.result = null;
        control.showResult(null, "", e.message);
      } finally {
        working.delete(control);
        done.add(control);
      }
    }
    for (const control of controls.values()) if (control.calculated) work(control);
  };
})(globalThis.Tesr = globalThis.Tesr || {});
