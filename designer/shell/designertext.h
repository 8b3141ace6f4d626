#pragma once

#include <QString>

#include <string>

#include "framework/windows1252.h"

namespace kib {

// The project keeps its texts as single bytes of the handheld's character set.
inline std::string ToDesignerText(const QString& text) { return framework::ToWindows1252(text); }
inline QString FromDesignerText(const std::string& text) { return framework::FromWindows1252(text); }

} // namespace kib
