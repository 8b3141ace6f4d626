#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace converter {

class Form1;

// The conversion window: shows a Form1's controls, writes the user's edits back into them
// and hands every button to its handler.
class Form1Window : public QWidget {
    Q_OBJECT

public:
    explicit Form1Window(Form1& form, QWidget* parent = nullptr);

private:
    QWidget* makeDefinitionFrame();
    QWidget* makeFilesRow();
    QWidget* makeStatusRow();
    QWidget* makeButtonRow();
    void connectForm();
    void refresh();
    void showStatus(const QString& status, qint64 done, qint64 total);

    Form1& form_;
    QLineEdit* xdfFileName_ = nullptr;
    QLineEdit* textFileName_ = nullptr;
    QLineEdit* pdbFileName_ = nullptr;
    QRadioButton* optTextToPalm_ = nullptr;
    QRadioButton* optPalmToText_ = nullptr;
    QButtonGroup* direction_ = nullptr;
    QCheckBox* utf8Text_ = nullptr;
    QLabel* labDBName_ = nullptr;
    QLabel* labCreatorID_ = nullptr;
    QLabel* labType_ = nullptr;
    QLabel* labFields_ = nullptr;
    QLabel* labStatus_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace converter
