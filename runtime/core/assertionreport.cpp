#include "assertionreport.h"

#include "framework/messageservice.h"

namespace tesr {

void ReportAssertionFailure(const QString& source, int line, const QString& expression)
{
    framework::ShowMessage(QStringLiteral("%1:%2 assertion failure:\n%3").arg(source).arg(line).arg(expression),
                           QString(), framework::MessageIcon::None, framework::MessageButtons::RetryCancel);
}

} // namespace tesr
