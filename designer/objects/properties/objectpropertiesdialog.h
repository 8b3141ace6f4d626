#pragma once

#include <QDialog>

#include <map>

#include "dialogcontrols.h"
#include "objectpropertieseditor.h"

namespace kib {

class FormObject;

// The properties dialog of a form object, built from the object's template. Its controls are
// reached by their numbers, which is how the shared editor and the object's own dialog
// operations see them. OK applies the values only when all of them are accepted; the
// object gets its print definition back however the dialog closes.
class ObjectPropertiesDialog : public QDialog, public DialogControls {
    Q_OBJECT

public:
    explicit ObjectPropertiesDialog(FormObject& object, QWidget* parent = nullptr);

    // The widget of a control; null (and an assertion in a debug build) for a control the
    // template does not declare.
    QWidget* Control(ControlId control) const;

    void accept() override;
    void done(int result) override;

    std::string Text(ControlId control) const override;
    void SetText(ControlId control, const std::string& text) override;
    bool IsChecked(ControlId control) const override;
    void SetChecked(ControlId control, bool checked) override;
    void Enable(ControlId control, bool enabled) override;
    void SetFocus(ControlId control) override;
    void AddListItem(ControlId control, const std::string& item) override;
    void RemoveListItem(ControlId control, int index) override;
    int ListCount(ControlId control) const override;
    std::string ListItem(ControlId control, int index) const override;
    int Selection(ControlId control) const override;
    void Select(ControlId control, int index) override;

private:
    void ConnectControls();
    void Configure();

    ObjectPropertiesEditor editor_;
    std::map<ControlId, QWidget*> controls_;
};

// Shows the object's properties dialog; true when the project changed: the dialog was closed
// with OK, or the object kept a change made on the way (a print definition confirmed in its
// own dialog stays when the properties dialog is cancelled).
bool EditObjectProperties(FormObject& object, QWidget* parent);

} // namespace kib
