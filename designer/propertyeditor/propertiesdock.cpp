/*
 * Runs the Properties dock: a summary label above a two-column tree with one row per property of
 * the objects selected in the followed form window. ShowView replaces the signal connections with
 * those of a new view. Selection changes, the form's objectsChanged and the document's updated
 * signal all call Refresh. Refresh rebuilds every row from ReadProperties, or only marks the dock
 * stale while it is hidden. An editor's finished value goes to Commit, which applies it to each
 * selected object inside one EditForm step and restores the form if any object refuses. Commit
 * then refreshes and places the refusal under the property's row.
 */
#include "propertiesdock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "designer/document/kibdoc.h"
#include "designer/view/kibview.h"
#include "framework/windows1252.h"

namespace kib {

namespace {

// Wider than the dialog's range, so that the dialog's own rules and messages decide.
constexpr int kLowestTyped = -9999;
constexpr int kHighestTyped = 9999;
// Column 0 of each row stores the address of its PropertyRow, so ShowRefusal finds the row by
// pointer identity, which works because rows are static objects.
constexpr int kRowRole = Qt::UserRole;

// Document text is Windows-1252; editors convert it for display here and convert typed text back
// with ToWindows1252 before committing.
QString Shown(const std::string& text) { return framework::FromWindows1252(text); }

// Keeps the selection's order and skips any selected slot whose object is null.
std::vector<FormObject*> SelectedObjects(const CKibView& view)
{
    std::vector<FormObject*> objects;
    for (const int slot : view.Selected().InOrder())
        if (FormObject* object = view.Objects().At(slot))
            objects.push_back(object);
    return objects;
}

// For example, {"Red", "Blue"} joined with ", " gives "Red, Blue".
QString JoinedItems(const std::vector<std::string>& items, const QString& separator)
{
    QStringList shown;
    for (const std::string& item : items)
        shown << Shown(item);
    return shown.join(separator);
}

} // namespace

PropertiesDock::PropertiesDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Properties"), parent), summary_(new QLabel), tree_(new QTreeWidget)
{
    setObjectName(QStringLiteral("propertiesDock"));
    summary_->setWordWrap(true);
    summary_->setObjectName(QStringLiteral("propertiesSummary"));
    tree_->setObjectName(QStringLiteral("propertiesTree"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(false);
    // Rows hold editors rather than selectable entries, so item selection is turned off.
    tree_->setSelectionMode(QAbstractItemView::NoSelection);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(true);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    setWidget(contents);
    // Only a Refresh that was skipped while the dock was hidden causes a rebuild when it is shown.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && stale_)
            Refresh();
    });
    // Before the dock is first shown it is not visible, so this call only sets stale_ and the
    // first show builds the rows.
    Refresh();
}

void PropertiesDock::ShowView(CKibView* view)
{
    // The old view's connections go first, so a previous view's signals can no longer refresh the
    // dock.
    for (const QMetaObject::Connection& connection : followed_)
        disconnect(connection);
    followed_.clear();
    view_ = view;
    if (view) {
        // The form index is captured when connecting, so objectsChanged for other forms of the
        // same document is ignored.
        const int form = view->FormIndex();
        followed_.push_back(connect(view, &CKibView::selectionChanged, this, &PropertiesDock::Refresh));
        // A widget announces its end before its guards are cleared: let go of it at once.
        followed_.push_back(connect(view, &QObject::destroyed, this, [this] { ShowView(nullptr); }));
        // Undo and redo, a dialog's OK and edits in another window of the form.
        followed_.push_back(connect(&view->Document(), &CKibDoc::objectsChanged, this, [this, form](int index) {
            if (index == form)
                Refresh();
        }));
        followed_.push_back(connect(&view->Document(), &CKibDoc::updated, this, &PropertiesDock::Refresh));
    }
    // This also runs for a null view, which leaves the "No form window is active." summary.
    Refresh();
}

QString PropertiesDock::Summary() const { return summary_->text(); }

QString PropertiesDock::Refusal() const
{
    // refusal_ is null after every Refresh, so the text is empty until ShowRefusal adds a note
    // labelled "refusal".
    const auto* text = refusal_ ? tree_->itemWidget(refusal_, 0)->findChild<QLabel*>(QStringLiteral("refusal")) : nullptr;
    return text ? text->text() : QString();
}

void PropertiesDock::Refresh()
{
    // While hidden, the rebuild is postponed to the visibility handler instead of reading every
    // object now.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    // The item is reset before clear(), because clear() deletes the item it points to.
    refusal_ = nullptr;
    tree_->clear(); // the old editors go once their own signals are over
    // FollowedView is null both when no view is followed and when the view's form is gone or no
    // longer in use.
    if (!FollowedView()) {
        summary_->setText(QStringLiteral("No form window is active."));
        return;
    }
    const std::vector<FormObject*> objects = SelectedObjects(*view_);
    if (objects.empty()) {
        const FormSlot* form = view_->Document().Form(view_->FormIndex());
        int count = 0;
        // Counts occupied slots across the whole table; for example, slots 0 and 3 filled gives
        // "holds 2 object(s)".
        for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
            count += view_->Objects().At(slot) ? 1 : 0;
        summary_->setText(QStringLiteral("Nothing is selected. The form \"%1\" holds %2 object(s).")
                              .arg(form ? Shown(form->name) : QString())
                              .arg(count));
        return;
    }
    summary_->setText(objects.size() == 1 ? QStringLiteral("1 object selected.")
                                          : QStringLiteral("%1 objects selected; the properties they share:")
                                                .arg(objects.size()));
    for (const PropertyEntry& entry : ReadProperties(objects))
        AddRow(entry);
}

void PropertiesDock::AddRow(const PropertyEntry& entry)
{
    auto* item = new QTreeWidgetItem(tree_, {QString::fromLatin1(entry.row->name)});
    item->setData(0, kRowRole, QVariant::fromValue(static_cast<const void*>(entry.row)));
    const PropertyKind kind = entry.row->kind;
    // Kind and Printing rows get plain text and no editor; text is empty when the objects differ.
    if (kind == PropertyKind::Kind || kind == PropertyKind::Printing) {
        item->setText(1, entry.value ? Shown(entry.value->text) : QString());
        return;
    }
    QWidget* editor = MakeEditor(entry);
    // The line edit is the editor itself or the first QLineEdit inside it, as in the items editor.
    if (auto* text = qobject_cast<QLineEdit*>(editor) ? qobject_cast<QLineEdit*>(editor) : editor->findChild<QLineEdit*>())
        framework::ShareUndoKeys(*text, undoKeys_);
    // entry.enabled is false when the row's control is disabled in any selected object's dialog.
    editor->setEnabled(entry.enabled);
    editor->setAccessibleName(QString::fromLatin1(entry.row->name));
    tree_->setItemWidget(item, 1, editor);
}

// Each lambda keeps a reference to row, which stays valid because rows are static objects defined
// in propertyrow.cpp.
QWidget* PropertiesDock::MakeEditor(const PropertyEntry& entry)
{
    const PropertyRow& row = *entry.row;
    const std::optional<PropertyValue>& value = entry.value;
    switch (row.kind) {
    case PropertyKind::Number: {
        auto* spin = new QSpinBox;
        spin->setRange(kLowestTyped, kHighestTyped);
        spin->setKeyboardTracking(false); // a value is taken when it is finished, not per digit
        if (value) {
            spin->setValue(std::stoi(value->text));
        } else {
            // When the values differ, the spin box sits at its minimum and shows a blank; choosing
            // any other value commits it to every object.
            spin->setSpecialValueText(QStringLiteral(" ")); // the selected objects differ
            spin->setValue(kLowestTyped);
        }
        // The connection is made after the initial setValue, so setting up the editor never
        // commits.
        connect(spin, &QSpinBox::valueChanged, this,
                [this, &row](int typed) { Commit(row, PropertyValue::OfText(std::to_string(typed))); });
        return spin;
    }
    case PropertyKind::Check:
    case PropertyKind::Toggle:
    case PropertyKind::Radio: {
        auto* box = new QCheckBox;
        // The tri-state box is used only for mixed values; the commit treats PartiallyChecked as
        // on, since only Unchecked gives false.
        box->setTristate(!value);
        box->setCheckState(!value ? Qt::PartiallyChecked : value->checked ? Qt::Checked : Qt::Unchecked);
        connect(box, &QCheckBox::clicked, this,
                [this, &row, box] { Commit(row, PropertyValue::OfCheck(box->checkState() != Qt::Unchecked)); });
        return box;
    }
    case PropertyKind::Choice: {
        auto* list = new QComboBox;
        for (const std::string& choice : entry.choices)
            list->addItem(Shown(choice));
        // Index -1 shows no choice when the objects differ; activated fires only on a user's
        // choice, not on this call.
        list->setCurrentIndex(value ? value->choice : -1);
        connect(list, &QComboBox::activated, this, [this, &row](int chosen) { Commit(row, PropertyValue::OfChoice(chosen)); });
        return list;
    }
    case PropertyKind::Items: return MakeItemsEditor(entry);
    default: {
        // The Text kind and any other kind not listed above get a line edit.
        auto* edit = new QLineEdit(value ? Shown(value->text) : QString());
        // A maxLength of 0 means the row sets no limit.
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        if (!value)
            edit->setPlaceholderText(QStringLiteral("(different)"));
        const QString shown = edit->text();
        connect(edit, &QLineEdit::editingFinished, this, [this, &row, edit, shown] {
            // Leaving an edit that was not changed, or Enter followed by leaving it, is no change.
            if (edit->text() != shown && edit->isVisible())
                Commit(row, PropertyValue::OfText(framework::ToWindows1252(edit->text())));
        });
        return edit;
    }
    }
}

QWidget* PropertiesDock::MakeItemsEditor(const PropertyEntry& entry)
{
    const PropertyRow& row = *entry.row;
    // The list is copied so the button's lambda keeps its own; it is empty when the objects
    // differ.
    const std::vector<std::string> items = entry.value ? entry.value->items : std::vector<std::string>();
    auto* editor = new QWidget;
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    // The items show read-only, joined with commas; they change only through the button's dialog.
    auto* shown = new QLineEdit(JoinedItems(items, QStringLiteral(", ")));
    shown->setReadOnly(true);
    auto* edit = new QToolButton;
    edit->setText(QStringLiteral("..."));
    edit->setToolTip(QStringLiteral("Edit the items, one a line"));
    layout->addWidget(shown, 1);
    layout->addWidget(edit);
    connect(edit, &QToolButton::clicked, this, [this, &row, items] {
        bool ok = false;
        const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Items"),
                                                            QStringLiteral("One item a line:"),
                                                            JoinedItems(items, QStringLiteral("\n")), &ok);
        // Cancelling the dialog commits nothing.
        if (!ok)
            return;
        PropertyValue typed;
        // Every line becomes one item, empty lines included; "A\nB" gives the two items "A" and
        // "B".
        for (const QString& line : text.split(QLatin1Char('\n')))
            typed.items.push_back(framework::ToWindows1252(line));
        Commit(row, typed);
    });
    return editor;
}

