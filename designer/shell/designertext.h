#pragma once

#include <QString>

#include <string>

namespace kib {

// The project keeps its texts in the single-byte Latin-1 character set; characters outside
// it are stored as '?'.
inline std::string ToDesignerText(const QString& text) { return text.toLatin1().toStdString(); }
inline QString FromDesignerText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kib
