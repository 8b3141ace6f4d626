"use strict";
// One form on the screen: its objects built from the form resource, the data controls by
// field name, and the record operations the actions use: the values it shows, showing a
// stored record, clearing for a new one.
(function (T) {
  const K = T.PalmObject;
  const S = T.ControlStyle;

  // The value a control shows for a record entry; without one, its empty value.
  function valueOf(control, entry) {
    if (entry) return T.decodeValue(entry.type, entry.data);
    return control.type === T.FieldType.Boolean ? false : control.type === T.FieldType.AlphaNum ? "" : null;
  }

  class FormView {
    // `context`: what controls need of the running application (see Runner.contextFor).
    constructor(app, form, context) {
      this.form = form;
      this.context = context;
      this.controls = new Map(); // field name -> control
      this.tables = [];
      this.element = T.el("div", "palm-form");
      this.element.dataset.form = String(form.formId);
      const rows = new Map((form.database ? form.database.fields : []).map((r) => [r.objectId, r]));
      const groups = new Map();
      const lists = new Map(form.objects.filter((o) => o.kind === K.list).map((o) => [o.id, o]));
      const popupLists = new Map(form.objects.filter((o) => o.kind === K.popup).map((o) => [o.controlId, lists.get(o.listId)]));
      const rowFor = (object, kind) => rows.get(object.id) || { name: "", kind, objectId: object.id, equation: "" };
      const fieldCount = form.objects.filter((o) => o.kind === K.field).length;

      for (const object of form.objects) {
        let element = null;
        let control = null;
        switch (object.kind) {
          case K.label:
            element = T.place(T.el("div", `palm-label font-${object.font}`, object.text), object);
            break;
          case K.field:
            control = T.makeField(object, rowFor(object, 3), T.textLimit(object.maxChars, fieldCount));
            break;
          case K.control:
            if (object.style === S.button) element = T.makeCommandButton(object, (id) => context.press(id));
            else if (object.style === S.checkBox) control = T.makeCheckBox(object, rowFor(object, 6));
            else if (object.style === S.pushButton) control = T.makeGroupButton(object, rowFor(object, 5), groups, () => context.changed());
            else if (object.style === S.popupTrigger) {
              const list = popupLists.get(object.id);
              const link = app.object("PopD", object.id);
              control = T.makePopup(object, rowFor(object, 7), { items: list ? list.items : [object.label], link, context });
            }
            break;
          case K.bitmap: {
            const image = app.object("Tbmp", object.bitmapId);
            if (image) element = T.makeBitmap(object, image);
            break;
          }
          case K.gadget: {
            const table = app.object("Tabl", object.id);
            if (table) {
              const t = T.makeTable(object, table, context);
              this.tables.push(t);
              element = t.element;
            } else if (app.object("DInk", object.id)) {
              control = T.makeInk(object, rowFor(object, 13), context);
            }
            break;
          }
          case K.graffiti:
            element = T.place(T.el("div", "palm-graffiti", "\u21e7"), { ...object, width: 8, height: 9 });
            element.setAttribute("aria-hidden", "true");
            break;
          default: break;
        }
        if (control) {
          element = control.element;
          if (control.name && control.name !== "\0\0\0\0") this.controls.set(control.name, control);
        }
        if (element) this.element.append(element);
      }
      this.element.addEventListener("input", () => context.changed());
      this.element.addEventListener("change", () => context.changed());
    }

    get keepsRecords() { return Boolean(this.form.database && this.form.database.fields.length); }

    // The fields this form shows, with their values as record entries, as they are to be
    // saved ("Now ALWAYs" fields take the time of the save).
    entries() {
      for (const c of this.controls.values()) if (c.beforeSave) c.beforeSave();
      return this.values();
    }
    // The fields this form shows, with their values as record entries; empty ones are left
    // out (a check box always counts).
    values() {
      this.recalculate();
      const list = [];
      for (const c of this.controls.values()) {
        const value = c.get();
        if (value === null || (value === "" && c.type !== T.FieldType.AlphaNum)) continue;
        if (value === "" && c.calculated) continue;
        list.push({ name: c.name, type: c.type, data: T.encodeValue(c.type, value) });
      }
      return list;
    }
    shownNames() { return [...this.controls.keys()]; }
    // Why a value the user gave cannot be saved; null when all can.
    problem() {
      for (const c of this.controls.values()) {
        const problem = c.problem && c.problem();
        if (problem) return problem;
      }
      return null;
    }

    show(fields) {
      const byName = new Map(fields.map((f) => [f.name, f]));
      for (const c of this.controls.values()) c.set(valueOf(c, byName.get(c.name)));
      this.refresh();
    }
    clear(newRecord) {
      for (const c of this.controls.values()) c.clear(newRecord);
      this.refresh();
    }
    // Fills the fields named like the entries of `fields`, except `except` (a linked popup).
    fillFrom(fields, except) {
      for (const f of fields) {
        const c = this.controls.get(f.name);
        if (c && f.name !== except && !c.calculated) c.set(T.decodeValue(f.type, f.data));
      }
    }
    // Puts changes ({ name, entry or null }) back into the fields, as the user made them.
    apply(changes) {
      for (const { name, entry } of changes) {
        const c = this.controls.get(name);
        if (c && !c.calculated) c.set(valueOf(c, entry));
      }
      this.refresh();
    }
    valueText(name) {
      const c = this.controls.get(name);
      return c ? T.displayValue(c.type, c.get()) : "";
    }
    refresh() {
      for (const t of this.tables) t.refresh();
      this.recalculate();
    }
    recalculate() { T.calculate(this.controls, this.tables); }
  }

  T.FormView = FormView;
})(globalThis.Tesr = globalThis.Tesr || {});
