/*
 * Holds a table object's settings: the source database's type and creator, up to five columns each
 * given by a field ID and a width, the edit form, the record set, the frame flag and two linking
 * fields. These are read from and written to a record part, painted, exported and edited through
 * properties template 143.
 */
#pragma once

#include <array>

#include "fixedtext.h"
#include "formobject.h"

namespace kib {

// Rows of another database's records in up to five columns.
class TableObject : public FormObject {
public:
    static constexpr std::int32_t kBlockLength = 72;
    // Sizes both column arrays, so index i of columnFieldIds and index i of columnWidths describe
    // the same column.
    static constexpr std::size_t kColumnCount = 5;

    FixedBytes<5> sourceType{};
    FixedBytes<5> sourceCreator{};
    // Indexed in step with columnWidths, so a field ID whose column has width 0 is not shown.
    std::array<FixedBytes<4>, kColumnCount> columnFieldIds{};
    std::array<std::int16_t, kColumnCount> columnWidths{}; // 0: column not used
    std::int32_t editForm = 0;  // position in "Edit with form:", 0 "(None)"
    std::int32_t recordSet = 0; // 0 all records, 1 related records
    std::int32_t drawFrame = 0;
    FixedBytes<5> sourceField{};
    FixedBytes<5> secondaryField{};

    ObjectKind GetKind() const override { return ObjectKind::Table; }
    int PropertiesTemplate() const override { return 143; }
    void OnDialogInit(DialogControls& controls) override;
    void OnDialogOk(DialogControls& controls) override;
    bool ValidateDialog(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;
    std::optional<int> LinkedForm() const override;
    void RelinkForm(std::optional<int> slot) override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;

private:
    void ReadVersion3Fields(std::span<const std::uint8_t> part);
};

} // namespace kib
