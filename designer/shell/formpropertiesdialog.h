#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kib {

struct FormSlot;

// The Form Properties dialog: a form's name, whether it is the main form, and whether it
// keeps its records in a database of its own, with that database's name, type and creator
// or the application's defaults.
class FormPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kNameLength = 32;

    // `appName` and `creatorId` fill the database fields when the defaults are given up.
    FormPropertiesDialog(const FormSlot& slot, std::string appName, std::string creatorId, QWidget* parent = nullptr);

    // Puts the dialog's values into the slot (after OK).
    void StoreInto(FormSlot& slot) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void OnUseDefaultValuesClicked();
    // The focus leaves a four-character field: says so when it holds fewer and keeps the focus there.
    void CheckFourCharacters(QLineEdit* field, const QString& message);

    QLineEdit* name_ = nullptr;
    QCheckBox* primary_ = nullptr;
    QCheckBox* useDefaults_ = nullptr;
    QLineEdit* databaseName_ = nullptr;
    QLineEdit* type_ = nullptr;
    QLineEdit* creator_ = nullptr;
    QRadioButton* modal_ = nullptr;
    QRadioButton* nonModal_ = nullptr;
    QCheckBox* mainForm_ = nullptr;
    std::string appName_;
    std::string creatorId_;
    // 0 Modal, 1 Non-Modal: the form's choice, carried through unchanged.
    int modalChoice_ = -1;
    bool checking_ = false;
};

} // namespace kib
