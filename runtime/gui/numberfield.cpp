/*
 * Sets a validator whose pattern also lets through empty text, a lone sign or a lone point, and
 * shows the hint below the field whenever input is refused.
 */
#include "numberfield.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace tesr {

void AcceptOnlyNumbers(QLineEdit& edit)
{
    edit.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*\\.?[0-9]*")), &edit));
    edit.setToolTip(QString::fromLatin1(kNumberFieldHint));
    QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [&edit] {
        QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), QString::fromLatin1(kNumberFieldHint), &edit);
    });
}

} // namespace tesr
