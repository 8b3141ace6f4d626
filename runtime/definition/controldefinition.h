#pragma once

#include <QString>

#include <cstdint>

#include "controlkind.h"
#include "runtimeaction.h"

namespace tesr {

// One control of a form as the definition file gives it. Positions are window pixels.
struct ControlDefinition {
    std::int32_t controlId = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    ControlKind kind = ControlKind::None;
    RuntimeAction action = RuntimeAction::None;
    std::uint32_t extra = 0; // data field code; a go-to button's target form ID
    QString text;
};

} // namespace tesr
