#pragma once

#include "framework/qtmessageservice.h"

namespace converter {

// Message boxes as usual; a text taller than fits on the screen is shown in a box of its own
// whose text scrolls, since a message box grows with its text past the screen's edge.
class ScrollingMessageService : public framework::QtMessageService {
public:
    framework::MessageAnswer show(const framework::Message& message) override;

    // The text has more lines than a message box shows on the screen.
    static bool IsTooTall(const QString& text);
};

} // namespace converter
