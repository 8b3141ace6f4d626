#pragma once

#include <QCheckBox>

namespace kib {

// A check box that does not change its state when clicked: the dialog logic decides, on
// the click it is told about, whether it becomes checked.
class ManualCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

} // namespace kib
