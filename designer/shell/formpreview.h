#pragma once

#include <QWidget>

#include "designer/objects/objecttable.h"
#include "framework/commandtarget.h"

namespace kib {

class CKibDoc;

// Shows one form's objects on the Palm screen while the designer view is not part of the
// program: it takes the form's objects from its image when it opens, is the form's live
// object table while open, and stores the objects back when it closes.
class FormPreview : public QWidget, public framework::CommandTarget {
    Q_OBJECT

public:
    FormPreview(CKibDoc& document, int formIndex);
    ~FormPreview() override;

    ObjectTable& Objects() { return objects_; }

    bool OnCommand(int id) override;

signals:
    void statusMessage(const QString& text);
    void popupMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CKibDoc& document_;
    ObjectTable objects_;
};

} // namespace kib
