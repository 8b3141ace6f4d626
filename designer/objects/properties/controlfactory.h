#pragma once

#include <map>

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
    ControlFactory(QWidget* dialog, std::map<int, QWidget*>& controls);

    // An edit for at most `maxLength` characters; `width` characters wide when given, else
    // as wide as the layout makes it.
    QLineEdit* Edit(int number, int maxLength, int width = 0);
    QCheckBox* Check(int number, const char* text);
    // A check box that the dialog logic toggles.
    QCheckBox* ManualCheck(int number, const char* text);
    QRadioButton* Radio(int number, const char* text);
    // A drop-down list whose entries are chosen, not typed.
    QComboBox* DropList(int number);
    QListWidget* ListBox(int number);
    QPushButton* Button(int number, const char* text);
    // A caption for `buddy`; numbered when the logic changes its text.
    QLabel* Label(const char* text, QWidget* buddy = nullptr, int number = 0);
    QGroupBox* Group(const char* title, QLayout* contents, int number = 0);

private:
    template <class Widget>
    Widget* File(int number, Widget* widget);

    QWidget* dialog_;
    std::map<int, QWidget*>& controls_;
};

} // namespace kib
