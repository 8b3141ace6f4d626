#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace converter {

// A message too long for a message box (a listing of 255 fields): its text scrolls inside a
// box that fits the screen, in a fixed-pitch font so that the columns line up.
class LongMessageBox : public QDialog {
    Q_OBJECT

public:
    LongMessageBox(const QString& text, const QString& caption, QWidget* parent = nullptr);

    QPlainTextEdit& textView() { return *text_; }

private:
    QPlainTextEdit* text_;
};

} // namespace converter
