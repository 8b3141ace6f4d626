"use strict";
// What the user sees of the sync: its state in a word or a mark in the title bar, and the
// Sync dialog (from the menu, or a tap on that word) that says it in full and signs in and
// out. The password field is emptied as soon as its text is on its way to the server.
(function (T) {
  function labelled(text, input) {
    const label = T.el("label", "sync-field", text);
    label.append(input);
    return label;
  }

  function input(type, autocomplete) {
    const e = T.el("input", "sync-input");
    e.type = type;
    e.autocomplete = autocomplete;
    e.spellcheck = false;
    return e;
  }

  function button(text, action) {
    const b = T.el("button", "palm-button", text);
    b.type = "button";
    b.addEventListener("click", action);
    return b;
  }

  class SyncView {
    // `sync`: the Sync; `screen`: the Screen whose title bar shows the state.
    constructor(sync, screen) {
      this.sync = sync;
      this.mark = T.el("button", "palm-sync-state");
      this.mark.type = "button";
      this.mark.addEventListener("click", () => this.open());
      screen.titleBar.insertBefore(this.mark, screen.menuButton);
      this.dialog = this.build();
      document.body.append(this.dialog);
      sync.listen((state) => this.show(state));
      this.show(sync.state());
    }

    build() {
      const dialog = T.el("dialog", "palm-alert palm-sync");
      dialog.setAttribute("aria-label", "Sync");
      this.words = T.el("p", "sync-words");
      this.words.setAttribute("role", "status");
      this.problem = T.el("p", "sync-problem");
      this.problem.setAttribute("role", "alert");
      this.name = input("text", "username");
      this.password = input("password", "current-password");
      this.password.addEventListener("keydown", (e) => { if (e.key === "Enter") this.signIn(); });
      this.signInButton = button("Sign in", () => this.signIn());
      this.signOutButton = button("Sign out", () => this.signOut());
      const buttons = T.el("div", "sync-buttons");
      buttons.append(this.signInButton, this.signOutButton, button("Close", () => dialog.close()));
      dialog.append(T.el("h2", "palm-alert-title", "Sync"), T.el("p", "sync-server", this.sync.address.database),
                    this.words, labelled("User name", this.name), labelled("Password", this.password), this.problem, buttons);
      return dialog;
    }

    show(state) {
      this.mark.textContent = state.mark;
      this.mark.dataset.state = state.kind;
      this.mark.title = state.words;
      this.mark.setAttribute("aria-label", `Sync: ${state.words}`);
      this.words.textContent = state.words;
    }

    open() {
      this.problem.textContent = "";
      this.name.value = this.name.value || this.sync.user || "";
      this.signOutButton.hidden = !this.sync.user;
      this.dialog.showModal();
      (this.name.value ? this.password : this.name).focus();
    }

    async signIn() {
      const name = this.name.value.trim();
      const password = this.password.value;
      this.password.value = "";
      if (!name) {
        this.problem.textContent = "Type your user name on the server.";
        return;
      }
      this.signInButton.disabled = true;
      this.problem.textContent = "";
      const failure = await this.sync.signIn(name, password);
      this.signInButton.disabled = false;
      if (failure) {
        this.problem.textContent = failure;
        this.password.focus();
      } else {
        this.dialog.close();
      }
    }

    async signOut() {
      await this.sync.signOut();
      this.dialog.close();
    }
  }

  T.SyncView = SyncView;
})(globalThis.Tesr = globalThis.Tesr || {});
