#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace framework {

// The handheld's texts are single bytes of the Windows-1252 character set: Latin-1 with
// the euro sign, dashes, curly quotes and a few more in 0x80..0x9F. The five bytes that set
// leaves undefined decode to the control character of the same value and encode back to it,
// so any byte string survives a trip through QString unchanged.

[[nodiscard]] QString FromWindows1252(std::string_view bytes);

// Callers refuse text that does not fit (FitsWindows1252, AcceptOnlyWindows1252) where the
// user types it; a character that still has no byte is left out rather than guessed.
[[nodiscard]] std::string ToWindows1252(const QString& text);

[[nodiscard]] bool FitsWindows1252(QChar c);
[[nodiscard]] bool FitsWindows1252(const QString& text);

// The text without the characters that have no byte in the set.
[[nodiscard]] QString KeepWindows1252(const QString& text);

} // namespace framework
