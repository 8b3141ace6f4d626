"use strict";
// Palm controls: command buttons (their action comes from the "Actn" resource), check boxes,
// and push buttons of a group, which the designer's radio buttons become: choosing one
// releases the others of its group.
(function (T) {
  const ON = 0x0001;

  function booleanControl(row, element, isOn, setOn, defaultOn) {
    return {
      name: row.name, kind: row.kind, type: T.FieldType.Boolean, element,
      get: () => isOn(),
      set: (value) => setOn(Boolean(value)),
      clear: (newRecord) => setOn(newRecord && defaultOn),
    };
  }

  T.makeCheckBox = function (object, row) {
    const label = T.place(T.el("label", "palm-check"), object);
    const box = T.el("input");
    box.type = "checkbox";
    label.dataset.field = T.codeText(row.name);
    label.append(box, T.el("span", "", object.label));
    const defaultOn = Boolean(object.attributes & ON);
    box.checked = defaultOn;
    return booleanControl(row, label, () => box.checked, (on) => { box.checked = on; }, defaultOn);
  };

  // `group` collects the push buttons of one form by group number.
  T.makeGroupButton = function (object, row, groups, onChange) {
    const button = T.place(T.el("button", "palm-push", object.label), object);
    button.type = "button";
    button.dataset.field = T.codeText(row.name);
    const setOn = (on) => button.setAttribute("aria-pressed", on ? "true" : "false");
    const defaultOn = Boolean(object.attributes & ON);
    setOn(defaultOn);
    const members = groups.get(object.group) || [];
    groups.set(object.group, members);
    members.push(button);
    button.addEventListener("click", () => {
      if (object.group) for (const other of members) other.setAttribute("aria-pressed", "false");
      setOn(object.group ? true : button.getAttribute("aria-pressed") !== "true");
      onChange();
    });
    return booleanControl(row, button, () => button.getAttribute("aria-pressed") === "true", setOn, defaultOn);
  };

  T.makeCommandButton = function (object, onPress) {
    const button = T.place(T.el("button", "palm-button", object.label), object);
    button.type = "button";
    if (!(object.attributes & 0x0100)) button.classList.add("frameless");
    button.addEventListener("click", () => onPress(object.id));
    return button;
  };
})(globalThis.Tesr = globalThis.Tesr || {});
