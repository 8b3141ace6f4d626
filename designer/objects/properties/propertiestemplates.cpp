/*
 * Lays out the properties dialog of each kind of template with Qt widgets. MakeSharedWidgets
 * creates the ID and text edits with their captions; LayOutPropertiesTemplate then picks a layout
 * by the normalized template number. Each layout places, re-captions or hides those shared widgets
 * and adds its own controls through the ControlFactory under their template numbers. Every layout
 * includes the Location and Positioning groups, which give the shared editor its coordinate edits,
 * their captions and the two mode radios. The finished layout is returned to the caller to
 * install.
 */
#include "propertiestemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "buttontemplate.h"
#include "controlfactory.h"
#include "controltemplate.h"
#include "dialogtemplate.h"
#include "enterkeyclicks.h"
#include "fieldtemplate.h"
#include "popuplisttemplate.h"
#include "sharedcontrol.h"
#include "tabletemplate.h"

namespace kib {

namespace {

// Four-character IDs and database values get edits made with this number for both of Edit's size
// arguments.
constexpr int kIdLength = 4;
constexpr int kCoordinateWidth = 4;
constexpr int kUnlimited = 32767;

// Lays widgets out in a row; with stretch the spare width goes after them, so they stay packed to
// the left.
QLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    if (stretch)
        row->addStretch();
    return row;
}

// Stacks widgets in a column with no stretch, so callers that want the widgets at the top add one
// themselves.
QVBoxLayout* Column(std::initializer_list<QWidget*> widgets)
{
    auto* column = new QVBoxLayout;
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return column;
}

// Hides a widget and hands it back, so a control can be made and hidden in one expression.
QWidget* Hidden(QWidget* widget)
{
    widget->hide();
    return widget;
}

// An "ID:"-style caption followed by its edit.
QLayout* CaptionedId(const char* caption, const SharedWidgets& shared)
{
    // There is only one shared ID caption, so the template that calls this sets the caption the
    // dialog shows.
    shared.idLabel->setText(QString::fromLatin1(caption));
    return Row({shared.idLabel, shared.id});
}

// "Top", "Left", and the edits captioned "Right" or "Width" and "Bottom" or "Height".
QWidget* Location(ControlFactory& make)
{
    auto* location = new QGridLayout;
    // Top and Left get an empty caption number; Right and Bottom get their own, because ShowMode
    // renames those two captions to Width and Height in Relative mode.
    const struct {
        ControlId edit;
        ControlId caption;
        const char* text;
        int row;
        int column;
    } kEdges[] = {{SharedControl::Top, {}, "Top", 0, 0},
                  {SharedControl::Left, {}, "Left", 0, 2},
                  {SharedControl::Right, SharedControl::RightCaption, "Right", 1, 0},
                  {SharedControl::Bottom, SharedControl::BottomCaption, "Bottom", 1, 2}};
    for (const auto& edge : kEdges) {
        QLineEdit* edit = make.Edit(edge.edit, kUnlimited, kCoordinateWidth);
        // Each caption sits in the column left of its edit: Top in row 0 at columns 0 and 1, Left
        // at columns 2 and 3, and Right and Bottom likewise in row 1.
        location->addWidget(make.Label(edge.text, edit, edge.caption), edge.row, edge.column);
        location->addWidget(edit, edge.row, edge.column + 1);
    }
    return make.Group("Location", location);
}

QWidget* Positioning(ControlFactory& make)
{
    return make.Group("Positioning", Column({make.Radio(SharedControl::Absolute, "Absolute"),
                                             make.Radio(SharedControl::Relative, "Relative")}));
}

// Location and positioning side by side, as most templates end.
QLayout* Placement(ControlFactory& make)
{
    QWidget* location = Location(make);
    return Row({location, Positioning(make)});
}

// The layout for any template number not matched in LayOutPropertiesTemplate: ID and text in a
// form with the location and positioning groups below them, and the default value, label font and
// sort groups in a right-hand column.
QLayout* LayOutControlTemplate(ControlFactory& make, const SharedWidgets& shared)
{
    auto* names = new QFormLayout;
    shared.idLabel->setText(QStringLiteral("Field ID:"));
    shared.textLabel->setText(QStringLiteral("Field Text"));
    names->addRow(shared.idLabel, shared.id);
    names->addRow(shared.textLabel, shared.text);
    auto* left = new QVBoxLayout;
    left->addLayout(names);
    left->addWidget(Location(make));
    left->addWidget(Positioning(make));
    left->addStretch();

    using Control = ControlTemplate;
    // Unlike the other groups here, these three take control numbers of their own, so they can be
    // addressed like controls.
    auto* right =
        Column({make.Group("Default Value", Row({make.Check(Control::OnBox, "ON")}), Control::DefaultValueGroup),
                make.Group("Label Font", Row({make.DropList(Control::LabelFontList)}), Control::LabelFontGroup),
                make.Group("Sort by this field", Row({make.Check(Control::SortBox, "Sort")}), Control::SortGroup)});
    right->addStretch();

    auto* layout = new QHBoxLayout;
    // Stretch factor 1 gives the left column all the spare width, leaving the right-hand groups at
    // their natural size.
    layout->addLayout(left, 1);
    layout->addLayout(right);
    return layout;
}

QLayout* LayOutFieldTemplate(ControlFactory& make, const SharedWidgets& shared)
{
    using Control = FieldTemplate;
    // The field template shows no text edit, yet the shared editor writes and reads the text edit
    // for every template, so it is hidden rather than left out.
    Hidden(shared.textLabel);
    Hidden(shared.text);
    shared.idLabel->setText(QStringLiteral("Field ID"));
    QComboBox* type = make.DropList(Control::TypeList);
    QComboBox* font = make.DropList(Control::FontList);
    auto* top = new QHBoxLayout;
    top->addWidget(shared.idLabel);
    top->addWidget(shared.id);
    // Fixed 12-pixel gaps keep the three captioned pairs of the top row apart.
    top->addSpacing(12);
    top->addWidget(make.Label("Field Type", type));
    top->addWidget(type);
    top->addSpacing(12);
    top->addWidget(make.Label("Field Font", font));
    top->addWidget(font);
    top->addStretch();

    auto* options = new QGridLayout;
    options->addWidget(make.Check(Control::SingleLineBox, "Single Line"), 0, 0);
    options->addWidget(make.Check(Control::ScrollBarBox, "Has Scrollbar"), 1, 0);
    options->addWidget(make.Check(Control::SortBox, "Sort database by this field"), 2, 0);
    options->addWidget(make.Check(Control::RightJustifyBox, "Right Justify"), 0, 1);
    options->addWidget(make.Check(Control::ReadOnlyBox, "Read Only"), 1, 1);
    options->addWidget(make.Check(Control::DefaultToNowBox, "Default To Now"), 2, 1);
    options->addWidget(make.Check(Control::NowAlwaysBox, "Now ALWAYs"), 3, 1);
    // Alarm is created but hidden and never placed in a layout.
    Hidden(make.Check(Control::AlarmBox, "Alarm"));

    QLineEdit* equation = make.Edit(Control::EquationEdit, kEquationLength);
    QLineEdit* tableId = make.Edit(Control::TableIdEdit, kIdLength, kIdLength);
    QComboBox* column = make.DropList(Control::ColumnList);
    // Wide enough for two characters.
    column->setMinimumContentsLength(2);
    auto* calculations = new QGridLayout;
    calculations->addWidget(make.Label("Field Equation", equation), 0, 0);
    // The equation spans columns 1 to 4, and column 4 takes the spare width, so the table ID and
    // the column list keep their own sizes.
    calculations->addWidget(equation, 0, 1, 1, 4);
    calculations->addWidget(make.Label("Table ID", tableId), 1, 0);
    calculations->addWidget(tableId, 1, 1);
    calculations->addWidget(make.Label("Column", column), 1, 2);
    calculations->addWidget(column, 1, 3);
    calculations->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(make.Group("Calculations", calculations));
    layout->addLayout(Placement(make));
    return layout;
}

QLayout* LayOutButtonTemplate(ControlFactory& make, const SharedWidgets& shared)
{
    using Control = ButtonTemplate;
    // The button template has no ID edit; it is hidden, not left out, for the same reason as the
    // field template's text edit.
    Hidden(shared.idLabel);
    Hidden(shared.id);
    shared.textLabel->setText(QStringLiteral("ButtonText"));
    QComboBox* style = make.DropList(Control::StyleList);
    style->setEnabled(false); // "Normal Text" is the only style
    QComboBox* action = make.DropList(Control::ActionList);
    // The action list shows up to 16 entries before it scrolls.
    action->setMaxVisibleItems(16);
    auto* settings = new QFormLayout;
    settings->addRow(shared.textLabel, shared.text);
    settings->addRow(make.Label("Button Style:", style), style);
    settings->addRow(make.Label("Action:", action), action);

    auto* layout = new QVBoxLayout;
    layout->addLayout(settings);
    layout->addLayout(Row({make.Check(Control::NoFrameBox, "Don't Draw Frame"),
                           make.ManualCheck(Control::CreateNewBox, "and create new")}));
    // The Printing group is wrapped in a stretching row, so it keeps its natural width at the
    // left.
    layout->addLayout(Row({make.Group("Printing", Row({make.Button(Control::ConfigureButton, "Configure")}))}));
    layout->addLayout(Placement(make));
    return layout;
}

QLayout* LayOutPopupListTemplate(ControlFactory& make, const SharedWidgets& shared)
{
    using Control = PopupListTemplate;
    Hidden(shared.textLabel);
    Hidden(shared.text);
    QWidget* listType = make.Group("List Type", Column({make.Radio(Control::StaticListRadio, "Static Text List"),
                                                        make.Radio(Control::DatabaseLinkRadio, "Database Link")}));

    QLineEdit* type = make.Edit(Control::TypeEdit, kIdLength, kIdLength);
    QLineEdit* creator = make.Edit(Control::CreatorEdit, kIdLength, kIdLength);
    QLineEdit* fieldId = make.Edit(Control::FieldIdEdit, kIdLength, kIdLength);
    auto* database = new QFormLayout;
    database->addRow(make.Label("Type:", type), type);
    database->addRow(make.Label("Creator:", creator), creator);
    database->addRow(make.Label("Field ID:", fieldId), fieldId);
    database->addRow(make.Check(Control::LinkOtherFieldsBox, "Link Other Fields"));

    QListWidget* items = make.ListBox(Control::ItemList);
    items->setSelectionMode(QAbstractItemView::SingleSelection);
    items->setAccessibleName(QStringLiteral("List Items"));
    constexpr int kVisibleItems = 7;
    // The height fits seven lines of the list's font plus the frame above and below; it does not
    // grow with the dialog.
    items->setFixedHeight(items->fontMetrics().height() * kVisibleItems + 2 * items->frameWidth());
    QLineEdit* newItem = make.Edit(Control::ItemEdit, kNewItemLength);
    newItem->setAccessibleName(QStringLiteral("New Item"));
    QPushButton* addItem = make.Button(Control::AddButton, "Add");
    // Enter in the new-item edit clicks Add.
    ClickOnEnter(*newItem, *addItem);
    auto* itemButtons = Column({newItem, addItem, make.Button(Control::DeleteButton, "Delete")});
    itemButtons->addStretch();
    auto* staticText = new QHBoxLayout;
    staticText->addWidget(items, 1);
    staticText->addLayout(itemButtons);

    auto* upper = new QHBoxLayout;
    upper->addWidget(listType);
    upper->addWidget(make.Group("Database Info", database));

    auto* layout = new QVBoxLayout;
    layout->addLayout(CaptionedId("Field ID:", shared));
    layout->addLayout(upper);
    layout->addWidget(make.Group("Static Text", staticText));
    layout->addLayout(Placement(make));
    return layout;
}

QLayout* LayOutTableTemplate(ControlFactory& make, const SharedWidgets& shared)
{
    using Control = TableTemplate;
    Hidden(shared.textLabel);
    Hidden(shared.text);
    QLineEdit* type = make.Edit(Control::TypeEdit, kIdLength, kIdLength);
    QLineEdit* creator = make.Edit(Control::CreatorEdit, kIdLength, kIdLength);
    QWidget* source = make.Group("Source Database", Row({make.Label("Type:", type), type,
                                                          make.Label("Creator ID:", creator), creator}));

    auto* columns = new QGridLayout;
    int row = 0;
    // One grid row for each pair in kTableColumnEdits, numbered from 0 downward: the field ID edit
    // and its caption, then the column width edit and its caption.
    for (const auto& [idEdit, widthEdit] : kTableColumnEdits) {
        QLineEdit* field = make.Edit(idEdit, kIdLength, kIdLength);
        QLineEdit* width = make.Edit(widthEdit, kUnlimited, kCoordinateWidth);
        columns->addWidget(make.Label("Field ID:", field), row, 0);
        columns->addWidget(field, row, 1);
        columns->addWidget(make.Label("Column Width", width), row, 2);
        columns->addWidget(width, row++, 3);
    }
    // The empty fifth column takes the spare width, keeping the edits at their sizes.
    columns->setColumnStretch(4, 1);

    QComboBox* editForm = make.DropList(Control::EditFormList);
    QLineEdit* sourceField = make.Edit(Control::SourceFieldEdit, kIdLength, kIdLength);
    QLineEdit* secondaryField = make.Edit(Control::SecondaryFieldEdit, kIdLength, kIdLength);
    auto* records = new QFormLayout;
    records->addRow(make.Radio(Control::AllRecordsRadio, "Show all records"));
    records->addRow(make.Radio(Control::RelatedRecordsRadio, "Show related records"));
    records->addRow(make.Label("Source Database Field:", sourceField), sourceField);
    records->addRow(make.Label("Secondary Database Field:", secondaryField), secondaryField);

    auto* left = new QVBoxLayout;
    left->addLayout(CaptionedId("Table ID:", shared));
    left->addWidget(source);
    left->addLayout(columns);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(Row({make.Label("Edit with form:", editForm), editForm}));
    right->addWidget(make.Group("Record Set Selection", records));
    right->addWidget(make.Check(Control::DrawFrameBox, "Draw Frame"));
    right->addStretch();

    auto* upper = new QHBoxLayout;
    upper->addLayout(left);
    upper->addLayout(right);
    auto* layout = new QVBoxLayout;
    layout->addLayout(upper);
    layout->addLayout(Placement(make));
    return layout;
}

} // namespace

// The captions given here are replaced by every layout that shows the caption; the layouts also
// decide where the widgets go or hide them.
SharedWidgets MakeSharedWidgets(ControlFactory& make)
{
    SharedWidgets shared{};
    shared.id = make.Edit(SharedControl::Id, kIdLength, kIdLength);
    shared.idLabel = make.Label("Field ID:", shared.id);
    shared.text = make.Edit(SharedControl::Text, kUnlimited);
    shared.textLabel = make.Label("Field Text", shared.text);
    return shared;
}

QLayout* LayOutPropertiesTemplate(int templateNumber, ControlFactory& factory, const SharedWidgets& shared)
{
    // The template number is compared after DialogTemplate::Normalized; any value other than the
    // four kinds listed gets the control template's layout.
    switch (DialogTemplate::Normalized(templateNumber)) {
    case DialogTemplate::kField: return LayOutFieldTemplate(factory, shared);
    case DialogTemplate::kButton: return LayOutButtonTemplate(factory, shared);
    case DialogTemplate::kPopupList: return LayOutPopupListTemplate(factory, shared);
    case DialogTemplate::kTable: return LayOutTableTemplate(factory, shared);
    default: return LayOutControlTemplate(factory, shared);
    }
}

} // namespace kib
