/*
 * Holds the program's single display settings instance and signals only real changes.
 */
#include "designersettings.h"

namespace kib {

DesignerSettings& DesignerSettings::Instance()
{
    static DesignerSettings settings;
    return settings;
}

void DesignerSettings::Set(const DisplaySettings& settings)
{
    // Setting equal values emits nothing, so views skip a needless repaint.
    if (current_ == settings)
        return;
    current_ = settings;
    emit changed();
}

} // namespace kib
