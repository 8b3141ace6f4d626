"use strict";
// The Palm screen: 160 by 160 units scaled to fit the window, each object placed in units
// so that the browser draws text and lines crisply at any size. The form's title sits in
// the Palm title bar, which opens the menu as a tap on a Palm title does.
(function (T) {
  const SIZE = 160;
  const TOUCH_ROOM = 20; // CSS pixels: 44 less the title bar's 24 at the smallest scale

  T.el = function (tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // Places `element` at Palm coordinates; width and height only when given.
  T.place = function (element, { left, top, width, height }) {
    element.style.setProperty("--x", left);
    element.style.setProperty("--y", top);
    if (width !== undefined) element.style.setProperty("--w", width);
    if (height !== undefined) element.style.setProperty("--h", height);
    element.classList.add("palm-object");
    return element;
  };

  class Screen {
    constructor(root) {
      this.element = T.el("div", "palm-screen");
      this.element.setAttribute("role", "main");
      this.titleBar = T.el("div", "palm-title");
      this.title = T.el("button", "palm-title-tab");
      this.title.type = "button";
      this.menuButton = T.el("button", "palm-menu-button", "\u2630");
      this.menuButton.type = "button";
      this.menuButton.setAttribute("aria-label", "Menu");
      this.titleBar.append(this.title, this.menuButton);
      this.body = T.el("div", "palm-body");
      this.element.append(this.titleBar, this.body);
      root.append(this.element);
      this.fit();
      window.addEventListener("resize", () => this.fit());
    }
    // A unit is a whole number of device pixels when the window allows, so that the edges
    // of fields, pictures and ink fall on pixel boundaries. Some room stays above the screen
    // for the touch area of the title bar.
    fit() {
      const ratio = window.devicePixelRatio || 1;
      const available = Math.min(window.innerWidth, window.innerHeight - 2 * TOUCH_ROOM) * ratio;
      const unit = (available >= SIZE ? Math.floor(available / SIZE) : available / SIZE) / ratio;
      document.documentElement.style.setProperty("--u", `${unit}px`);
    }
    setForm(title, content) {
      this.title.textContent = title;
      this.title.setAttribute("aria-label", `${title}: menu`);
      this.body.replaceChildren(content);
    }
  }

  T.Screen = Screen;
})(globalThis.Tesr = globalThis.Tesr || {});
