#pragma once

#include <QDialog>

#include <map>

#include "controlid.h"
#include "designer/objects/printitem.h"

class QLineEdit;
class QTreeWidget;

namespace kib {

// Edits a push button's print definition: which fields are printed on which line, at which
// position, after which label. Items stay ordered by line and position.
class PrintConfigurationDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrintConfigurationDialog(PrintDefinition items, QWidget* parent = nullptr);

    // The definition as edited; the caller takes it when the dialog is accepted.
    const PrintDefinition& Items() const { return items_; }
    // The widget of one of the PrintConfigurationTemplate controls.
    QWidget* Control(ControlId control) const;

private:
    void Add();
    void Remove();
    void Refill();

    PrintDefinition items_;
    QLineEdit* fieldId_;
    QLineEdit* line_;
    QLineEdit* position_;
    QLineEdit* label_;
    QTreeWidget* list_;
    std::map<ControlId, QWidget*> controls_;
};

} // namespace kib
