"use strict";
// What an input takes: texts only the characters a record can hold, and no more of them than
// the field keeps, whichever way they come (typed, pasted, dropped, dictated); dates and
// alarms only within the range a record keeps. What is refused is told, never silently
// changed on saving.
(function (T) {
  const grouped = (n) => n.toLocaleString("en-US");

  // `label`: how messages name the field.
  T.guardText = function (input, limit, label) {
    input.maxLength = limit;
    let overflowing = false;
    // The browser cuts a paste to the input's maximum by itself; the user is told.
    input.addEventListener("beforeinput", (e) => {
      const incoming = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
      const replaced = (input.selectionEnd ?? 0) - (input.selectionStart ?? 0);
      overflowing = incoming.length > limit - input.value.length + replaced;
    });
    input.addEventListener("input", () => {
      const before = input.value;
      const { text, refused, cut } = T.fitInput(before, limit);
      if (text !== before) {
        const caret = Math.max(0, (input.selectionEnd ?? before.length) - (before.length - text.length));
        input.value = text;
        input.setSelectionRange(caret, caret);
      }
      if (refused) T.tell(`"${refused}" is not in the handheld's character set, so it was left out.`);
      else if (cut || overflowing) T.tell(`${label} holds at most ${grouped(limit)} characters; the rest was left out.`);
      overflowing = false;
    });
  };

  // `range`: { read(text) -> value or null, inRange(value), text(value), bounds: { min, max },
  // what: "dates" or "alarms" }. A value outside is refused when the field is left, or at once
  // when something other than typing (a picker, a script) sets it; the field goes back to
  // what it held. Gives problem(): the sentence refusing a value the user has not yet left,
  // and usable(): the input's text, or while it is refused, the one it goes back to.
  T.guardRange = function (input, range) {
    input.min = range.bounds.min;
    input.max = range.bounds.max;
    let accepted = input.value;
    const refusal = () => {
      const value = range.read(input.value);
      if (input.value === accepted || value === null || range.inRange(value)) return null;
      return `${range.text(value)} lies outside the ${range.what} a record keeps ` +
             `(${range.text(range.read(range.bounds.min))} to ${range.text(range.read(range.bounds.max))}).`;
    };
    const check = () => {
      const problem = refusal();
      if (!problem) { accepted = input.value; return; }
      T.tell(problem);
      input.value = accepted;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    };
    input.addEventListener("change", () => { if (document.activeElement !== input) check(); });
    input.addEventListener("blur", check);
    return {
      accept() { accepted = input.value; },
      problem: refusal,
      usable: () => (refusal() ? accepted : input.value),
    };
  };
})(globalThis.Tesr = globalThis.Tesr || {});
