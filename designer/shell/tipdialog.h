#pragma once

#include <QDialog>

#include "designer/accessories/tipoftheday.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kib {

// "Tip of the Day": one tip from the tips file, the next on request, and the choice whether
// to show one when the designer starts. Only "&Close" stores that choice; the file position
// is stored when the dialog ends.
class TipDialog : public QDialog {
    Q_OBJECT

public:
    explicit TipDialog(const QString& tipsPath, QWidget* parent = nullptr);

    QString TipText() const;

private:
    void ShowNextTip();
    void CloseAndRemember();

    TipOfTheDay tips_;
    QLabel* tip_;
    QCheckBox* showAtStartup_;
    QPushButton* next_;
};

} // namespace kib
