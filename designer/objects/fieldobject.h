#pragma once

#include "fixedtext.h"
#include "formobject.h"

namespace kib {

// A data-entry field: one value of the form's record, of the type its type code says.
class FieldObject : public FormObject {
public:
    static constexpr std::int32_t kBlockLength = 116;
    static constexpr std::size_t kEquationSize = 102;

    // Palm OS field attribute bits the designer sets.
    static constexpr std::uint16_t kEditable = 0x2000;
    static constexpr std::uint16_t kSingleLine = 0x1000;
    static constexpr std::uint16_t kNowAlways = 0x0400; // the dynamic-size bit, used for "Now ALWAYs"
    static constexpr std::uint16_t kRightJustify = 0x0020;
    static constexpr std::uint16_t kHasScrollBar = 0x0004;

    std::uint16_t fieldAttributes = kEditable;
    // 0 to 9 for the entries of the "Field Type" list; 0x4000 and 0x8000 to 0x8003 for the
    // date and time variants. The kind follows from it.
    std::uint16_t fieldType = 0;
    std::uint8_t sortField = 0;
    std::uint8_t hasEquation = 0;
    // Zero-terminated equation text; for the two table column types the table ID in bytes
    // 0 to 3 and the column index in byte 4.
    FixedBytes<kEquationSize> equation{};
    std::int32_t fontId = 0;

    ObjectKind GetKind() const override;
    void ReportSortField(std::uint32_t& code) const override;
    std::string GetEquation() const override;
    std::uint32_t GetDataFieldCode() const override { return IdCode(); }
    int PropertiesTemplate() const override { return 139; }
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
