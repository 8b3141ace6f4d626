#include "formdatabase.h"

#include "databasename.h"
#include "formcontrols.h"
#include "formmanager.h"
#include "framework/messageservice.h"
#include "recordblob.h"

#include <iterator>
#include <utility>

namespace tesr {

namespace {

// Name, type and flags given; records stored uncompressed.
constexpr std::uint32_t kCreateFlags = 0x00010013;

// The database type is the creator's four bytes read as a little-endian number.
std::uint32_t littleEndianCode(const QByteArray& code)
{
    std::uint32_t value = 0;
    for (qsizetype i = std::min<qsizetype>(code.size(), 4) - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(code[i]);
    return value;
}

} // namespace

FormDatabase::FormDatabase(const FormManager& manager, ce::ObjectStore& store) : manager_(manager), store_(store) {}

FormDatabase::~FormDatabase() = default;

const FormDefinition& FormDatabase::currentForm() const
{
    return manager_.definition().Form(manager_.currentFormId());
}

void FormDatabase::reportOpenFailure(ce::ErrorCode error)
{
    unusable_ = true;
    // The cause (a full or read-only device, usually) holds for every form: say it once.
    if (std::exchange(openFailureReported_, true))
        return;
    framework::ShowMessage(error == ce::ErrorCode::NotEnoughMemory
                               ? QStringLiteral("Not enough memory")
                               : QStringLiteral("ERROR: CeCreateDatabaseEx failed (%1)").arg(static_cast<std::uint32_t>(error)),
                           QString());
}

bool FormDatabase::OpenFormDatabase()
{
    database_.reset();
    unusable_ = false;
    const FormDefinition& form = currentForm();
    const QString name = DatabaseName(manager_.definition().definitionFileName(), form.databaseType, form.databaseCreator);
    currentIndex_ = 0;
    currentRecord_ = 0;
    auto opened = store_.OpenDatabase(name);
    if (opened) {
        database_ = std::move(opened).value();
        takeSeek(ce::SeekType::FromBeginning, 0);
        return false;
    }
    if (opened.error() == ce::ErrorCode::NotEnoughMemory) {
        reportOpenFailure(opened.error());
        return false;
    }
    currentIndex_ = -1;
    auto made = createDatabase(name);
    if (made)
        database_ = std::move(made).value();
    else
        reportOpenFailure(made.error());
    return true;
}

ce::CeResult<std::unique_ptr<ce::Database>> FormDatabase::createDatabase(const QString& name)
{
    const auto created = store_.CreateDatabase(name, littleEndianCode(currentForm().databaseCreator), kCreateFlags);
    if (created)
        return store_.OpenDatabase(created.value());
    // Another copy of the application on this device made it since we looked: use theirs.
    if (created.error() == ce::ErrorCode::DuplicateName)
        return store_.OpenDatabase(name);
    return ce::CeResult<std::unique_ptr<ce::Database>>::failure(created.error());
}

void FormDatabase::CloseFormDatabase()
{
    database_.reset();
    unusable_ = false;
    values_.clear();
    NewRecord();
}

bool FormDatabase::SaveCurrentRecord(const FormControls& window)
{
    values_.clear();
    for (const auto& [controlId, control] : currentForm().controls) {
        FieldValue value{control.kind, control.extra, 0, {}, {}};
        if (IsTextKind(control.kind)) {
            value.text = window.text(controlId).left(kMaxFieldText);
            if (value.text.isEmpty())
                continue;
        } else if (IsCheckKind(control.kind)) {
            value.number = window.isChecked(controlId) ? 1 : 0;
        } else if (IsDateTimeKind(control.kind)) {
            value.dateTime = window.dateTime(controlId);
        } else {
            continue;
        }
        values_.emplace(controlId, std::move(value));
    }
    if (!database_ && !unusable_)
        return false;
    const auto merge = [this](const QByteArray& stored) {
        values_ = mergedWithStored(stored);
        return BuildRecordBlob(values_);
    };
    auto written = database_ ? database_->RewriteRecordProperty(currentRecord_, kRecordProperty, merge)
                             : ce::CeResult<ce::ObjectId>::failure(ce::ErrorCode::InvalidParameter);
    // Another copy of the application on this device deleted the record meanwhile: what the
    // user typed is kept as a new record.
    if (!written && database_ && currentRecord_ != 0 && written.error() == ce::ErrorCode::InvalidParameter)
        written = database_->RewriteRecordProperty(0, kRecordProperty, merge);
    if (!written) {
        framework::ShowMessage(QStringLiteral("Failure saving record"), QString());
        return false;
    }
    // The written record is the current one from now on, also when it was new: a second
    // save stores the screen in it again instead of adding another record.
    takeSeek(ce::SeekType::ByIdentifier, written.value());
    return true;
}

FieldValues FormDatabase::mergedWithStored(const QByteArray& stored) const
{
    FieldValues merged = ParseRecordBlob(stored).values;
    for (const auto& [controlId, control] : currentForm().controls)
        merged.erase(controlId);
    // Forms that share a database may hold more fields together than a record can; the
    // fields on show are the ones the user is saving, so other forms' give way.
    while (!merged.empty() && merged.size() + values_.size() > kMaxRecordEntries)
        merged.erase(std::prev(merged.end()));
    merged.insert(values_.begin(), values_.end());
    return merged;
}

bool FormDatabase::ReadCurrentRecord()
{
    if (currentIndex_ < 0 || recordCount() == 0)
        return false;
    const auto found = database_->Seek(ce::SeekType::FromBeginning, currentIndex_);
    currentRecord_ = found ? found.value().record : 0;
    if (currentRecord_ == 0)
        return false;
    const auto read = database_->ReadRecordProperty(kRecordProperty);
    if (read && read.value().record == currentRecord_) {
        ParsedRecord parsed = ParseRecordBlob(read.value().value);
        for (int i = 0; i < parsed.invalidKinds; ++i)
            framework::ShowMessage(QStringLiteral("Invalid control type"), QStringLiteral("Error"));
        values_ = std::move(parsed.values);
    } else if (!read && read.error() != ce::ErrorCode::NoMoreItems) {
        framework::ShowMessage(QStringLiteral("Couldn't read database record"), QStringLiteral("ERROR"),
                               framework::MessageIcon::None, framework::MessageButtons::OkCancel);
    }
    return true;
}

void FormDatabase::ShowCurrentRecord(FormControls& window)
{
    if (!ReadCurrentRecord())
        return;
    for (const auto& [controlId, control] : currentForm().controls) {
        const auto found = values_.find(controlId);
        const FieldValue empty;
        const FieldValue& value = found == values_.end() ? empty : found->second;
        if (IsTextKind(control.kind))
            window.setText(controlId, value.text);
        else if (IsCheckKind(control.kind))
            window.setChecked(controlId, value.number != 0);
        else if (IsDateTimeKind(control.kind) && value.dateTime.isSet())
            window.setDateTime(controlId, value.dateTime);
    }
}

void FormDatabase::ClearFormControls(FormControls& window, bool definitionTexts)
{
    for (const auto& [controlId, control] : currentForm().controls) {
        if (IsTextKind(control.kind))
            window.setText(controlId, definitionTexts ? control.text : QString());
        else if (IsCheckKind(control.kind))
            window.setChecked(controlId, false);
        else if (StartsAtNow(control.kind))
            window.setDateTime(controlId, SystemTime::Now());
        else if (IsDateTimeKind(control.kind))
            window.clearDateTime(controlId);
    }
}

std::uint32_t FormDatabase::recordCount()
{
    if (!database_)
        return 0;
    const auto info = store_.GetDatabaseInfo(database_->id());
    return info ? info.value().recordCount : 0;
}

void FormDatabase::takeSeek(ce::SeekType type, std::int64_t value)
{
    const auto found = database_->Seek(type, value);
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
    return count > 0 && currentIndex_ >= 0 && currentIndex_ < count - 1 ? moveTo(currentIndex_ + 1) : currentIndex_;
}

std::int32_t FormDatabase::PreviousRecord()
{
    return recordCount() > 0 && currentIndex_ > 0 ? moveTo(currentIndex_ - 1) : currentIndex_;
}

void FormDatabase::NewRecord()
{
    currentIndex_ = -1;
    currentRecord_ = 0;
}

bool FormDatabase::DeleteCurrentRecord()
{
    const std::int64_t count = recordCount();
    if (currentIndex_ < 0 || currentIndex_ >= count)
        return false;
    if (database_->DeleteRecord(currentRecord_) != ce::ErrorCode::Success)
        return false;
    if (currentIndex_ > 0)
        takeSeek(ce::SeekType::FromCurrent, -1);
    else if (count == 1)
        NewRecord();
    else
        takeSeek(ce::SeekType::FromCurrent, 1);
    return true;
}

} // namespace tesr
