#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "fieldvalue.h"
#include "runtime/ce/database.h"

namespace tesr {

class FormControls;
struct FormDefinition;
class FormManager;

// How the controls of a form are emptied.
enum class Clearing {
    ForRecord, // before another record, or a new one, is shown
    AsMade,    // entering the form: the definition's texts, as when its window was made
    ByUser,    // the Clear button: the emptied fields are the user's change to the record
};

// The records of the current form: opens or creates the form's database, keeps the
// position of the current record (-1: a new record not stored yet), stores what the
// form's controls show and shows a stored record in them, and moves between records.
class FormDatabase {
public:
    // The property that holds a record's fields.
    static constexpr ce::PropertyId kRecordProperty = 0x00000041;
    // The longest text a field stores.
    static constexpr qsizetype kMaxFieldText = 255;

    FormDatabase(const FormManager& manager, ce::ObjectStore& store);
    ~FormDatabase();

    // Opens the current form's database, creating it when it is missing, and makes its
    // first record current; true when it was created. A database that can be neither
    // opened nor created is reported (once a run); saving then fails and moving finds nothing.
    bool OpenFormDatabase();
    // Forgets the database of the form before: a form that keeps no records has none.
    void CloseFormDatabase();
    // Stores the fields the user changed since the record was shown: a stored record gets only
    // those, so that what another copy of the application stored in its other fields meanwhile
    // stays; a new record gets everything the form shows, and is not stored at all while
    // nothing was changed. A record nothing was changed in is not written. Entries the form
    // does not show (other forms' fields in a shared database, fields the design no longer
    // has) stay as they were stored. False when a write failed (the user was told).
    bool SaveCurrentRecord(const FormControls& window);
    // Reads the current record into the field values; false when there is none.
    bool ReadCurrentRecord();
    // Shows the current record, when there is one, and takes what the form shows from now on
    // as the record before the user's changes. A date or time the record holds none of shows
    // no date, also in a field that starts at now: only a new record starts there.
    void ShowCurrentRecord(FormControls& window);
    // Empties the current form's controls: no text, no tick, no date, the fields that start at
    // the current date or time at now. Entering a form (`Clearing::AsMade`) shows it as freshly
    // made, with the definition's texts, never with what an earlier visit left in it.
    void ClearFormControls(FormControls& window, Clearing how = Clearing::ForRecord);

    std::int32_t FirstRecord();
    std::int32_t LastRecord();
    std::int32_t NextRecord();
    std::int32_t PreviousRecord();
    void NewRecord();
    // After the record shown was saved: a new record that starts as a copy of it, entries of
    // other forms included, and is stored on the next save with whatever the form then shows.
    // On a new record that was never stored there is nothing to copy.
    void DuplicateRecord();
    bool DeleteCurrentRecord();

    std::int32_t currentIndex() const { return currentIndex_; }
    ce::ObjectId currentRecord() const { return currentRecord_; }
    const FieldValues& fieldValues() const { return values_; }

private:
    using Screen = std::map<std::int32_t, FieldValue>;

    const FormDefinition& currentForm() const;
    Screen screenValues(const FormControls& window) const;
    ce::CeResult<ce::ObjectId> writeRecord(ce::ObjectId record, const std::vector<std::int32_t>& controls,
                                           const Screen& screen, const FieldValues& base, FieldValues& written);
    std::uint32_t recordCount();
    std::int32_t moveTo(std::int64_t index);
    ce::CeResult<std::unique_ptr<ce::Database>> createDatabase(const QString& name);
    void takeSeek(ce::SeekType type, std::int64_t value);
    void reportOpenFailure(ce::ErrorCode error);

    const FormManager& manager_;
    ce::ObjectStore& store_;
    std::unique_ptr<ce::Database> database_;
    bool unusable_ = false; // opening and creating failed: saves are refused
    bool openFailureReported_ = false;
    FieldValues values_;
    // What the form showed when its record was shown, by control ID: the user's changes are
    // what differs from it.
    Screen shown_;
    // A new record made by Duplicate: the entries it starts with.
    std::optional<FieldValues> copy_;
    std::int32_t currentIndex_ = -1;
    ce::ObjectId currentRecord_ = 0;
};

} // namespace tesr
