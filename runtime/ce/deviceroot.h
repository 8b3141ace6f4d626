#pragma once

#include <QString>

namespace ce {

// The root folder of the emulated handheld: TESR_DEVICE_ROOT when set, else the folder
// of the running program.
QString DeviceRoot();

} // namespace ce
