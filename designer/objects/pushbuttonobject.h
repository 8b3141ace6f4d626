#pragma once

#include "formobject.h"

namespace kib {

// Positions in the push button's "Action:" list, which are the stored action codes.
enum class ButtonAction : std::int16_t {
    NoAction = 0,
    CreateNewRecord = 1,
    DeleteCurrentRecord = 2,
    DuplicateCurrentRecord = 3,
    ClearAllFields = 4,
    GoToFirstRecord = 5,
    GoToPreviousRecord = 6,
    GoToNextRecord = 7,
    GoToLastRecord = 8,
    BeamCurrentRecord = 9,
    ScanData = 10,
    Print = 11,
    GoToRandomRecord = 12,
    SortByKeyField = 13,
    ReverseSortByKeyField = 14,
    SelectPenColor = 15,
    EraseDink = 16,
    PhoneLookup = 17,
    ExitApplication = 18,
    PlayAlarmSound = 19,
    PlaySystemStartupSound = 20,
    FastAnimation = 21,
    NormalAnimation = 22,
    SlowAnimation = 23,
    PenNormalWidth = 24,
    PenWideWidth = 25,
    PenHugeWidth = 26,
    PenEraseMode = 27,
    Separator = 28,
    // 29 + k: go to the form in slot k.
    FirstGotoForm = 29,
};

// A command button carrying an action and, for printing, a print definition.
class PushButtonObject : public FormObject {
public:
    static constexpr std::int32_t kBlockLength = 24;

    std::int16_t buttonStyle = 0; // the style list has only "Normal Text"
    std::int16_t actionCode = 0;  // a ButtonAction value
    std::int32_t noFrame = 0;     // "Don't Draw Frame"
    std::int32_t createNew = 0;   // "and create new", with a "Goto Form" action

    ObjectKind GetKind() const override { return ObjectKind::PushButton; }
    int PropertiesTemplate() const override { return 140; }
    void OnDialogInit(DialogControls& controls) override;
    void OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control) override;
    void OnDialogOk(DialogControls& controls) override;
    void ExportPalm(PalmExportTarget& target) const override;
    std::optional<int> LinkedForm() const override;
    // Without a form the button has no action left, and nothing to create a record for.
    void RelinkForm(std::optional<int> slot) override;

protected:
    bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) override;
    RecordPart WritePart() const override;
    void Paint(QPainter& painter, Ink ink) const override;

private:
    void ReadPrintItems(std::span<const std::uint8_t> part, std::int32_t textLength, std::int32_t count);
};

} // namespace kib
