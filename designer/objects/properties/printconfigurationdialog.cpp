/*
 * Builds and runs the print configuration dialog over its own copy of a print definition. The
 * constructor creates the field ID, line, position and label edits, the Add and Remove buttons and
 * a four-column list, and keeps widgets under their template numbers in controls_ for Control to
 * look up. Add and Remove change items_ and then call Refill, which rebuilds the whole list from
 * it. Each row stores its place in the definition, so that Remove can find the item again after
 * any number of changes.
 */
#include "printconfigurationdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

#include "controlfactory.h"
#include "dialogsupport.h"
#include "enterkeyclicks.h"
#include "framework/helprequest.h"
#include "framework/windows1252.h"
#include "printconfigurationtemplate.h"

namespace kib {

namespace {

using Print = PrintConfigurationTemplate;
const QString kHelpSection = QStringLiteral("print");

struct Column {
    const char* title;
    int width;
};
// Starting column widths; their sum plus the frame on both sides is the list's minimum width: 80 +
// 80 + 80 + 106 = 346.
constexpr Column kColumns[] = {{"Field Name", 80}, {"Line Number", 80}, {"Position", 80}, {"Label Text", 106}};

// Line and position are kept as the byte the button's record and resource store, so that the
// order shown now is the order the definition has when it is read back ("-1" is 255).
int StoredByte(const QLineEdit& edit) { return LeadingInteger(framework::ToWindows1252(edit.text())) & 0xFF; }

} // namespace

PrintConfigurationDialog::PrintConfigurationDialog(PrintDefinition items, QWidget* parent)
    : QDialog(parent), items_(std::move(items))
{
    setWindowTitle(QStringLiteral("Print Configuration"));
    ControlFactory make(this, controls_);
    fieldId_ = make.Edit(Print::FieldIdEdit, 4, 4);
    line_ = make.Edit(Print::LineEdit, 2, 2);
    position_ = make.Edit(Print::PositionEdit, 1, 2);
    label_ = make.Edit(Print::LabelEdit, 1000);
    auto* edits = new QFormLayout;
    edits->addRow(make.Label("Field Id", fieldId_), fieldId_);
    edits->addRow(make.Label("Line Number", line_), line_);
    edits->addRow(make.Label("Position", position_), position_);
    edits->addRow(make.Label("Label Text", label_), label_);
    QPushButton* add = make.Button(Print::AddButton, "Add");
    // Enter in any of the four edits clicks Add.
    for (QLineEdit* edit : {fieldId_, line_, position_, label_})
        ClickOnEnter(*edit, *add);
    QPushButton* remove = make.Button(Print::RemoveButton, "Remove");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    auto* definition = new QVBoxLayout;
    definition->addLayout(edits);
    definition->addLayout(buttons);

    list_ = new QTreeWidget(this);
    list_->setAccessibleName(QStringLiteral("Print Items"));
    // The list and the OK and Cancel buttons are entered in controls_ here, so Control returns
    // them as well.
    controls_[Print::ItemList] = list_;
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnCount(static_cast<int>(std::size(kColumns)));
    QStringList titles;
    int listWidth = 0;
    for (std::size_t column = 0; column < std::size(kColumns); ++column) {
        titles << QString::fromLatin1(kColumns[column].title);
        list_->setColumnWidth(static_cast<int>(column), kColumns[column].width);
        listWidth += kColumns[column].width;
    }
    list_->setHeaderLabels(titles);
    list_->setMinimumWidth(listWidth + 2 * list_->frameWidth());

    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    controls_[Print::Ok] = ok->button(QDialogButtonBox::Ok);
    controls_[Print::Cancel] = ok->button(QDialogButtonBox::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(make.Group("Print Definition", definition));
    layout->addWidget(list_);
    layout->addWidget(ok);

    connect(add, &QPushButton::clicked, this, &PrintConfigurationDialog::Add);
    connect(remove, &QPushButton::clicked, this, &PrintConfigurationDialog::Remove);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ok, &QDialogButtonBox::helpRequested, this, [this] { framework::RequestHelp(this, kHelpSection); });
    framework::AddHelpKey(*this, kHelpSection);
    // Shows the items passed in before the dialog is first displayed.
    Refill();
}

QWidget* PrintConfigurationDialog::Control(ControlId control) const
{
    const auto found = controls_.find(control);
    return found == controls_.end() ? nullptr : found->second;
}

void PrintConfigurationDialog::Add()
{
    // The field ID is measured as Windows-1252 bytes, so four characters means four bytes. Any
    // other length is refused with a warning, and the edits keep their text for the user to
    // correct.
    const std::string fieldId = framework::ToWindows1252(fieldId_->text());
    if (fieldId.size() != 4) {
        ShowDialogWarning("The Field ID must contain 4 characters.");
        return;
    }
    const std::string label = framework::ToWindows1252(label_->text());
    // Where the new item lands in the definition is left to AddPrintItem; Refill then shows the
    // list in the definition's order, and the edits are cleared only after an item has been added.
    AddPrintItem(items_, {fieldId, StoredByte(*line_), StoredByte(*position_), label});
    Refill();
    for (QLineEdit* edit : {fieldId_, line_, position_, label_})
        edit->clear();
}

void PrintConfigurationDialog::Remove()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    // Each row keeps its place in the definition, which is the map's order.
    const int place = selected.first()->data(0, Qt::UserRole).toInt();
    // A place outside the current definition removes nothing.
    if (place < 0 || place >= static_cast<int>(items_.size()))
        return;
    // std::next walks the map to the row's place, so place 2 erases the third item in map order.
    items_.erase(std::next(items_.begin(), place));
    Refill();
}

void PrintConfigurationDialog::Refill()
{
    // The list is rebuilt from scratch, so each row's stored place matches items_ after every Add
    // or Remove.
    list_->clear();
    int place = 0;
    for (const auto& [key, item] : items_) {
        auto* row = new QTreeWidgetItem(list_, QStringList{framework::FromWindows1252(item.fieldId),
                                                           QString::number(item.line), QString::number(item.position),
                                                           framework::FromWindows1252(item.label)});
        // The place goes into column 0's user data, where Remove reads it back.
        row->setData(0, Qt::UserRole, place++);
    }
}

} // namespace kib
