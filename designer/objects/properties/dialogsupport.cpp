/*
 * Helpers shared by the properties dialogs. They map Palm font numbers to font-list positions and
 * back, show the warning when a value is refused, and parse edit text in three ways of differing
 * strictness.
 */
#include "dialogsupport.h"

#include <QString>

#include <charconv>
#include <cstdlib>
#include <limits>

#include "designer/appcaption.h"
#include "framework/messageservice.h"
#include "framework/windows1252.h"

namespace kib {

namespace {

// Each entry's position is its font-list position: font 7 sits at position 3.
constexpr std::array<std::int32_t, 4> kPalmFontIds{0, 1, 2, 7};

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For example, "  ab \t" trims to "ab".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

int PalmFontPosition(std::int32_t fontId)
{
    for (std::size_t position = 0; position < kPalmFontIds.size(); ++position)
        if (kPalmFontIds[position] == fontId)
            return static_cast<int>(position);
    // Unknown font numbers fall back to position 0, so 5 shows as "Standard".
    return 0;
}

std::int32_t PalmFontIdAt(int position)
{
    // A position out of range, such as -1 for no selection, gives font 0.
    return position >= 0 && position < static_cast<int>(kPalmFontIds.size())
               ? kPalmFontIds[static_cast<std::size_t>(position)]
               : 0;
}

void ShowDialogWarning(std::string_view text)
{
    framework::ShowMessage(framework::FromWindows1252(text),
                           QString::fromLatin1(kAppCaption), framework::MessageIcon::Warning);
}

bool RequireFourCharacters(std::string_view text, std::string_view message)
{
    // The length is taken untrimmed, so "   a" passes.
    if (text.size() >= 4)
        return true;
    ShowDialogWarning(message);
    return false;
}

std::optional<int> ParseDialogInteger(std::string_view text)
{
    text = TrimBlanks(text);
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" fails on the end check and a value beyond int fails on the error check. A lone "+" is
    // empty by now.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int LeadingInteger(std::string_view text)
{
    // The copy gives strtol a zero-terminated string, which a string_view need not be. strtol
    // skips leading blanks and stops at the first non-digit, so "  12ab" gives 12.
    const std::string copy(text);
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

std::uint32_t UnsignedDialogNumber(std::string_view text)
{
    text = TrimBlanks(text);
    // A leading sign or any other non-digit gives 0.
    if (text.empty() || !IsDigit(text.front()))
        return 0;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "4294967296" overflows 32 bits and gives 0, as does "42 x".
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace kib
