#pragma once

#include <QDockWidget>
#include <QPointer>

#include <vector>

#include "framework/sharedundokeys.h"
#include "propertysheet.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kib {

class CKibView;

// The Properties window beside the form windows: the properties of the objects selected in
// the active form window, edited in place. Each change goes through the objects' own dialog
// logic and is one step of the project's history named after the property; a value the
// dialog would refuse is not applied, and the dialog's reason shows under it. With several
// objects selected, the properties they share edit all of them at once.
class PropertiesDock : public QDockWidget {
    Q_OBJECT

public:
    explicit PropertiesDock(QWidget* parent = nullptr);

    // Shows what `view` has selected and follows its selection and its form; null when no
    // form window is active.
    void ShowView(CKibView* view);
    CKibView* View() const { return view_; }
    // The keys of the program's Undo and Redo: they reach the project's history from an edit
    // of this window that has nothing of its own to undo.
    void SetUndoKeys(const framework::UndoKeys& keys) { undoKeys_ = keys; }

    // The line above the properties: what is selected, or that nothing is.
    QString Summary() const;
    // The two columns: each property's name, and its editor or its text.
    QTreeWidget& Tree() const { return *tree_; }
    // The reason the last value was refused, shown under its property; empty when none is.
    QString Refusal() const;

private:
    // The followed view while its form exists; null otherwise.
    CKibView* FollowedView() const;
    void Refresh();
    void AddRow(const PropertyEntry& entry);
    QWidget* MakeEditor(const PropertyEntry& entry);
    QWidget* MakeItemsEditor(const PropertyEntry& entry);
    // The selected objects take `value`, as one step; a refusal leaves all of them unchanged.
    void Commit(const PropertyRow& row, const PropertyValue& value);
    void ShowRefusal(const PropertyRow& row, const QString& reason);

    QPointer<CKibView> view_;
    std::vector<QMetaObject::Connection> followed_;
    QLabel* summary_;
    QTreeWidget* tree_;
    QTreeWidgetItem* refusal_ = nullptr;
    framework::UndoKeys undoKeys_;
    bool stale_ = false; // changed while hidden: shown again, it reads the objects anew
};

} // namespace kib
