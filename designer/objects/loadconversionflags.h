#pragma once

namespace kib {

// Which older record layouts the object readers expect while a project file of an older
// version is read. All false for current files and for clipboard data.
struct LoadConversionFlags {
    bool version3 = false;
    bool before8 = false;
    bool from8to11 = false;
    bool version12 = false;

    static LoadConversionFlags ForVersion(int version)
    {
        return {version == 3, version < 8, version >= 8 && version <= 11, version == 12};
    }
    bool Any() const { return version3 || before8 || from8to11 || version12; }
    bool operator==(const LoadConversionFlags&) const = default;
};

} // namespace kib
