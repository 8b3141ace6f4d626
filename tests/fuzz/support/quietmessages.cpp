/*
 * Installs a message service that answers each message with its effective default instead of
 * showing it.
 */
#include "quietmessages.h"

#include "framework/messageservice.h"

namespace {

class QuietMessages : public framework::MessageService {
public:
    framework::MessageAnswer show(const framework::Message& message) override { return message.effectiveDefault(); }
};

} // namespace

void InstallQuietMessages() { framework::InstallMessageService(std::make_unique<QuietMessages>()); }
