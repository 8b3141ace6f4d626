#pragma once

#include <cstdint>
#include <memory>

#include "fieldvalue.h"
#include "runtime/ce/database.h"

namespace tesr {

class FormControls;
struct FormDefinition;
class FormManager;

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
    // Stores what the controls show as the current record, or as a new record. The entries of
    // fields this form does not show (another form's, in a database that forms share) stay as
    // they were stored.
    bool SaveCurrentRecord(const FormControls& window);
    // Reads the current record into the field values; false when there is none.
    bool ReadCurrentRecord();
    void ShowCurrentRecord(FormControls& window);
    // Empties the current form's controls: no text, no tick, no date, the fields that start at
    // the current date or time at now. With `definitionTexts` the texts are the definition's
    // instead, as the form makes its controls: entering a form again shows it as freshly made,
    // never with what an earlier visit left in it.
    void ClearFormControls(FormControls& window, bool definitionTexts = false);

    std::int32_t FirstRecord();
    std::int32_t LastRecord();
    std::int32_t NextRecord();
    std::int32_t PreviousRecord();
    void NewRecord();
    bool DeleteCurrentRecord();

    std::int32_t currentIndex() const { return currentIndex_; }
    ce::ObjectId currentRecord() const { return currentRecord_; }
    const FieldValues& fieldValues() const { return values_; }

private:
    const FormDefinition& currentForm() const;
    std::uint32_t recordCount();
    std::int32_t moveTo(std::int64_t index);
    FieldValues mergedWithStored(const QByteArray& stored) const;
    ce::CeResult<std::unique_ptr<ce::Database>> createDatabase(const QString& name);
    void takeSeek(ce::SeekType type, std::int64_t value);
    void reportOpenFailure(ce::ErrorCode error);

    const FormManager& manager_;
    ce::ObjectStore& store_;
    std::unique_ptr<ce::Database> database_;
    bool unusable_ = false; // opening and creating failed: saves are refused
    bool openFailureReported_ = false;
    FieldValues values_;
    std::int32_t currentIndex_ = -1;
    ce::ObjectId currentRecord_ = 0;
};

} // namespace tesr
