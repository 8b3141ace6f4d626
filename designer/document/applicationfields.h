#pragma once

#include <string>

#include "snapshotcommand.h"

namespace kib {

class CKibDoc;
struct ProjectData;

// The application's own settings as the properties window edits them.
struct ApplicationFields {
    std::string appName;
    std::string creatorId;
    std::string aboutText;
    bool backupBit = true;

    static ApplicationFields Of(const ProjectData& data);
    void StoreInto(ProjectData& data) const;
    bool operator==(const ApplicationFields&) const = default;
};

// Which field a step changed: typing into one field makes one step, however many keys it takes.
enum class ApplicationField { Name, CreatorId, AboutText, BackupBit };

class ApplicationFieldsCommand : public SnapshotCommand<ApplicationFields> {
public:
    ApplicationFieldsCommand(CKibDoc& document, ApplicationField field, ApplicationFields before,
                             ApplicationFields after);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(const ApplicationFields& fields) override;

    CKibDoc& document_;
    ApplicationField field_;
};

} // namespace kib
