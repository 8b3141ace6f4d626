#pragma once

#include <QWidget>

#include "designer/document/projectdata.h"

namespace kib {

// The Application Properties window's view of the icon: the visible part of the Palm icon
// (columns 5 to 27, rows 0 to 21) at one screen pixel per icon pixel.
class IconPreview : public QWidget {
    Q_OBJECT

public:
    explicit IconPreview(const IconBytes& icon, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IconBytes& icon_;
};

} // namespace kib
