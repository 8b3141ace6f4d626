/*
 * Shows an object's properties as a Qt dialog built from its template and serves the object's
 * dialog logic through the DialogControls calls, converting text between Qt strings and
 * Windows-1252. The constructor lays out the template's widgets into controls_, fills the fixed
 * lists, connects clicks and list choices to the editor, and then opens the editor on the filled
 * controls. Each call looks up its widget by ID and acts on whichever widget kind it finds: line
 * edit, label, button, group box, combo box or list widget. EditObjectProperties compares the
 * object's storage record before and after the dialog to report any change.
 */
#include "objectpropertiesdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "buttontemplate.h"
#include "controlfactory.h"
#include "designer/objects/formimage.h"
#include "designer/objects/formobject.h"
#include "dialogtemplate.h"
#include "framework/helprequest.h"
#include "framework/windows1252.h"
#include "printconfigurationdialog.h"
#include "propertiestemplates.h"
#include "sharedcontrol.h"

namespace kib {

namespace {

// Everything of the object that the project keeps: its storage record.
std::vector<std::uint8_t> StoredForm(const FormObject& object)
{
    // Saves the object into a form image builder; a builder that fails to finish yields an empty
    // record, which then compares equal to another failed one.
    FormImageBuilder image;
    object.SaveRecord(image);
    const std::optional<FormImage> block = image.Finish();
    if (!block)
        return {};
    return {block->Bytes().begin(), block->Bytes().end()};
}

} // namespace

ObjectPropertiesDialog::ObjectPropertiesDialog(FormObject& object, QWidget* parent)
    : QDialog(parent), editor_(object)
{
    // Unknown template numbers fall back to the control template, for both the caption and the
    // layout.
    const int templateNumber = DialogTemplate::Normalized(object.PropertiesTemplate());
    setWindowTitle(QString::fromLatin1(DialogTemplate::Caption(templateNumber)));

    // The factory works on controls_, the map that every lookup and ConnectControls later read.
    ControlFactory factory(this, controls_);
    const SharedWidgets shared = MakeSharedWidgets(factory);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LayOutPropertiesTemplate(templateNumber, factory, shared));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // Ok and Cancel join the control map so the logic can reach them, but ConnectControls leaves
    // them to the button box's own signals.
    controls_[SharedControl::Ok] = buttons->button(QDialogButtonBox::Ok);
    controls_[SharedControl::Cancel] = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ObjectPropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ObjectPropertiesDialog::reject);
    const QString helpSection = QString::fromLatin1(DialogTemplate::HelpSection(templateNumber));
    // Help never takes the focus, so that a field being left is not checked on the way.
    buttons->button(QDialogButtonBox::Help)->setFocusPolicy(Qt::NoFocus);
    // The same help section serves both the Help button and the help key.
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this, helpSection] { framework::RequestHelp(this, helpSection); });
    framework::AddHelpKey(*this, helpSection);
    layout->addWidget(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order matters: lists are filled before the editor opens, so the logic's selections by
    // index find their entries, and the controls are connected before Open so that later user
    // changes reach the editor.
    DialogTemplate::FillLists(*this, templateNumber);
    ConnectControls();
    editor_.Open(*this);
}

void ObjectPropertiesDialog::ConnectControls()
{
    // Only buttons and combo boxes report to the logic; list widgets, edits and other widgets send
    // nothing.
    for (const auto& [number, widget] : controls_) {
        const ControlId control = number;
        if (control == SharedControl::Ok || control == SharedControl::Cancel)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this, [this, control] {
                // The configure button runs the print configuration first, so its Clicked command
                // sees the updated print items.
                if (control == ButtonTemplate::ConfigureButton)
                    Configure();
                editor_.Command(*this, DialogNotification::Clicked, control);
            });
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // Only the user's choices arrive here: the dialog's own changes block the signal.
            connect(list, &QComboBox::currentIndexChanged, this,
                    [this, control] { editor_.Command(*this, DialogNotification::SelectionChanged, control); });
        }
    }
}

void ObjectPropertiesDialog::Configure()
{
    // The print items are written back only when the configuration dialog is accepted.
    PrintConfigurationDialog configuration(editor_.PrintItems(), this);
    if (configuration.exec() == QDialog::Accepted)
        editor_.PrintItems() = configuration.Items();
}

void ObjectPropertiesDialog::accept()
{
    // When the editor refuses the values, the dialog stays open.
    if (editor_.Accept(*this))
        QDialog::accept();
}

