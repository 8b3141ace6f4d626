#pragma once

#include "formobject.h"

namespace kib {

// Shows the Palm graffiti shift state. It has no ID in the generated form, and its record
// keeps none.
class GraffitiIndicatorObject : public FormObject {
public:
    ObjectKind GetKind() const override { return ObjectKind::GraffitiIndicator; }
    void ExportPalm(PalmExportTarget& target) const override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;
};

} // namespace kib
