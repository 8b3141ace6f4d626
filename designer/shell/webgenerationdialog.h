#pragma once

#include <QDialog>

#include <optional>

#include "designer/generators/webapplication.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kib {

// Generate Web Application: the folder to write the application into and, optionally, the
// CouchDB database its records sync with. OK stays off without a folder; an address that
// cannot be used is explained below it and keeps the dialog open.
class WebGenerationDialog : public QDialog {
    Q_OBJECT

public:
    explicit WebGenerationDialog(const WebGenerationChoice& proposed, QWidget* parent = nullptr);

    WebGenerationChoice Choice() const;
    void accept() override;

private:
    void Browse();
    void UpdateOk();

    QLineEdit* folder_ = nullptr;
    QLineEdit* syncUrl_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the dialog; the choice, or nothing when cancelled.
std::optional<WebGenerationChoice> AskWebGeneration(QWidget* parent, const WebGenerationChoice& proposed);

} // namespace kib
