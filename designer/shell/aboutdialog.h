#pragma once

#include <QDialog>

namespace kib {

// "About Tesselvane": the program's picture and version.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

inline constexpr char kVersionText[] = "Version 5.2a";

} // namespace kib
