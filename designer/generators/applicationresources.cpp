#include "applicationresources.h"

#include "palmdb/bytewriter.h"

namespace kib {

namespace {

constexpr int kIconSize = 32;
constexpr std::uint16_t kIconRowBytes = 4;

palmdb::ByteWriter BigEndian() { return palmdb::ByteWriter(palmdb::ByteOrder::BigEndian); }

} // namespace

std::vector<std::uint8_t> AppNameResource(const std::string& appName)
{
    palmdb::ByteWriter out = BigEndian();
    out.writeCString(appName);
    return out.take();
}

std::vector<std::uint8_t> AppIconResource(const IconBytes& icon)
{
    palmdb::ByteWriter out = BigEndian();
    out.writeU16(kIconSize);
    out.writeU16(kIconSize);
    out.writeU16(kIconRowBytes);
    out.writeU16(0); // flags
    out.writeZeros(8);
    for (int y = 0; y < kIconSize; ++y) {
        std::uint32_t row = 0;
        for (int x = 0; x < kIconSize; ++x)
            if (icon[static_cast<std::size_t>(x * kIconSize + y)] != 0)
                row |= 0x80000000u >> x;
        out.writeU32(row);
    }
    return out.take();
}

std::vector<std::uint8_t> VersionResource()
{
    palmdb::ByteWriter out = BigEndian();
    out.writeCString("5.2");
    return out.take();
}

std::vector<std::uint8_t> TintResource()
{
    palmdb::ByteWriter out = BigEndian();
    out.writeU32(4);
    return out.take();
}

std::vector<std::uint8_t> AboutAlertResource(const std::string& appName, const std::string& aboutText)
{
    // The button text "OK" goes without its NUL: the container's pad byte after an odd-sized
    // resource supplies it. A space after the about text makes the size odd where needed.
    const bool even = (appName.size() + aboutText.size()) % 2 == 0;
    palmdb::ByteWriter out = BigEndian();
    out.writeU16(0); // alert type: information
    out.writeU16(0); // help resource
    out.writeU16(1); // buttons
    out.writeU16(0); // default button
    out.writeCString(appName);
    out.writeCString(even ? aboutText + ' ' : aboutText);
    out.writeFixedString("OK", 2);
    return out.take();
}

} // namespace kib
