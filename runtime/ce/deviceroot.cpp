/*
 * Chooses the device root; TESR_DEVICE_ROOT unset or set to empty both give the program folder.
 */
#include "deviceroot.h"

#include "framework/programfolder.h"

namespace ce {

QString DeviceRoot()
{
    const QString root = qEnvironmentVariable("TESR_DEVICE_ROOT");
    return root.isEmpty() ? framework::ProgramFolder() : root;
}

} // namespace ce
