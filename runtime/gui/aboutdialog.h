#pragma once

#include <QDialog>

namespace tesr {

// "About Tesselvane": the runtime's icon and where the application comes from, filling
// the handheld's screen, closed with its OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);
};

} // namespace tesr
