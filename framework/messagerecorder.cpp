/*
 * Implements the test recorder. show appends every message and pops the next scripted answer, or
 * returns the message's default once the script is empty. The scoped wrapper swaps a recorder into
 * the global service slot and restores the previous one.
 */
#include "messagerecorder.h"

#include <QStringList>

namespace framework {

MessageAnswer MessageRecorder::show(const Message& message)
{
    messages_.push_back(message);
    if (script_.empty())
        return message.effectiveDefault();
    const MessageAnswer answer = script_.front();
    script_.pop_front();
    return answer;
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Message& m : messages_)
        result << m.text;
    return result;
}

ScopedMessageRecorder::ScopedMessageRecorder()
{
    auto recorder = std::make_unique<MessageRecorder>();
    recorder_ = recorder.get();
    previous_ = InstallMessageService(std::move(recorder));
}

ScopedMessageRecorder::~ScopedMessageRecorder() { InstallMessageService(std::move(previous_)); }

} // namespace framework
