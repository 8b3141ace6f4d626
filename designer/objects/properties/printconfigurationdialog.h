#pragma once

#include <QDialog>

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
    // The widget of a control number (1109 to 1113, 1117, 1118, 1 and 2), or null.
    QWidget* Control(int control) const;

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
    std::map<int, QWidget*> controls_;
};

} // namespace kib
