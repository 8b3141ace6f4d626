/*
 * Holds the program-wide message service in a function-local static that starts as the
 * standard-error service, so messages work before anything is installed. InstallMessageService
 * swaps ownership in and out of that slot. ShowMessage and Confirm go through whichever service is
 * current, and effectiveDefault gives every service the same answer to take when nobody is asked.
 */
#include "messageservice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

namespace framework {

namespace {

std::unique_ptr<MessageService>& installed()
{
    static std::unique_ptr<MessageService> service = std::make_unique<StderrMessageService>();
    return service;
}

} // namespace

MessageAnswer Message::effectiveDefault() const
{
    if (defaultAnswer)
        return *defaultAnswer;
    // With no explicit default, the first button of the set wins: OkCancel gives Ok, YesNoCancel
    // gives Yes.
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Retry;
    }
    return MessageAnswer::Ok;
}

MessageAnswer StderrMessageService::show(const Message& message)
{
    const QString prefix = message.caption.isEmpty() ? QString() : message.caption + QStringLiteral(": ");
    const QByteArray line = (prefix + message.text).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    return message.effectiveDefault();
}

std::unique_ptr<MessageService> InstallMessageService(std::unique_ptr<MessageService> service)
{
    // The swap hands the old service back to the caller, which may keep it and reinstall it later,
    // as ScopedMessageRecorder does.
    std::swap(installed(), service);
    return service;
}

MessageService& CurrentMessageService() { return *installed(); }

MessageAnswer ShowMessage(const Message& message) { return CurrentMessageService().show(message); }

MessageAnswer ShowMessage(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    return ShowMessage(Message{text, caption, icon, buttons, std::nullopt});
}

bool Confirm(const QString& text, const QString& caption)
{
    return ShowMessage(Message{text, caption, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}) ==
           MessageAnswer::Yes;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace framework
