#pragma once

#include <QIcon>

namespace tesr {

// The runtime's own icon: a small handheld screen.
QIcon RuntimeIcon();

} // namespace tesr
