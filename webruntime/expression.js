"use strict";
// The equations of calculated fields: numbers, field IDs, + - * / and parentheses.
//   equation := term { ("+" | "-") term }
//   term     := factor { ("*" | "/") factor }
//   factor   := ("+" | "-") factor | number | field | "(" equation ")"
// A field is a word of letters, digits and "_" that is not a number (QNTY, PRC2), or any
// four characters in brackets ([A B]). Values are numbers, dates (day numbers) or times
// (minutes): a date plus or minus a number of days is a date, a date minus a date the days
// between; a time plus or minus minutes is a time, a time minus a time the minutes between.
// Parsed and evaluated here, never handed to the browser's own evaluation.
(function (T) {
  class EquationError extends Error {}
  const fail = (message) => { throw new EquationError(message); };

  function tokenize(text) {
    const tokens = [];
    let i = 0;
    while (i < text.length) {
      const c = text[i];
      if (/\s/.test(c)) { ++i; continue; }
      if ("+-*/()".includes(c)) { tokens.push({ op: c, at: i }); ++i; continue; }
      if (c === "[") {
        const close = text.indexOf("]", i);
        if (close < 0) fail(`"[" at ${i + 1} is not closed`);
        tokens.push({ field: text.slice(i + 1, close), at: i });
        i = close + 1;
        continue;
      }
      const word = /^[A-Za-z0-9_.]+/.exec(text.slice(i));
      if (!word) fail(`"${c}" at ${i + 1} is not part of an equation`);
      const w = word[0];
      if (/^(\d+\.?\d*|\.\d+)$/.test(w)) tokens.push({ number: parseFloat(w), at: i });
      else if (/^[A-Za-z0-9_]+$/.test(w)) tokens.push({ field: w, at: i });
      else fail(`"${w}" at ${i + 1} is neither a number nor a field`);
      i += w.length;
    }
    return tokens;
  }

  // The equation as a tree: { number } | { field } | { op, left, right } | { op: "neg", operand }.
  T.parseEquation = function (text) {
    const tokens = tokenize(text);
    let pos = 0;
    const peek = () => tokens[pos];
    const isOp = (ops) => peek() && peek().op && ops.includes(peek().op);
    function binary(next, ops) {
      let left = next();
      while (isOp(ops)) {
        const op = tokens[pos++].op;
        left = { op, left, right: next() };
      }
      return left;
    }
    const equation = () => binary(term, "+-");
    const term = () => binary(factor, "*/");
    function factor() {
      const t = tokens[pos++];
      if (!t) fail("the equation ends too early");
      if (t.op === "-") return { op: "neg", operand: factor() };
      if (t.op === "+") return factor();
      if (t.op === "(") {
        const inner = equation();
        if (!isOp(")")) fail(`")" missing for "(" at ${t.at + 1}`);
        ++pos;
        return inner;
      }
      if (t.number !== undefined) return { number: t.number };
      if (t.field !== undefined) return { field: t.field };
      fail(`"${t.op}" at ${t.at + 1} is out of place`);
    }
    if (tokens.length === 0) fail("the equation is empty");
    const tree = equation();
    if (pos < tokens.length) fail(`"${text.slice(tokens[pos].at)}" is left over`);
    return tree;
  };

  const num = (value) => ({ type: "number", value });
  const rules = {
    "+": { "number,number": (a, b) => num(a + b), "date,number": (a, b) => ({ type: "date", value: a + b }),
           "number,date": (a, b) => ({ type: "date", value: a + b }), "time,number": (a, b) => ({ type: "time", value: a + b }),
           "number,time": (a, b) => ({ type: "time", value: a + b }) },
    "-": { "number,number": (a, b) => num(a - b), "date,number": (a, b) => ({ type: "date", value: a - b }),
           "date,date": (a, b) => num(a - b), "time,number": (a, b) => ({ type: "time", value: a - b }),
           "time,time": (a, b) => num(a - b) },
    "*": { "number,number": (a, b) => num(a * b) },
    "/": { "number,number": (a, b) => (b === 0 ? fail("division by zero") : num(a / b)) },
  };

  // `lookup(field)` gives { type, value }, null for an empty field, or throws EquationError.
  // The result is { type, value }, or null when a field it needs is empty.
  T.evaluateEquation = function (tree, lookup) {
    if (tree.number !== undefined) return num(tree.number);
    if (tree.field !== undefined) return lookup(tree.field);
    if (tree.op === "neg") {
      const v = T.evaluateEquation(tree.operand, lookup);
      if (v === null) return null;
      return v.type === "number" ? num(-v.value) : fail(`a ${v.type} cannot be negative`);
    }
    const a = T.evaluateEquation(tree.left, lookup);
    const b = T.evaluateEquation(tree.right, lookup);
    if (a === null || b === null) return null;
    const rule = rules[tree.op][`${a.type},${b.type}`];
    return rule ? rule(a.value, b.value) : fail(`a ${a.type} ${tree.op} a ${b.type} has no meaning`);
  };

  // Numbers shown without the noise of binary fractions: at most six decimals.
  T.numberText = (value) => String(Number(value.toFixed(6)));

  T.EquationError = EquationError;
})(globalThis.Tesr = globalThis.Tesr || {});
