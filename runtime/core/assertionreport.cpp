/*
 * Builds the report as "source:line assertion failure:" followed by the expression, adds the
 * details after a blank line, and shows it through the current message service.
 */
#include "assertionreport.h"

#include <cstdio>

#include "framework/messageservice.h"

namespace tesr {

void ReportAssertionFailure(const QString& source, int line, const QString& expression, const QString& details)
{
    QString text = QStringLiteral("%1:%2 assertion failure:\n%3").arg(source).arg(line).arg(expression);
    if (!details.isEmpty())
        text += QStringLiteral("\n\n") + details;
    // Without a display the message goes to standard error anyway.
    if (!dynamic_cast<framework::StderrMessageService*>(&framework::CurrentMessageService())) {
        // This runs only when the service does not already write to standard error, so the text
        // appears there once.
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    // The button the user picks is not used.
    framework::ShowMessage(text, QString(), framework::MessageIcon::None, framework::MessageButtons::RetryCancel);
}

} // namespace tesr
