"use strict";
// What the application tells its user: the About alert, short notices, and the page shown
// instead of the application when it cannot start.
(function (T) {
  // A modal box of a title, a message and one OK button.
  T.alertBox = function (title, message) {
    const dialog = T.el("dialog", "palm-alert");
    dialog.setAttribute("aria-label", title);
    const ok = T.el("button", "palm-button", "OK");
    ok.type = "button";
    ok.addEventListener("click", () => dialog.close());
    dialog.append(T.el("h2", "palm-alert-title", title), T.el("p", "palm-alert-message", message), ok);
    dialog.addEventListener("close", () => dialog.remove());
    document.body.append(dialog);
    dialog.showModal();
    ok.focus();
  };

  T.tell = function (message) {
    const notice = T.el("div", "notice", message);
    notice.setAttribute("role", "alert");
    notice.addEventListener("click", () => notice.remove());
    document.body.append(notice);
    setTimeout(() => notice.remove(), 8000);
  };

  const damage = () => [T.DamagedFile, T.ResourceError, T.DamagedRecord, T.ByteError].filter(Boolean);

  T.showError = function (error) {
    const known = damage().some((kind) => error instanceof kind);
    const page = T.el("section", "error-page");
    page.setAttribute("role", "alert");
    page.append(
      T.el("h1", "", "This application cannot start"),
      T.el("p", "error-reason", known ? error.message : `Something went wrong: ${error && error.message ? error.message : error}`),
      T.el("p", "", known ? "Its file is damaged. Generate the web application again from its project."
                          : "Reload the page to try again."));
    document.body.replaceChildren(page);
    document.documentElement.dataset.state = "error";
  };
})(globalThis.Tesr = globalThis.Tesr || {});
