"use strict";
// The running application: which form is shown, which record of its database, and what
// the buttons' actions ("Actn" operations) do. Every action that leaves a record first
// saves it when the form keeps records and something was changed.
(function (T) {
  const Op = { none: 0, deleteRecord: 1, clear: 2, gotoForm: 3, newRecord: 4, next: 5, previous: 6,
               gotoFormNew: 7, first: 8, last: 9, duplicate: 11, print: 13, random: 14, eraseInk: 17, pen: 34 };

  class Runner {
    constructor(app, store, screen) {
      this.app = app;
      this.store = store;
      this.screen = screen;
      this.view = null;
      this.recordId = null; // null: a new record, not stored yet
      this.dirty = false;
      this.penState = { width: 1, erase: false };
      this.busy = Promise.resolve();
    }

    get collection() {
      const d = this.view && this.view.form.database;
      return d && this.view.keepsRecords ? this.store.collection(d.name) : null;
    }
    get index() { return this.collection && this.recordId !== null ? this.collection.indexOf(this.recordId) : -1; }

    contextFor() {
      return {
        press: (id) => this.run(() => this.press(id)),
        changed: () => { this.dirty = true; if (this.view) this.view.recalculate(); },
        collectionFor: (type, creator) => this.collectionFor(type, creator),
        fillFrom: (fields, except) => this.view.fillFrom(fields, except),
        valueText: (name) => this.view.valueText(name),
        openRecord: (formId, record) => this.run(() => this.openRecord(formId, record)),
        pen: () => this.penState,
      };
    }

    collectionFor(type, creator) {
      const matching = [...this.app.forms.values()].map((f) => f.database)
        .filter((d) => d && d.type === type && d.creator === creator);
      const best = matching.find((d) => d.primary) || matching[0];
      return best ? this.store.collection(best.name) : null;
    }

    // Actions run one after another, never interleaved, and a failure is told, not lost.
    run(step) {
      this.busy = this.busy.then(step).catch((e) => T.tell(`This did not work: ${e.message}`));
      return this.busy;
    }

    async start() {
      const first = Math.min(...this.app.forms.keys());
      await this.switchTo(first, false);
    }

    async switchTo(formId, newRecord) {
      const form = this.app.forms.get(formId);
      if (!form) throw new Error(`the application has no form ${formId}`);
      this.view = new T.FormView(this.app, form, this.contextFor());
      this.screen.setForm(form.title, this.view.element);
      const c = this.collection;
      this.recordId = !newRecord && c && c.count > 0 ? c.records[0].id : null;
      this.showCurrent();
    }

    showCurrent() {
      const c = this.collection;
      const entry = c && this.recordId !== null ? c.entry(this.recordId) : null;
      if (entry) {
        let fields = [];
        try { fields = T.decodeRecord(entry.bytes); } catch (e) { T.tell(`This record is damaged: ${e.message}`); }
        this.view.show(fields);
      } else {
        this.recordId = null;
        this.view.clear(true);
      }
      this.dirty = false;
      this.screen.element.dataset.record = this.recordId === null ? "new" : String(this.index);
    }

    async save() {
      const c = this.collection;
      if (!c || !this.dirty) return;
      const shown = this.view.shownNames();
      const fresh = this.view.entries();
      this.recordId = await c.update(this.recordId, (stored) =>
        T.encodeRecord(T.mergeRecord(stored ? T.decodeRecord(stored) : [], shown, fresh)));
      this.dirty = false;
    }

    async moveTo(pick) {
      await this.save();
      const c = this.collection;
      if (c && c.count > 0) {
        const at = pick(this.index, c.count);
        if (at >= 0 && at < c.count) this.recordId = c.records[at].id;
      }
      this.showCurrent();
    }

    async deleteRecord() {
      const c = this.collection;
      const at = this.index;
      if (!c || at < 0) return;
      await c.remove(this.recordId);
      // The record before the deleted one; deleting the first shows the one that followed.
      this.recordId = c.count === 0 ? null : c.records[at > 0 ? at - 1 : 0].id;
      this.showCurrent();
    }

    async openRecord(formId, record) {
      await this.save();
      await this.switchTo(formId, false);
      if (this.collection && this.collection.entry(record.id)) {
        this.recordId = record.id;
        this.showCurrent();
      }
    }

    async press(buttonId) {
      const action = this.app.object("Actn", buttonId) || { operation: Op.none, argument: 0 };
      const { operation, argument } = action;
      switch (operation) {
        case Op.newRecord:
          await this.save();
          this.recordId = null;
          this.showCurrent();
          break;
        case Op.deleteRecord: await this.deleteRecord(); break;
        case Op.clear: this.view.clear(true); this.dirty = true; break;
        case Op.first: await this.moveTo(() => 0); break;
        case Op.last: await this.moveTo((i, n) => n - 1); break;
        case Op.next: await this.moveTo((i, n) => (i >= 0 && i < n - 1 ? i + 1 : i)); break;
        case Op.previous: await this.moveTo((i) => (i > 0 ? i - 1 : i)); break;
        case Op.random: await this.moveTo((i, n) => Math.floor(Math.random() * n)); break;
        case Op.duplicate:
          await this.save();
          this.recordId = null;
          this.dirty = true; // what the form shows is stored again, as a new record
          this.screen.element.dataset.record = "new";
          break;
        case Op.gotoForm:
        case Op.gotoFormNew:
          await this.save();
          await this.switchTo(argument, operation === Op.gotoFormNew);
          break;
        case Op.print: T.printItems(this.app.object("pRnT", buttonId) || [], this.view); break;
        case Op.eraseInk:
          for (const c of this.view.controls.values()) if (c.type === T.FieldType.DigInk) c.clear();
          this.dirty = true;
          break;
        case Op.pen: this.penState = { width: [1, 2, 3][argument] || 1, erase: argument === 3 }; break;
        default: break; // beaming, scanning, sounds and the like have no counterpart in a browser
      }
    }

    async flush() { await this.run(() => this.save()); }

    // Back on this page: shows what other pages of the application stored meanwhile, unless
    // the form holds changes of its own.
    async refresh() {
      if (this.dirty) return;
      await this.store.reload();
      this.showCurrent();
    }
  }

  T.Runner = Runner;
})(globalThis.Tesr = globalThis.Tesr || {});
