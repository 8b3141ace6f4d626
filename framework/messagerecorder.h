#pragma once

#include <QStringList>

#include <deque>
#include <vector>

#include "messageservice.h"

namespace framework {

// Keeps every message it is shown and answers from a script, then with the default.
class MessageRecorder : public MessageService {
public:
    MessageAnswer show(const Message& message) override;

    void scriptAnswer(MessageAnswer answer) { script_.push_back(answer); }
    const std::vector<Message>& messages() const { return messages_; }
    QStringList texts() const;
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
    std::deque<MessageAnswer> script_;
};

// Installs a recorder for the lifetime of the object and puts the previous service back.
class ScopedMessageRecorder {
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

    MessageRecorder& operator*() { return *recorder_; }
    MessageRecorder* operator->() { return recorder_; }

private:
    MessageRecorder* recorder_;
    std::unique_ptr<MessageService> previous_;
};

} // namespace framework
