#pragma once

#include <optional>

#include "bitmappicture.h"
#include "formobject.h"

namespace kib {

// An imported picture. A bitmap whose stored picture was unusable has none and shows only
// its rectangle.
class BitmapObject : public FormObject {
public:
    std::optional<BitmapPicture> picture;

    ObjectKind GetKind() const override { return ObjectKind::Bitmap; }
    bool ValidateDialog(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;
    // Takes the picture and sizes the object to it, keeping its top-left corner.
    void SetPicture(BitmapPicture newPicture);

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;
};

} // namespace kib
