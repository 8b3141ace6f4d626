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

#include "controlfactory.h"
#include "dialogtemplate.h"
#include "enterkeyclicks.h"

namespace kib {

namespace {

using namespace SharedControl;

constexpr int kIdLength = 4;
constexpr int kCoordinateWidth = 4;
constexpr int kUnlimited = 32767;

QLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    if (stretch)
        row->addStretch();
    return row;
}

QVBoxLayout* Column(std::initializer_list<QWidget*> widgets)
{
    auto* column = new QVBoxLayout;
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return column;
}

QWidget* Hidden(QWidget* widget)
{
    widget->hide();
    return widget;
}

// An "ID:"-style caption followed by its edit.
QLayout* CaptionedId(const char* caption, const SharedControls& shared)
{
    shared.idLabel->setText(QString::fromLatin1(caption));
    return Row({shared.idLabel, shared.id});
}

// "Top", "Left", and the edits captioned "Right" or "Width" and "Bottom" or "Height".
QWidget* Location(ControlFactory& make)
{
    auto* location = new QGridLayout;
    const struct {
        int edit;
        int caption;
        const char* text;
        int row;
        int column;
    } kEdges[] = {{kTop, 0, "Top", 0, 0},
                  {kLeft, 0, "Left", 0, 2},
                  {kRight, kRightCaption, "Right", 1, 0},
                  {kBottom, kBottomCaption, "Bottom", 1, 2}};
    for (const auto& edge : kEdges) {
        QLineEdit* edit = make.Edit(edge.edit, kUnlimited, kCoordinateWidth);
        location->addWidget(make.Label(edge.text, edit, edge.caption), edge.row, edge.column);
        location->addWidget(edit, edge.row, edge.column + 1);
    }
    return make.Group("Location", location);
}

QWidget* Positioning(ControlFactory& make)
{
    return make.Group("Positioning", Column({make.Radio(kAbsolute, "Absolute"), make.Radio(kRelative, "Relative")}));
}

// Location and positioning side by side, as most templates end.
QLayout* Placement(ControlFactory& make)
{
    QWidget* location = Location(make);
    return Row({location, Positioning(make)});
}

QLayout* ControlTemplate(ControlFactory& make, const SharedControls& shared)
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

    auto* right = Column({make.Group("Default Value", Row({make.Check(DialogTemplate::kOnBox, "ON")}), 1078),
                          make.Group("Label Font", Row({make.DropList(DialogTemplate::kLabelFontList)}), 1120),
                          make.Group("Sort by this field", Row({make.Check(DialogTemplate::kSortBox, "Sort")}), 1079)});
    right->addStretch();

    auto* layout = new QHBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right);
    return layout;
}

