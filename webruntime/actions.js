"use strict";
// The running application: which form is shown, which record of its database, and what
// the buttons' actions ("Actn" operations) do. Every action that leaves a record first
// saves what the user changed in it, and only that (see fieldmerge.js); typing not yet
// saved is kept by the draft keeper at every change, so that a page that is closed, reloaded
// or left with Back loses none of it.
(function (T) {
  const Op = { none: 0, deleteRecord: 1, clear: 2, gotoForm: 3, newRecord: 4, next: 5, previous: 6,
               gotoFormNew: 7, first: 8, last: 9, duplicate: 11, print: 13, random: 14, eraseInk: 17, pen: 34 };
  // A second tap on the same button within this time is the same tap: a double tap on Del
  // would otherwise delete two records.
  const DOUBLE_TAP_MS = 400;

  // The text cursor of `element`, to be put back after its field was filled again.
  function caretOf(element) {
    if (!element || typeof element.selectionStart !== "number") return null;
    const { selectionStart: start, selectionEnd: end, value } = element;
    return { restore() { if (element.value === value && document.activeElement === element) element.setSelectionRange(start, end); } };
  }

  class Runner {
    // `keeper`: the draft keeper (drafts.js); `conflicts`: the ConflictResolver of the store.
    constructor(app, store, screen, keeper, conflicts) {
      Object.assign(this, { app, store, screen, keeper, conflicts });
      this.history = new T.FormHistory((position) => this.run(() => this.returnTo(position)));
      this.view = null;
      this.recordId = null; // null: a new record, not stored yet
      this.loaded = []; // the stored record's fields as it was shown
      this.base = []; // the entries the form showed for it
      this.dirty = false; // the user changed something since
      this.penState = { width: 1, erase: false };
      this.busy = Promise.resolve();
      this.lastTap = { id: null, time: -Infinity };
      this.shownAt = 0; // where the record shown stood among its database's records
      store.listen((change) => this.run(() => this.takeStored(change)));
      conflicts.onChange = (id) => { if (id === this.recordId) this.run(() => this.showConflicts()); };
    }

    get collection() {
      const d = this.view && this.view.form.database;
      return d && this.view.keepsRecords ? this.store.collection(d.name) : null;
    }
    get index() { return this.collection && this.recordId !== null ? this.collection.indexOf(this.recordId) : -1; }

    contextFor() {
      return {
        press: (id) => { if (!this.doubleTap(id)) this.run(() => this.press(id)); },
        changed: () => this.changed(),
        collectionFor: (type, creator) => this.collectionFor(type, creator),
        fillFrom: (fields, except) => this.view.fillFrom(fields, except),
        valueText: (name) => this.view.valueText(name),
        openRecord: (formId, record) => this.run(() => this.goTo(formId, { recordId: record.id })),
        pen: () => this.penState,
      };
    }

    doubleTap(id) {
      const now = performance.now();
      const twice = this.lastTap.id === id && now - this.lastTap.time < DOUBLE_TAP_MS;
      if (!twice) this.lastTap = { id, time: now };
      return twice;
    }

    collectionFor(type, creator) {
      const matching = [...this.app.forms.values()].map((f) => f.database)
        .filter((d) => d && d.type === type && d.creator === creator);
      const best = matching.find((d) => d.primary) || matching[0];
      return best ? this.store.collection(best.name) : null;
    }

    // Actions run one after another, never interleaved, and a failure is told, not lost.
    run(step) {
      this.busy = this.busy.then(step).catch((e) =>
        T.tell(e instanceof T.Refusal ? e.message : `This did not work: ${e.message}`));
      return this.busy;
    }

    // `position`: { form, record } to show first; the first form's first record otherwise.
    async start(position) {
      const first = Math.min(...this.app.forms.keys());
      const form = position && this.app.forms.has(position.form) ? position.form : first;
      await this.switchTo(form, { recordId: position ? this.storedId(form, position.record) : undefined });
      this.history.mark(this.position());
    }

    position() { return { form: this.view.form.formId, record: this.recordId }; }

    // A record ID kept before the records moved to this version's store was a number.
    storedId(formId, id) {
      if (typeof id !== "number") return id ?? undefined;
      return this.store.movedId(this.app.forms.get(formId).database?.name, id) ?? undefined;
    }

    // Shows form `formId` with a new record (`newRecord`), the record `recordId` when the
    // form's database holds it, or else its first record.
    async switchTo(formId, { newRecord = false, recordId } = {}) {
      const form = this.app.forms.get(formId);
      if (!form) throw new Error(`the application has no form ${formId}`);
      this.view = new T.FormView(this.app, form, this.contextFor());
      this.screen.setForm(form.title, this.view.element);
      const c = this.collection;
      if (newRecord || !c || c.count === 0) this.recordId = null;
      else this.recordId = recordId !== undefined && c.entry(recordId) ? recordId : c.records[0].id;
      this.showCurrent();
    }

    // Going to another form as a button or a table row does: Back comes back here.
    async goTo(formId, how) {
      await this.save();
      this.history.mark(this.position());
      await this.switchTo(formId, how);
      this.history.enter(this.position());
    }

    // Back (or Forward) to a form of the history, at the record it showed.
    async returnTo(position) {
      if (!this.app.forms.has(position.form)) return;
      await this.save();
      await this.switchTo(position.form, { recordId: position.record ?? undefined });
    }

    showCurrent() {
      const c = this.collection;
      const entry = c && this.recordId !== null ? c.entry(this.recordId) : null;
      this.loaded = [];
      if (entry) {
        try { this.loaded = T.decodeRecord(entry.bytes); } catch (e) { T.tell(`This record is damaged: ${e.message}`); }
        this.view.show(this.loaded);
      } else {
        this.recordId = null;
        this.view.clear(true);
      }
      this.base = entry ? this.view.values() : [];
      this.dirty = false;
      this.keeper.clear();
      this.keeper.remember(this.position());
      this.shownAt = Math.max(this.index, 0);
      this.screen.element.dataset.record = this.recordId === null ? "new" : String(this.index);
      this.showConflicts();
    }

    // Shows the stored record again, as others left it: the fields the user changed here keep
    // the user's values, and the text cursor stays where it was.
    showStored() {
      const changes = this.changes(this.view.values());
      const caret = caretOf(document.activeElement);
      this.showCurrent();
      if (changes.length) {
        this.view.apply(changes);
        this.changed();
      }
      caret?.restore();
    }

    // Records changed by another page or device (`ids` of `collection`).
    takeStored({ collection, ids }) {
      if (!this.view) return;
      if (collection !== this.collection || this.recordId === null || !ids.has(this.recordId)) this.view.refresh();
      else if (collection.entry(this.recordId)) this.showStored();
      else this.lostRecord(collection);
    }

    // The record shown was deleted elsewhere: typing in it stores it again; without any, the
    // record that took its place is shown.
    lostRecord(collection) {
      if (this.changes(this.view.values()).length) {
        T.tell("This record was deleted on another device. Your changes store it again when they are saved.");
        return;
      }
      T.tell("The record shown was deleted on another device.");
      this.recordId = collection.count ? collection.records[Math.min(this.shownAt, collection.count - 1)].id : null;
      this.showCurrent();
    }

    // The conflict bar of the record shown, and its fields marked.
    showConflicts() {
      const conflicts = this.recordId !== null ? this.conflicts.of(this.recordId) : [];
      const fields = new Set(conflicts.map((c) => c.field));
      for (const c of this.view.controls.values()) c.element.classList.toggle("in-conflict", fields.has(T.codeText(c.name)));
      const id = this.recordId;
      T.showConflicts(conflicts, (picks) => this.run(async () => {
        if (id === this.recordId) await this.save();
        await this.conflicts.choose(id, picks);
      }));
    }

    // What the user changed on this form since the record was shown, as `mine` holds it.
    changes(mine) { return this.dirty ? T.fieldChanges(this.base, mine, this.view.shownNames()) : []; }

    changed() {
      if (!this.view) return;
      this.dirty = true;
      const changes = this.changes(this.view.values());
      this.dirty = changes.length > 0;
      const database = this.view.form.database;
      if (changes.length && this.collection)
        this.keeper.keep({ form: this.view.form.formId, database: database.name, record: this.recordId, loaded: this.loaded, changes });
      else this.keeper.clear();
    }

    // Writes the user's changes over the record as it is stored now.
    async save() {
      const c = this.collection;
      if (!c || !this.dirty) return;
      const problem = this.view.problem();
      if (problem) throw new T.Refusal(problem);
      const mine = this.view.entries();
      const changes = this.changes(mine);
      if (changes.length) {
        const { id, fields } = await T.storeChanges(c, this.recordId, this.loaded, changes);
        this.recordId = id;
        this.loaded = fields;
        this.base = mine;
      }
      // What was typed while the record was being stored is the next save's.
      this.dirty = false;
      this.changed();
      this.keeper.remember(this.position());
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

    // Del takes the record away at once; the Undo bar brings it back as it was, the user's
    // unsaved changes included. A new record that was never stored is only emptied.
    async deleteRecord() {
      const c = this.collection;
      if (!c) return;
      const changes = this.changes(this.view.values());
      const entry = this.recordId !== null ? c.entry(this.recordId) : null;
      if (entry) {
        const at = this.index;
        await c.remove(entry.id);
        // The record before the deleted one; deleting the first shows the one that followed.
        this.recordId = c.count === 0 ? null : c.records[at > 0 ? at - 1 : 0].id;
      }
      this.showCurrent();
      if (entry || changes.length)
        T.offerUndo(entry ? "Record deleted." : "New record discarded.",
                    () => this.run(() => this.undoDeletion(c, entry, changes)));
    }

    async undoDeletion(collection, entry, changes) {
      await this.save();
      if (entry) await collection.update(entry.id, () => entry.bytes);
      if (this.collection !== collection) return; // back in its database; this form shows another
      this.recordId = entry ? entry.id : null;
      this.showCurrent();
      if (changes.length) {
        this.view.apply(changes);
        this.changed();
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
        case Op.clear: this.view.clear(true); this.changed(); break;
        case Op.first: await this.moveTo(() => 0); break;
        case Op.last: await this.moveTo((i, n) => n - 1); break;
        // From a new record nothing was stored, Next goes to the first record and Prev to the last.
        case Op.next: await this.moveTo((i, n) => (i < 0 ? 0 : Math.min(i + 1, n - 1))); break;
        case Op.previous: await this.moveTo((i, n) => (i < 0 ? n - 1 : Math.max(i - 1, 0))); break;
        case Op.random: await this.moveTo((i, n) => Math.floor(Math.random() * n)); break;
        case Op.duplicate:
          await this.save();
          // What the form shows is stored again, as a new record, with the next save.
          this.recordId = null;
          this.loaded = [];
          this.base = [];
          this.changed();
          this.screen.element.dataset.record = "new";
          break;
        case Op.gotoForm:
        case Op.gotoFormNew:
          await this.goTo(argument, { newRecord: operation === Op.gotoFormNew });
          break;
        case Op.print: T.printItems(this.app.object("pRnT", buttonId) || [], this.view); break;
        case Op.eraseInk:
          for (const c of this.view.controls.values()) if (c.type === T.FieldType.DigInk) c.clear();
          this.changed();
          break;
        case Op.pen: this.penState = { width: [1, 2, 3][argument] || 1, erase: argument === 3 }; break;
        default: break; // beaming, scanning, sounds and the like have no counterpart in a browser
      }
    }

    async flush() { await this.run(() => this.save()); }

    // Back on this page: shows what other pages of the application stored meanwhile; the
    // fields the user changed here keep the user's values.
    async refresh() {
      await this.store.catchUp();
      this.showStored();
    }
  }

  T.Runner = Runner;
})(globalThis.Tesr = globalThis.Tesr || {});
