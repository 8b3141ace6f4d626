#pragma once

#include "formobject.h"

namespace kib {

// An area the handheld user draws in; the drawing is a value of the form's record.
class DigitalInkObject : public FormObject {
public:
    ObjectKind GetKind() const override { return ObjectKind::DigitalInk; }
    std::uint32_t GetDataFieldCode() const override { return IdCode(); }
    bool ValidateDialog(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;
};

} // namespace kib
