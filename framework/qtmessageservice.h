#pragma once

#include "messageservice.h"

namespace framework {

// Shows messages in modal message boxes over the active window.
class QtMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message) override;
};

} // namespace framework
