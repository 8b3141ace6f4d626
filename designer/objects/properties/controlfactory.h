#pragma once

#include <map>

#include "controlid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kib {

// Makes the widgets of a dialog template and files each under its control number, so that
// the dialog logic can reach it by that number. Texts are the single-byte texts of the
// templates. Layouts take the widgets over afterwards.
class ControlFactory {
public:
    ControlFactory(QWidget* dialog, std::map<ControlId, QWidget*>& controls);

    // An edit for at most `maxLength` characters; `width` characters wide when given, else
    // as wide as the layout makes it.
    QLineEdit* Edit(ControlId number, int maxLength, int width = 0);
    QCheckBox* Check(ControlId number, const char* text);
    // A check box that the dialog logic toggles.
    QCheckBox* ManualCheck(ControlId number, const char* text);
    QRadioButton* Radio(ControlId number, const char* text);
    // A drop-down list whose entries are chosen, not typed.
    QComboBox* DropList(ControlId number);
    QListWidget* ListBox(ControlId number);
    QPushButton* Button(ControlId number, const char* text);
    // A caption for `buddy`; numbered when the logic changes its text.
    QLabel* Label(const char* text, QWidget* buddy = nullptr, ControlId number = {});
    QGroupBox* Group(const char* title, QLayout* contents, ControlId number = {});

private:
    template <class Widget>
    Widget* File(ControlId number, Widget* widget);

    QWidget* dialog_;
    std::map<ControlId, QWidget*>& controls_;
};

} // namespace kib
