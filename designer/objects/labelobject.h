#pragma once

#include "formobject.h"

namespace kib {

// Static text in one of the four Palm fonts.
class LabelObject : public FormObject {
public:
    std::int32_t fontId = 0; // 0 standard, 1 bold, 2 large, 7 large bold

    ObjectKind GetKind() const override { return ObjectKind::Label; }
    void OnDialogInit(DialogControls& controls) override;
    void OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control) override;
    void OnDialogOk(DialogControls& controls) override;
    bool ValidateDialog(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;
};

} // namespace kib
