#pragma once

#include "formobject.h"

namespace kib {

// What check boxes and radio buttons share: a yes/no value of the form's record under
// their ID, with a default and an optional role as the database's sort field.
class CheckableObject : public FormObject {
public:
    static constexpr std::int32_t kDefaultOn = 0x1; // "ON"
    static constexpr std::int32_t kSortField = 0x2; // "Sort"

    std::int32_t flags = 0;

    void ReportSortField(std::uint32_t& code) const override;
    std::uint32_t GetDataFieldCode() const override { return IdCode(); }
    void OnDialogInit(DialogControls& controls) override;
    void OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control) override;
    void OnDialogOk(DialogControls& controls) override;
    bool ValidateDialog(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;
    // The box or circle in the 7 by 7 square at (left + 4, top + 4).
    virtual void PaintMark(QPainter& painter, const QRect& square, Ink ink) const = 0;
};

} // namespace kib