CKibView* PropertiesDock::FollowedView() const
{
    // The window of a deleted form stays a moment after its form has gone.
    const FormSlot* form = view_ ? view_->Document().Form(view_->FormIndex()) : nullptr;
    // The view counts only while its form slot exists and is in use.
    return form && form->inUse ? view_.data() : nullptr;
}

void PropertiesDock::Commit(const PropertyRow& row, const PropertyValue& value)
{
    // With no followed view the value is dropped and nothing is refreshed.
    if (!FollowedView())
        return;
    CKibDoc& document = view_->Document();
    const int form = view_->FormIndex();
    // Objects take the value in selection order; the first refusal stops the loop.
    const std::vector<int> chosen = view_->Selected().InOrder();
    SlotSet selection = view_->Selected().Slots();
    std::optional<std::string> refusal;
    // The step is named after the property row's name.
    document.EditForm(form, QString::fromLatin1(row.name), selection, [&](ObjectTable& objects, SlotSet&) {
        for (const int slot : chosen) {
            FormObject* object = objects.At(slot);
            // A null slot counts as accepted; refusal is overwritten each turn, so it stays set
            // only when the loop returns early.
            refusal = object ? ApplyProperty(*object, row, value) : std::nullopt;
            if (refusal) {
                // None of the objects changes, so that no step is made.
                FormSnapshot{document.Objects(form).SaveFormImage(), {}}.RestoreInto(objects);
                return;
            }
        }
    });
    Refresh(); // also where nothing changed: the editor shows the object's value again
    if (refusal)
        ShowRefusal(row, Shown(*refusal));
}

