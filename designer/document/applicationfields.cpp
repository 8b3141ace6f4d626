/*
 * Makes undo steps for the application's settings: each step keeps whole before and after copies
 * of the four fields. Applying a copy writes it into the project data and tells every view that
 * the application changed. Steps of one field share an id, so the undo stack merges that field's
 * successive edits into one step.
 */
#include "applicationfields.h"

#include "kibdoc.h"
#include "projectdata.h"

namespace kib {

namespace {

// Step ids shared by no other kind of step.
constexpr int kFirstFieldId = 1000;

QString StepName(ApplicationField field)
{
    switch (field) {
    case ApplicationField::Name: return QStringLiteral("Application Name");
    case ApplicationField::CreatorId: return QStringLiteral("Creator ID");
    case ApplicationField::AboutText: return QStringLiteral("About Info");
    case ApplicationField::BackupBit: return QStringLiteral("Backup Bit");
    }
    return {};
}

} // namespace

ApplicationFields ApplicationFields::Of(const ProjectData& data)
{
    return {data.appName, data.creatorId, data.aboutText, data.backupBit};
}

void ApplicationFields::StoreInto(ProjectData& data) const
{
    data.appName = appName;
    data.creatorId = creatorId;
    data.aboutText = aboutText;
    data.backupBit = backupBit;
}

ApplicationFieldsCommand::ApplicationFieldsCommand(CKibDoc& document, ApplicationField field,
                                                   ApplicationFields before, ApplicationFields after)
    : SnapshotCommand(std::move(before), std::move(after), StepName(field)), document_(document), field_(field)
{
}

// Name gives 1000 and BackupBit 1003; different fields get different ids, so editing the name and
// then the creator ID leaves two steps.
int ApplicationFieldsCommand::id() const { return kFirstFieldId + static_cast<int>(field_); }

// Keeps this step's before_ and takes the later step's after_, so one undo returns the field to
// its value from before the first keystroke.
bool ApplicationFieldsCommand::mergeWith(const QUndoCommand* other)
{
    // Only steps of the same field come here, as their ids match.
    after_ = static_cast<const ApplicationFieldsCommand*>(other)->after_;
    // Typing back what was there leaves no step.
    setObsolete(after_ == before_);
    return true;
}

void ApplicationFieldsCommand::Apply(const ApplicationFields& fields)
{
    fields.StoreInto(document_.Data());
    document_.UpdateAllViews(CKibDoc::kApplicationChanged);
}

} // namespace kib
