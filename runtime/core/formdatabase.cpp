/*
 * Keeps the current form's records in a device object store. OpenFormDatabase opens the database
 * named from the definition file and the form's type and creator, or creates it. The
 * First/Last/Next/Previous methods then move a position: currentIndex_, with currentRecord_ as
 * that record's identifier. ReadCurrentRecord and ShowCurrentRecord use that position to load
 * values_ and fill the window, and they, like ClearFormControls, set shown_ to what the window
 * displays. SaveCurrentRecord compares the window with shown_ and rewrites the stored blob through
 * the store's rewrite callback, while DuplicateRecord leaves starting entries in copy_ for the
 * next save of a new record.
 */
#include "formdatabase.h"

#include "opendatabase.h"
#include "runtime/definition/databasename.h"
#include "fieldmatch.h"
#include "formcontrols.h"
#include "formmanager.h"
#include "framework/messageservice.h"
#include "recordblob.h"

#include <set>
#include <utility>

namespace tesr {

namespace {

// Name, type and flags given; records stored uncompressed.
constexpr std::uint32_t kCreateFlags = 0x00010013;

// The database type is the creator's four bytes read as a little-endian number.
std::uint32_t littleEndianCode(const QByteArray& code)
{
    std::uint32_t value = 0;
    // Bytes are folded from the fourth down to the first, so the first byte ends lowest: bytes 01
    // 02 03 04 give 0x04030201. Bytes past the fourth are ignored, a shorter code leaves the high
    // bytes zero, and an empty one gives 0.
    for (qsizetype i = std::min<qsizetype>(code.size(), 4) - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(code[i]);
    return value;
}

// Forms that share a database may hold more fields together than a record can; the fields on
// show are the ones the user is saving, so the others give way, the last first.
void keepWithinLimit(FieldValues& entries, const std::map<std::int32_t, ControlDefinition>& controls)
{
    // Nothing is dropped while the record fits; past the limit only entries that match no control
    // of the current form are removed.
    if (entries.size() <= kMaxRecordEntries)
        return;
    std::set<const FieldValue*> shown;
    // MatchEntries pairs controls with entries in `entries`; the addresses of those entries mark
    // the ones that must stay.
    for (const auto& [controlId, entry] : MatchEntries(controls, entries))
        shown.insert(&entry->second);
    // Walks back from the end. Erase returns the entry after the removed one, so the decrement at
    // the top still reaches each earlier entry. When only shown entries remain, the loop stops at
    // the beginning even if the count is still over the limit, and BuildRecordBlob then writes
    // only the first kMaxRecordEntries.
    for (auto it = entries.end(); it != entries.begin() && entries.size() > kMaxRecordEntries;) {
        --it;
        if (!shown.contains(&it->second))
            it = entries.erase(it);
    }
}

} // namespace

// Only references are kept, so the manager and store must outlive this object; FormManager builds
// it as its own member.
FormDatabase::FormDatabase(const FormManager& manager, ce::ObjectStore& store) : manager_(manager), store_(store) {}

FormDatabase::~FormDatabase() = default;

const FormDefinition& FormDatabase::currentForm() const
{
    // Looked up on every call, so everything here follows the manager's current form ID as soon as
    // it changes.
    return manager_.definition().Form(manager_.currentFormId());
}

void FormDatabase::reportOpenFailure(ce::ErrorCode error)
{
    // Marking the database unusable makes SaveCurrentRecord go on to a write that fails and is
    // reported, instead of returning quietly as it does for a form without a database.
    unusable_ = true;
    // The cause (a full or read-only device, usually) holds for every form: say it once.
    if (std::exchange(openFailureReported_, true))
        return;
    // A memory shortage gets its own text, and any other code is shown as its unsigned number.
    // openFailureReported_ is never cleared here, so this shows at most once for this object.
    framework::ShowMessage(error == ce::ErrorCode::NotEnoughMemory
                               ? QStringLiteral("Not enough memory")
                               : QStringLiteral("ERROR: CeCreateDatabaseEx failed (%1)").arg(static_cast<std::uint32_t>(error)),
                           QString());
}

bool FormDatabase::OpenFormDatabase()
{
    // The previous form's database and everything read from it are dropped first, so a failed open
    // leaves no stale record behind.
    database_.reset();
    unusable_ = false;
    values_.clear();
    copy_.reset();
    const FormDefinition& form = currentForm();
    const QString& file = manager_.definition().definitionFileName();
    // Index 0 is assumed until the seek below confirms it. With an empty database the seek fails
    // and leaves index 0 with record 0, and ReadCurrentRecord then finds nothing because the count
    // is zero.
    currentIndex_ = 0;
    currentRecord_ = 0;
    auto opened = OpenNamedDatabase(store_, file, form.databaseType, form.databaseCreator);
    if (opened) {
        database_ = std::move(opened).value();
        takeSeek(ce::SeekType::FromBeginning, 0);
        // An existing database reports false, since nothing was created.
        return false;
    }
    // A memory shortage is not taken as a missing database: no create is tried, and the database
    // stays unset.
    if (opened.error() == ce::ErrorCode::NotEnoughMemory) {
        reportOpenFailure(opened.error());
        return false;
    }
    // A fresh database has no records, so the position is that of a new record.
    currentIndex_ = -1;
    auto made = createDatabase(DatabaseName(file, form.databaseType, form.databaseCreator));
    if (made)
        database_ = std::move(made).value();
    else
        reportOpenFailure(made.error());
    // True on this path whether the create succeeded or failed; a failure has already been
    // reported and marked.
    return true;
}

ce::CeResult<std::unique_ptr<ce::Database>> FormDatabase::createDatabase(const QString& name)
{
    // The database's type number is made from the form's creator code, not from its type.
    const auto created = store_.CreateDatabase(name, littleEndianCode(currentForm().databaseCreator), kCreateFlags);
    if (created)
        return store_.OpenDatabase(created.value());
    // Another copy of the application on this device made it since we looked: use theirs.
    if (created.error() == ce::ErrorCode::DuplicateName)
        return store_.OpenDatabase(name);
    // Any other create error is passed on unchanged for reportOpenFailure.
    return ce::CeResult<std::unique_ptr<ce::Database>>::failure(created.error());
}

void FormDatabase::CloseFormDatabase()
{
    database_.reset();
    unusable_ = false;
    // NewRecord resets the position and forgets the values and any duplicate copy, so nothing of
    // the earlier form remains.
    NewRecord();
}

FormDatabase::Screen FormDatabase::screenValues(const FormControls& window) const
{
    Screen screen;
    for (const auto& [controlId, control] : currentForm().controls) {
        // Kind and extra come from the definition, so two readings of the same screen compare
        // equal field by field.
        FieldValue value{control.kind, control.extra, 0, {}, {}};
        // Text is cut to kMaxFieldText characters here, so the comparison with shown_ sees the
        // stored length. Controls of any other kind are skipped and never stored.
        if (IsTextKind(control.kind))
            value.text = window.text(controlId).left(kMaxFieldText);
        else if (IsCheckKind(control.kind))
            value.number = window.isChecked(controlId) ? 1 : 0;
        else if (IsDateTimeKind(control.kind))
            value.dateTime = window.dateTime(controlId);
        else
            continue;
        screen.emplace(controlId, std::move(value));
    }
    return screen;
}

bool FormDatabase::SaveCurrentRecord(const FormControls& window)
{
    const Screen screen = screenValues(window);
    // `all` lists every control in the screen. `changed` lists those whose value differs from
    // shown_, or that were not there when the record was shown.
    std::vector<std::int32_t> changed, all;
    for (const auto& [controlId, value] : screen) {
        all.push_back(controlId);
        const auto before = shown_.find(controlId);
        if (before == shown_.end() || before->second != value)
            changed.push_back(controlId);
    }
    // With no change and no pending duplicate, the save succeeds without touching the store; a
    // pending copy forces a write even when the screen is unchanged.
    if (changed.empty() && !copy_)
        return true;
    // No database and not marked unusable (a form without records) is refused without a message.
    // An unusable one goes on, so the failing write below is reported.
    if (!database_ && !unusable_)
        return false;
    // A new record holds everything the form shows; a stored one gets only the changes.
    const bool isNew = currentRecord_ == 0;
    FieldValues written;
    // The copy left by DuplicateRecord is the base for a new record; without one, a new record
    // starts empty.
    auto result = writeRecord(currentRecord_, isNew ? all : changed, screen, copy_.value_or(FieldValues{}), written);
    // Another copy of the application on this device deleted the record meanwhile: the record
    // as the user last saw it, with what they changed, is kept as a new record.
    if (!result && !isNew && result.error() == ce::ErrorCode::InvalidParameter)
        result = writeRecord(0, all, screen, values_, written);
    if (!result) {
        framework::ShowMessage(QStringLiteral("Failure saving record"), QString());
        return false;
    }
    // values_ becomes exactly the entries written, so a later retry or duplicate starts from what
    // is stored.
    values_ = std::move(written);
    // The screen just saved becomes the baseline, so saving again without edits writes nothing.
    shown_ = screen;
    copy_.reset();
    // The written record is the current one from now on, also when it was new: a second
    // save stores the screen in it again instead of adding another record.
    takeSeek(ce::SeekType::ByIdentifier, result.value());
    return true;
}

ce::CeResult<ce::ObjectId> FormDatabase::writeRecord(ce::ObjectId record, const std::vector<std::int32_t>& controls,
                                                     const Screen& screen, const FieldValues& base, FieldValues& written)
{
    // Without a database the result is InvalidParameter, the code SaveCurrentRecord retries as a
    // new record, which fails the same way before the message.
    if (!database_)
        return ce::CeResult<ce::ObjectId>::failure(ce::ErrorCode::InvalidParameter);
    const auto& definitions = currentForm().controls;
    // The callback is handed the bytes the store holds for the property and returns the new blob.
    // A stored record's merge therefore starts from those bytes, not from values_.
    return database_->RewriteRecordProperty(record, kRecordProperty, [&](const QByteArray& stored) {
        // Record 0 is a new record: its entries start from `base`.
        written = record == 0 ? base : ParseRecordBlob(stored).values;
        const auto matched = MatchEntries(definitions, written);
        for (const std::int32_t controlId : controls) {
            const auto entry = matched.find(controlId);
            // Every ID in `controls` comes from `screen`, so at() finds it; a control without a
            // matching entry passes cend to PutValue.
            PutValue(written, entry == matched.end() ? written.cend() : entry->second, controlId, screen.at(controlId));
        }
        // Trimming runs after the merge, so the current form's fields stay and other entries give
        // way.
        keepWithinLimit(written, definitions);
        return BuildRecordBlob(written);
    });
}

bool FormDatabase::ReadCurrentRecord()
{
    // A new record (index -1) or an empty database has nothing to read.
    if (currentIndex_ < 0 || recordCount() == 0)
        return false;
    // The record is found again by index, so currentRecord_ follows whatever record now sits at
    // that position.
    const auto found = database_->Seek(ce::SeekType::FromBeginning, currentIndex_);
    currentRecord_ = found ? found.value().record : 0;
    if (currentRecord_ == 0)
        return false;
    const auto read = database_->ReadRecordProperty(kRecordProperty);
    // The property read must belong to the record the seek found; otherwise values_ keeps what it
    // held.
    if (read && read.value().record == currentRecord_) {
        ParsedRecord parsed = ParseRecordBlob(read.value().value);
        // One message is shown per entry of an unknown kind; those entries are left out of
        // values_.
        for (int i = 0; i < parsed.invalidKinds; ++i)
            framework::ShowMessage(QStringLiteral("Invalid control type"), QStringLiteral("Error"));
        values_ = std::move(parsed.values);
    } else if (!read && read.error() != ce::ErrorCode::NoMoreItems) {
        framework::ShowMessage(QStringLiteral("Couldn't read database record"), QStringLiteral("ERROR"),
                               framework::MessageIcon::None, framework::MessageButtons::OkCancel);
    }
    // True whenever a record was found, even when its property could not be read.
    return true;
}

void FormDatabase::ShowCurrentRecord(FormControls& window)
{
    if (ReadCurrentRecord()) {
        const auto matched = MatchEntries(currentForm().controls, values_);
        for (const auto& [controlId, control] : currentForm().controls) {
            const auto found = matched.find(controlId);
            // A control without a stored entry shows a default value: empty text, no tick, and no
            // date.
            const FieldValue empty;
            const FieldValue& value = found == matched.end() ? empty : found->second->second;
            if (IsTextKind(control.kind))
                window.setText(controlId, value.text);
            else if (IsCheckKind(control.kind))
                window.setChecked(controlId, value.number != 0);
            else if (IsDateTimeKind(control.kind) && value.dateTime.isSet())
                window.setDateTime(controlId, value.dateTime);
            else if (IsDateTimeKind(control.kind))
                window.clearDateTime(controlId);
        }
    }
    // Taken from the window even when no record was found, so the baseline is what the user
    // actually sees.
    shown_ = screenValues(window);
}

void FormDatabase::ClearFormControls(FormControls& window, Clearing how)
{
    for (const auto& [controlId, control] : currentForm().controls) {
        // StartsAtNow is tested ahead of the general date-and-time case, so those fields get the
        // current time instead of being emptied.
        if (IsTextKind(control.kind))
            window.setText(controlId, how == Clearing::AsMade ? control.text : QString());
        else if (IsCheckKind(control.kind))
            window.setChecked(controlId, false);
        else if (StartsAtNow(control.kind))
            window.setDateTime(controlId, SystemTime::Now());
        else if (IsDateTimeKind(control.kind))
            window.clearDateTime(controlId);
    }
    // A user's Clear keeps the old baseline, so the emptied fields differ from shown_ and are
    // saved as changes. The other clearings make the emptied form the baseline.
    if (how != Clearing::ByUser)
        shown_ = screenValues(window);
}

std::uint32_t FormDatabase::recordCount()
{
    if (!database_)
        return 0;
    // The store is asked on every call, so records added by others are counted; a failed query
    // counts as none.
    const auto info = store_.GetDatabaseInfo(database_->id());
    return info ? info.value().recordCount : 0;
}

void FormDatabase::takeSeek(ce::SeekType type, std::int64_t value)
{
    // Callers reach this only with a database set: after an open or a successful write, or behind
    // a nonzero record count.
    const auto found = database_->Seek(type, value);
    // A failed seek leaves the position as it was.
    if (!found)
        return;
    currentRecord_ = found.value().record;
    currentIndex_ = static_cast<std::int32_t>(found.value().index);
}

std::int32_t FormDatabase::moveTo(std::int64_t index)
{
    takeSeek(ce::SeekType::FromBeginning, index);
    return currentIndex_;
}

std::int32_t FormDatabase::FirstRecord()
{
    return recordCount() > 0 ? moveTo(0) : currentIndex_;
}

std::int32_t FormDatabase::LastRecord()
{
    const std::uint32_t count = recordCount();
    return count > 0 ? moveTo(count - 1) : currentIndex_;
}

std::int32_t FormDatabase::NextRecord()
{
    const std::int64_t count = recordCount();
    // The count is widened to a signed value so that a new record's -1 compares correctly. With 3
    // records, index 1 moves to 2, while index 2 and -1 stay where they are.
    return count > 0 && currentIndex_ >= 0 && currentIndex_ < count - 1 ? moveTo(currentIndex_ + 1) : currentIndex_;
}

std::int32_t FormDatabase::PreviousRecord()
{
    // Index 0 and a new record (-1) stay where they are.
    return recordCount() > 0 && currentIndex_ > 0 ? moveTo(currentIndex_ - 1) : currentIndex_;
}

void FormDatabase::NewRecord()
{
    currentIndex_ = -1;
    currentRecord_ = 0;
    values_.clear();
    copy_.reset();
}

void FormDatabase::DuplicateRecord()
{
    // A new record that was never stored has nothing to copy.
    if (currentRecord_ == 0)
        return;
    // The record as it is stored now: another form, or another copy of the application, may
    // have added to it since it was shown.
    FieldValues copy = values_;
    // The seek by identifier makes the read below be of this record; if it fails, values_ is
    // copied instead.
    if (database_ && database_->Seek(ce::SeekType::ByIdentifier, currentRecord_)) {
        if (const auto read = database_->ReadRecordProperty(kRecordProperty); read && read.value().record == currentRecord_)
            copy = ParseRecordBlob(read.value().value).values;
    }
    // NewRecord clears copy_, so the copy is set after it.
    NewRecord();
    copy_ = std::move(copy);
}

bool FormDatabase::DeleteCurrentRecord()
{
    const std::int64_t count = recordCount();
    // A new record, or an index past the end, deletes nothing.
    if (currentIndex_ < 0 || currentIndex_ >= count)
        return false;
    if (database_->DeleteRecord(currentRecord_) != ce::ErrorCode::Success)
        return false;
    // After a delete the position moves one back when a record lies before it. Deleting the only
    // record leaves a new record, and deleting the first of several seeks one on from the current
    // position.
    if (currentIndex_ > 0)
        takeSeek(ce::SeekType::FromCurrent, -1);
    else if (count == 1)
        NewRecord();
    else
        takeSeek(ce::SeekType::FromCurrent, 1);
    return true;
}

} // namespace tesr