void ObjectPropertiesDialog::done(int result)
{
    // ReturnPrintDefinition runs after the base close for every result, accepted or cancelled.
    QDialog::done(result);
    editor_.ReturnPrintDefinition();
}

QWidget* ObjectPropertiesDialog::Control(ControlId control) const
{
    const auto found = controls_.find(control);
    // Every control the logic asks for is one the template declares and the layout makes.
    Q_ASSERT_X(found != controls_.end(), "ObjectPropertiesDialog::Control", "a control the template lacks");
    // Outside debug builds a missing control becomes null, and each caller's qobject_cast of null
    // fails, so the call does nothing or returns its empty value.
    return found == controls_.end() ? nullptr : found->second;
}

std::string ObjectPropertiesDialog::Text(ControlId control) const
{
    // Each widget kind gives its visible text: a combo box gives its current entry and a group box
    // its title, while other widgets give an empty string.
    QWidget* widget = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return framework::ToWindows1252(edit->text());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return framework::ToWindows1252(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return framework::ToWindows1252(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return framework::ToWindows1252(group->title());
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return framework::ToWindows1252(list->currentText());
    return {};
}

void ObjectPropertiesDialog::SetText(ControlId control, const std::string& text)
{
    QWidget* widget = Control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(framework::FromWindows1252(text));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(framework::FromWindows1252(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(framework::FromWindows1252(text));
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(framework::FromWindows1252(text));
}

bool ObjectPropertiesDialog::IsChecked(ControlId control) const
{
    auto* button = qobject_cast<QAbstractButton*>(Control(control));
    // Widgets that are not buttons count as unchecked.
    return button && button->isChecked();
}

void ObjectPropertiesDialog::SetChecked(ControlId control, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(control));
    if (!button)
        return;
    // A radio button of a group can only be cleared with the group's exclusiveness lifted.
    const bool exclusive = button->autoExclusive();
    // For example, clearing a checked radio button turns exclusiveness off for the call and
    // restores it afterwards; checking keeps it on, so the group's other buttons clear.
    button->setAutoExclusive(exclusive && checked);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

void ObjectPropertiesDialog::Enable(ControlId control, bool enabled)
{
    if (QWidget* widget = Control(control))
        widget->setEnabled(enabled);
}

void ObjectPropertiesDialog::SetFocus(ControlId control)
{
    QWidget* widget = Control(control);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // The whole text is selected so that typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void ObjectPropertiesDialog::AddListItem(ControlId control, const std::string& item)
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Blocking signals keeps this change from reaching the logic as a user's choice.
        const QSignalBlocker quiet(list);
        list->addItem(framework::FromWindows1252(item));
        // A drop-down list starts without a choice, as the logic expects.
        if (list->count() == 1)
            list->setCurrentIndex(-1);
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        box->addItem(framework::FromWindows1252(item));
    }
}

void ObjectPropertiesDialog::RemoveListItem(ControlId control, int index)
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(list);
        // Removal is silent as well.
        list->removeItem(index);
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        // takeItem hands the item over, so it is deleted here.
        delete box->takeItem(index);
        box->clearSelection(); // no other item becomes the chosen one
    }
}

int ObjectPropertiesDialog::ListCount(ControlId control) const
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->count();
    if (auto* box = qobject_cast<QListWidget*>(widget))
        return box->count();
    return 0;
}

std::string ObjectPropertiesDialog::ListItem(ControlId control, int index) const
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return framework::ToWindows1252(list->itemText(index));
    if (auto* box = qobject_cast<QListWidget*>(widget); box && box->item(index))
        return framework::ToWindows1252(box->item(index)->text());
    return {};
}

int ObjectPropertiesDialog::Selection(ControlId control) const
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentIndex();
    // A list widget reports the row of its first selected item, or -1 when none is selected.
    if (auto* box = qobject_cast<QListWidget*>(widget))
        return box->selectedItems().isEmpty() ? -1 : box->row(box->selectedItems().first());
    return -1;
}

void ObjectPropertiesDialog::Select(ControlId control, int index)
{
    QWidget* widget = Control(control);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(list);
        // An index outside the entries shows no choice, matching the in-memory controls.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
        box->setCurrentRow(index >= 0 && index < box->count() ? index : -1);
    }
}

bool EditObjectProperties(FormObject& object, QWidget* parent)
{
    // Cancel is not "nothing changed": a print definition confirmed on the way stays.
    const std::vector<std::uint8_t> before = StoredForm(object);
    ObjectPropertiesDialog dialog(object, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Accepting counts as a change even when the values are the same as before.
    return accepted || StoredForm(object) != before;
}

} // namespace kib
