#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace framework {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The answer taken where nobody can be asked; the first button when unset.
    std::optional<MessageAnswer> defaultAnswer;

    MessageAnswer effectiveDefault() const;
};

// Everything the user is told goes through the installed service: a message box with a
// display, standard error without one, a recorder in tests.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const Message& message) = 0;
};

// Writes "Caption: text" (the text alone for a box without caption) to standard error and
// takes the default answer; never waits.
class StderrMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message) override;
};

// Installs `service` for the whole program and returns the one it replaces.
std::unique_ptr<MessageService> InstallMessageService(std::unique_ptr<MessageService> service);
MessageService& CurrentMessageService();

MessageAnswer ShowMessage(const Message& message);
MessageAnswer ShowMessage(const QString& text, const QString& caption, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok);
// A yes-or-no question whose default answer is No, for a step that loses something; true on Yes.
bool Confirm(const QString& text, const QString& caption);

// True when an X or Wayland display is named, so that a person can answer a window.
bool HasDisplay();

} // namespace framework
