#pragma once

#include <QWidget>

#include "framework/commandtarget.h"

namespace kib {

class CKibDoc;

// Shows the application icon cell by cell, with its previews at actual and double size,
// while the icon editor is not part of the program. Keeps the icon tools usable so that the
// choice of tool can be made.
class IconGridView : public QWidget, public framework::CommandTarget {
    Q_OBJECT

public:
    explicit IconGridView(CKibDoc& document);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, framework::CommandState& state) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CKibDoc& document_;
};

} // namespace kib
