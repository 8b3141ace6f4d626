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

    // The widget of a control number; null when the template has no such control.
    QWidget* Control(int control) const;

    void accept() override;
    void done(int result) override;

    std::string Text(int control) const override;
    void SetText(int control, const std::string& text) override;
    bool IsChecked(int control) const override;
    void SetChecked(int control, bool checked) override;
    void Enable(int control, bool enabled) override;
    void SetFocus(int control) override;
    void AddListItem(int control, const std::string& item) override;
    void RemoveListItem(int control, int index) override;
    int ListCount(int control) const override;
    std::string ListItem(int control, int index) const override;
    int Selection(int control) const override;
    void Select(int control, int index) override;

private:
    void ConnectControls();
    void Configure();

    ObjectPropertiesEditor editor_;
    std::map<int, QWidget*> controls_;
};

// Shows the object's properties dialog; true when the project changed: the dialog was closed
// with OK, or the object kept a change made on the way (a print definition confirmed in its
// own dialog stays when the properties dialog is cancelled).
bool EditObjectProperties(FormObject& object, QWidget* parent);

} // namespace kib
