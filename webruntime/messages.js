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

  // Notices stack at the foot of the window, one of each kind: a newer one takes the place of
  // the last, so that a message never covers the Undo bar. Without `seconds` it stays until
  // it is taken away.
  T.notify = function (kind, role, parts, seconds) {
    let area = document.querySelector(".notices");
    if (!area) {
      area = T.el("div", "notices");
      document.body.append(area);
    }
    area.querySelector(`.${kind}`)?.remove();
    const notice = T.el("div", `notice ${kind}`);
    notice.setAttribute("role", role);
    notice.append(...parts);
    area.append(notice);
    if (seconds) setTimeout(() => notice.remove(), seconds * 1000);
    return notice;
  };

  T.tell = function (message) {
    const notice = T.notify("message", "alert", [T.el("span", "", message)], 8);
    notice.addEventListener("click", () => notice.remove());
  };

  // A bar with an Undo button for some seconds after something was taken away.
  T.offerUndo = function (message, undo) {
    const button = T.el("button", "notice-action", "Undo");
    button.type = "button";
    const bar = T.notify("undo-bar", "status", [T.el("span", "", message), button], 10);
    button.addEventListener("click", () => { bar.remove(); undo(); });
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
