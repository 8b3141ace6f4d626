#pragma once

#include <QValidator>

class QLineEdit;

namespace framework {

// Refuses, as it is typed or pasted, any character the handheld's single-byte character set
// cannot hold, so that a text never reaches a stored file with a character replaced.
class Windows1252Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

// Gives the field a Windows1252Validator that the field owns.
void AcceptOnlyWindows1252(QLineEdit& edit);

} // namespace framework
