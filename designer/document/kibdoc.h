#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "applicationfields.h"
#include "formdatabase.h"
#include "formtablecommand.h"
#include "projectdata.h"

namespace kib {

// The project document: the application's properties, its icon and the table of 64 forms,
// each holding its objects as a form image. Views listen to its signals; the designer
// views link their object tables into the form slots while they are open.
class CKibDoc : public QObject {
    Q_OBJECT

public:
    // Hints of updated(): what changed.
    static constexpr int kFormTableChanged = 1;
    static constexpr int kIconChanged = 2;
    static constexpr int kApplicationChanged = 4;

    explicit CKibDoc(QObject* parent = nullptr);

    // Every field to its new-project value, the icon from "defico.dat".
    void InitializeNewProject();

    ProjectData& Data() { return data_; }
    const ProjectData& Data() const { return data_; }
    // The slot, or null outside 0 to 63.
    FormSlot* Form(int index);

    // Takes the lowest free slot for a new form, as a step of the history, and announces the
    // changed form table; the caller opens its window and its properties dialog, whose OK
    // marks the document modified. With all 64 slots taken the user is told and none is
    // returned.
    std::optional<int> InsertForm();
    // Frees the slot, as a step of the history. Buttons and tables of other forms that went
    // to it lose their link, and one message names them. Refused (false) for a form whose
    // designer view is open and for a slot outside the table.
    bool DeleteForm(int index);

    // The application's settings take `fields`, as a step of the history named after `field`;
    // nothing happens when they hold these values already.
    void ChangeApplication(ApplicationField field, const ApplicationFields& fields);
    // Every form as it stands, with the objects of open windows; what a change of the form
    // table is recorded against.
    FormTable SnapshotForms() const;
    // Records the change of the form table since `before` as a step called `name`; false when
    // nothing changed. The caller has made the change and announces it.
    bool RecordForms(const QString& name, const FormTable& before);
    // Puts the forms back as a step holds them. A form taken away loses its open window:
    // formRemoved() tells the window to go.
    void RestoreForms(const FormTableChange& forms);

    // Tells the user (information, not a refusal) which record-keeping forms share a database
    // on `platforms`: for generation all of them, after Form Properties those of `form`; and,
    // with the Palm among them, which forms' records a Palm cannot keep beside the application
    // of the same name (a warning). `program` is the Pocket PC program generated, when known.
    void TellSharedDatabases(std::initializer_list<TargetPlatform> platforms, std::optional<int> form = std::nullopt,
                             const QString& program = {}) const;

    bool IsModified() const { return modified_; }
    // A change made outside the undo history, or a save (false). The flag otherwise follows
    // the history: it clears whenever the steps are undone or redone back to the saved state.
    void SetModifiedFlag(bool modified = true);
    // The project's one history of changes; its steps change the project when pushed.
    QUndoStack& UndoStack() { return undoStack_; }
    void UpdateAllViews(int hint);

    // The file's contents for the project as it stands. Forms with an open view are first
    // stored from their live objects, and keep that image. The file closes the holes that
    // deleted forms leave; links between forms are written for the slots read back.
    std::vector<std::uint8_t> Store();
    // Replaces the project by the one in `bytes`. Refused versions and damaged files are
    // reported to the user and leave the document as it was. Older versions are converted:
    // each form's objects are read in their old layout and its image is rebuilt.
    bool Load(std::span<const std::uint8_t> bytes);

    // Open and save with the framework's messages; a failed save leaves the old file whole
    // and its message says which file and why. On success the document takes the path and
    // is unmodified.
    bool OpenDocument(const QString& path);
    bool SaveDocument(const QString& path, QString* cause = nullptr);
    const QString& PathName() const { return pathName_; }
    // The last load converted an older file; the designer then opens every form's window.
    bool ConvertedOnLoad() const { return convertedOnLoad_; }

signals:
    void updated(int hint);
    void modifiedChanged(bool modified);
    // Undo or redo took away the form in slot `index` while its window was open. The window
    // no longer holds the form's objects and closes without storing them.
    void formRemoved(int index);

private:
    void SetModified(bool modified);
    // `fileName`, when given, is named in the message about a damaged file.
    bool Load(std::span<const std::uint8_t> bytes, const QString& fileName);

    ProjectData data_;
    QUndoStack undoStack_;
    bool modified_ = false;
    bool convertedOnLoad_ = false;
    QString pathName_;
};

} // namespace kib