void PropertiesDock::ShowRefusal(const PropertyRow& row, const QString& reason)
{
    // The property's row is found by comparing the stored PropertyRow address with &row.
    for (int index = 0; index < tree_->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = tree_->topLevelItem(index);
        if (item->data(0, kRowRole).value<const void*>() != &row)
            continue;
        // The reason under the property, across both columns and wrapped, so that it is read whole.
        refusal_ = new QTreeWidgetItem;
        // The note goes directly below the refused property.
        tree_->insertTopLevelItem(index + 1, refusal_);
        refusal_->setFirstColumnSpanned(true);
        auto* note = new QWidget;
        auto* layout = new QHBoxLayout(note);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* icon = new QLabel;
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
        auto* text = new QLabel(reason);
        text->setObjectName(QStringLiteral("refusal"));
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("color: darkred"));
        layout->addWidget(icon, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        tree_->setItemWidget(refusal_, 0, note);
        // The row height comes from the wrapped text at the viewport's width, so a long reason is
        // not clipped.
        refusal_->setSizeHint(0, QSize(0, note->heightForWidth(tree_->viewport()->width())));
        // Focus returns to the property's editor so the value can be corrected at once.
        if (QWidget* editor = tree_->itemWidget(item, 1))
            editor->setFocus(Qt::OtherFocusReason);
        return;
    }
}

} // namespace kib
