"use strict";
// The application's menu, opened from the title bar: About, Print, Export and Import of each
// database as a Palm .pdb file, and Sync when the application syncs with a server.
(function (T) {
  T.databasesOf = function (app) {
    const byName = new Map();
    for (const form of app.forms.values()) {
      const d = form.database;
      if (!d || d.fields.length === 0) continue;
      const known = byName.get(d.name);
      const sortKey = d.sortKey !== "\0\0\0\0" ? d.sortKey : null;
      if (!known) byName.set(d.name, { name: d.name, type: d.type, creator: d.creator, sortKey });
      else if (!known.sortKey || d.primary) known.sortKey = sortKey || known.sortKey;
    }
    return [...byName.values()];
  };

  // `syncView`: the SyncView, or null when the records stay on this device.
  T.buildMenu = function (app, store, runner, screen, syncView) {
    const menu = T.el("dialog", "palm-menu");
    menu.setAttribute("aria-label", "Menu");
    const list = T.el("div", "palm-menu-items");
    menu.append(list);
    const item = (label, action) => {
      const b = T.el("button", "palm-menu-item", label);
      b.type = "button";
      b.addEventListener("click", () => { menu.close(); action(); });
      list.append(b);
    };
    const databases = T.databasesOf(app);

    item(`About ${app.name}`, () => T.alertBox(app.about ? app.about.title : app.name, app.about ? app.about.message : ""));
    item("Print Form", () => T.printForm());
    for (const d of databases)
      item(`Export ${d.name}`, () => runner.run(async () => {
        await runner.save();
        T.download(T.exportDatabase(d, store.collection(d.name)), `${d.name}.pdb`);
      }));
    if (databases.length) item("Import .pdb...", () => chooser.click());
    if (syncView) item("Sync...", () => syncView.open());

    const chooser = T.el("input");
    chooser.type = "file";
    chooser.accept = ".pdb";
    chooser.hidden = true;
    chooser.id = "import-file";
    chooser.addEventListener("change", () => {
      const file = chooser.files[0];
      chooser.value = "";
      if (file) runner.run(() => importFile(file, databases, store, runner));
    });
    document.body.append(menu, chooser);
    menu.addEventListener("click", (e) => { if (e.target === menu) menu.close(); });
    for (const opener of [screen.title, screen.menuButton]) opener.addEventListener("click", () => menu.showModal());
  };

  // Replaces a database's records with those of a .pdb, once the user agrees.
  async function importFile(file, databases, store, runner) {
    let imported;
    try {
      imported = T.importDatabase(new Uint8Array(await file.arrayBuffer()), databases);
    } catch (e) {
      if (!(e instanceof T.DamagedFile)) throw e;
      T.tell(`${file.name} cannot be imported: ${e.message}.`);
      return;
    }
    const collection = store.collection(imported.database.name);
    const question = `Replace the ${collection.count} records of ${imported.database.name} with the ` +
                     `${imported.records.length} records of ${file.name}?`;
    if (!window.confirm(question)) return;
    await runner.save();
    await collection.replaceAll(imported.records);
    await runner.switchTo(runner.view.form.formId);
    T.tell(`${imported.records.length} records imported into ${imported.database.name}.`);
  }
})(globalThis.Tesr = globalThis.Tesr || {});
