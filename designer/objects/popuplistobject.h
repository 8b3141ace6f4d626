#pragma once

#include "fixedtext.h"
#include "formobject.h"

namespace kib {

// A database field whose value is picked from a list: a static list of texts, or the
// values of a field of another database.
class PopupListObject : public FormObject {
public:
    static constexpr std::int32_t kBlockLength = 24;
    static constexpr std::int32_t kDatabaseLink = 0x1;    // clear: "Static Text List"
    static constexpr std::int32_t kLinkOtherFields = 0x2; // "Link Other Fields"

    std::int32_t flags = 0;
    FixedBytes<5> databaseType{};
    FixedBytes<5> databaseCreator{};
    FixedBytes<5> databaseFieldId{};
    // `text` holds the static items, each followed by a line feed.

    ObjectKind GetKind() const override { return ObjectKind::PopupList; }
    std::uint32_t GetDataFieldCode() const override { return IdCode(); }
    int PropertiesTemplate() const override { return 142; }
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