QLayout* FieldTemplate(ControlFactory& make, const SharedControls& shared)
{
    Hidden(shared.textLabel);
    Hidden(shared.text);
    shared.idLabel->setText(QStringLiteral("Field ID"));
    QComboBox* type = make.DropList(1070);
    QComboBox* font = make.DropList(1079);
    auto* top = new QHBoxLayout;
    top->addWidget(shared.idLabel);
    top->addWidget(shared.id);
    top->addSpacing(12);
    top->addWidget(make.Label("Field Type", type));
    top->addWidget(type);
    top->addSpacing(12);
    top->addWidget(make.Label("Field Font", font));
    top->addWidget(font);
    top->addStretch();

    auto* options = new QGridLayout;
    options->addWidget(make.Check(1018, "Single Line"), 0, 0);
    options->addWidget(make.Check(1020, "Has Scrollbar"), 1, 0);
    options->addWidget(make.Check(1076, "Sort database by this field"), 2, 0);
    options->addWidget(make.Check(1081, "Right Justify"), 0, 1);
    options->addWidget(make.Check(1082, "Read Only"), 1, 1);
    options->addWidget(make.Check(1084, "Default To Now"), 2, 1);
    options->addWidget(make.Check(1019, "Now ALWAYs"), 3, 1);
    Hidden(make.Check(1095, "Alarm"));

    QLineEdit* equation = make.Edit(1006, DialogTemplate::kEquationLength);
    QLineEdit* tableId = make.Edit(1103, kIdLength, kIdLength);
    QComboBox* column = make.DropList(1100);
    column->setMinimumContentsLength(2);
    auto* calculations = new QGridLayout;
    calculations->addWidget(make.Label("Field Equation", equation), 0, 0);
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

QLayout* ButtonTemplate(ControlFactory& make, const SharedControls& shared)
{
    Hidden(shared.idLabel);
    Hidden(shared.id);
    shared.textLabel->setText(QStringLiteral("ButtonText"));
    QComboBox* style = make.DropList(1021);
    style->setEnabled(false); // "Normal Text" is the only style
    QComboBox* action = make.DropList(1020);
    action->setMaxVisibleItems(16);
    auto* settings = new QFormLayout;
    settings->addRow(shared.textLabel, shared.text);
    settings->addRow(make.Label("Button Style:", style), style);
    settings->addRow(make.Label("Action:", action), action);

    auto* layout = new QVBoxLayout;
    layout->addLayout(settings);
    layout->addLayout(Row({make.Check(1041, "Don't Draw Frame"), make.ManualCheck(1054, "and create new")}));
    layout->addLayout(Row({make.Group("Printing", Row({make.Button(1107, "Configure")}))}));
    layout->addLayout(Placement(make));
    return layout;
}

QLayout* PopupListTemplate(ControlFactory& make, const SharedControls& shared)
{
    Hidden(shared.textLabel);
    Hidden(shared.text);
    QWidget* listType = make.Group(
        "List Type", Column({make.Radio(1032, "Static Text List"), make.Radio(1033, "Database Link")}));

    QLineEdit* type = make.Edit(1039, kIdLength, kIdLength);
    QLineEdit* creator = make.Edit(1041, kIdLength, kIdLength);
    QLineEdit* fieldId = make.Edit(1043, kIdLength, kIdLength);
    auto* database = new QFormLayout;
    database->addRow(make.Label("Type:", type), type);
    database->addRow(make.Label("Creator:", creator), creator);
    database->addRow(make.Label("Field ID:", fieldId), fieldId);
    database->addRow(make.Check(1096, "Link Other Fields"));

    QListWidget* items = make.ListBox(1035);
    items->setSelectionMode(QAbstractItemView::SingleSelection);
    items->setAccessibleName(QStringLiteral("List Items"));
    constexpr int kVisibleItems = 7;
    items->setFixedHeight(items->fontMetrics().height() * kVisibleItems + 2 * items->frameWidth());
    QLineEdit* newItem = make.Edit(1040, DialogTemplate::kNewItemLength);
    newItem->setAccessibleName(QStringLiteral("New Item"));
    QPushButton* addItem = make.Button(1036, "Add");
    ClickOnEnter(*newItem, *addItem);
    auto* itemButtons = Column({newItem, addItem, make.Button(1037, "Delete")});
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

QLayout* TableTemplate(ControlFactory& make, const SharedControls& shared)
{
    Hidden(shared.textLabel);
    Hidden(shared.text);
    QLineEdit* type = make.Edit(1043, kIdLength, kIdLength);
    QLineEdit* creator = make.Edit(1044, kIdLength, kIdLength);
    QWidget* source = make.Group("Source Database", Row({make.Label("Type:", type), type,
                                                          make.Label("Creator ID:", creator), creator}));

    auto* columns = new QGridLayout;
    for (int row = 0; row < 5; ++row) {
        QLineEdit* field = make.Edit(1048 + 2 * row, kIdLength, kIdLength);
        QLineEdit* width = make.Edit(1049 + 2 * row, kUnlimited, kCoordinateWidth);
        columns->addWidget(make.Label("Field ID:", field), row, 0);
        columns->addWidget(field, row, 1);
        columns->addWidget(make.Label("Column Width", width), row, 2);
        columns->addWidget(width, row, 3);
    }
    columns->setColumnStretch(4, 1);

    QComboBox* editForm = make.DropList(1058);
    QLineEdit* sourceField = make.Edit(1045, kIdLength, kIdLength);
    QLineEdit* secondaryField = make.Edit(1046, kIdLength, kIdLength);
    auto* records = new QFormLayout;
    records->addRow(make.Radio(1059, "Show all records"));
    records->addRow(make.Radio(1060, "Show related records"));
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
    right->addWidget(make.Check(1061, "Draw Frame"));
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

SharedControls MakeSharedControls(ControlFactory& make)
{
    SharedControls shared{};
    shared.id = make.Edit(kId, kIdLength, kIdLength);
    shared.idLabel = make.Label("Field ID:", shared.id);
    shared.text = make.Edit(kText, kUnlimited);
    shared.textLabel = make.Label("Field Text", shared.text);
    return shared;
}

QLayout* LayOutPropertiesTemplate(int templateNumber, ControlFactory& factory, const SharedControls& shared)
{
    switch (DialogTemplate::Normalized(templateNumber)) {
    case DialogTemplate::kField: return FieldTemplate(factory, shared);
    case DialogTemplate::kButton: return ButtonTemplate(factory, shared);
    case DialogTemplate::kPopupList: return PopupListTemplate(factory, shared);
    case DialogTemplate::kTable: return TableTemplate(factory, shared);
    default: return ControlTemplate(factory, shared);
    }
}

} // namespace kib
