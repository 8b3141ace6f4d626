"use strict";
// The browser's history follows the forms: going to another form adds an entry, so that Back
// (the phone's Back gesture too) returns to the form before, at the record it showed, instead
// of leaving the application.
(function (T) {
  const KEY = "tesselvane";

  class FormHistory {
    // `onReturn(position)`: Back or Forward reached an entry of ours: { form, record }.
    constructor(onReturn) {
      window.addEventListener("popstate", (e) => {
        const position = e.state && e.state[KEY];
        if (position) onReturn(position);
      });
    }
    // The current entry shows `position`; before going to another form, so that Back returns
    // to the record it showed.
    mark(position) { history.replaceState({ [KEY]: position }, ""); }
    enter(position) { history.pushState({ [KEY]: position }, ""); }
  }

  T.FormHistory = FormHistory;
})(globalThis.Tesr = globalThis.Tesr || {});
