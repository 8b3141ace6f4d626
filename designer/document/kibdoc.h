#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "applicationfields.h"
#include "designer/objects/objecttable.h"
#include "databaseidentity.h"
#include "formsnapshot.h"
#include "formtablecommand.h"
#include "projectdata.h"

namespace kib {

// The project document: the application's properties, its icon and the table of 64 forms.
// Each form's objects live in one object table that the document loads from the form's
// stored image on first use; views show those tables and change them only through steps
// of the history. Views listen to its signals.
class CKibDoc : public QObject {
    Q_OBJECT

public:
    // Hints of updated(): what changed.
    static constexpr int kFormTableChanged = 1;
    static constexpr int kIconChanged = 2;
    static constexpr int kApplicationChanged = 4;

    explicit CKibDoc(QObject* parent = nullptr);
    ~CKibDoc() override;

    // Every field to its new-project value, the icon from "defico.dat".
    void InitializeNewProject();

    ProjectData& Data() { return data_; }
    const ProjectData& Data() const { return data_; }
    // The slot, or null outside 0 to 63. Its image is what the file last held for the form:
    // once the form's objects are loaded, Objects() is the truth.
    FormSlot* Form(int index);
    const FormSlot* Form(int index) const;

    // The objects of the form in slot `index` (0 to 63), read from its image on first use.
    ObjectTable& Objects(int index);
    const ObjectTable& Objects(int index) const;
    // A copy of those objects for a change or a drag to work on; the form keeps its own.
    std::unique_ptr<ObjectTable> Draft(int index) const;

    // A change of the objects of form `index` as a step of the history called `name`.
    // `change` works on a copy of the objects and on the slots the caller has selected; the
    // step then puts the copy into the form, and undo and redo bring the selection back with
    // the objects. Nothing is recorded when the objects did not change (false); `selection`
    // is what the change left either way.
    using FormChange = std::function<void(ObjectTable& objects, SlotSet& selection)>;
    bool EditForm(int index, const QString& name, SlotSet& selection, const FormChange& change);
    // Puts a step's objects and selection into the form, as undo and redo do.
    void RestoreObjects(int index, const FormSnapshot& snapshot);

    // Takes the lowest free slot for a new form, as a step of the history, and announces the
    // changed form table; the caller opens its window and its properties dialog, whose OK
    // marks the document modified. With all 64 slots taken the user is told and none is
    // returned.
    std::optional<int> InsertForm();
    // Frees the slot, as a step of the history. Buttons and tables of other forms that went
    // to it lose their link, and one message names them. False for a slot outside the table.
    bool DeleteForm(int index);
    // The properties of form `index` as `change` leaves them (its objects stay), as a step
    // called `name`; false when nothing changed. Announces the changed form table.
    bool ChangeForm(int index, const QString& name, const std::function<void(FormSlot&)>& change);
    // Puts the forms back as a step holds them; a form's loaded objects give way to the
    // step's image.
    void RestoreForms(const FormTableChange& forms);

    // The application's settings take `fields`, as a step of the history named after `field`;
    // nothing happens when they hold these values already.
    void ChangeApplication(ApplicationField field, const ApplicationFields& fields);

    // Tells the user (information, not a refusal) which record-keeping forms share a database
    // on `platforms`: for generation all of them, after Form Properties those of `form`; and,
    // with the Palm among them, which forms' records a Palm cannot keep beside the application
    // of the same name (a warning). `program` is the Pocket PC program generated, when known.
    void TellSharedDatabases(std::initializer_list<TargetPlatform> platforms, std::optional<int> form = std::nullopt,
                             const QString& program = {}) const;

    // Whether the project differs from its file: what a save would write now is not what
    // the last save or load left, or a change outside the history was made since.
    bool IsModified() const { return modified_; }
    // A change made outside the undo history (it counts until the next save), or a save or
    // load (false), which makes the project as it stands the file's contents.
    void SetModifiedFlag(bool modified = true);
    // The project's one history of changes; its steps change the project when pushed.
    QUndoStack& UndoStack() { return undoStack_; }
    void UpdateAllViews(int hint);

    // The file's contents for the project as it stands, loaded objects included. The file
    // closes the holes that deleted forms leave; links between forms are written for the
    // slots read back.
    std::vector<std::uint8_t> Store() const;
    // The project as a file would give it back: what the generators read, so that an
    // application generated here is the one generated from the saved file.
    ProjectData SavedProject() const;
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
    // The objects of form `index` changed through a step or gave way to a restored form;
    // with `selection`, the step's selection comes back too.
    void objectsChanged(int index, const std::optional<SlotSet>& selection);

private:
    // Every form as it stands, with its loaded objects as images.
    FormTable CurrentForms() const;
    // Records the change from `before` to `after` as a step called `name` and makes it;
    // false when nothing changed.
    bool ChangeForms(const QString& name, const FormTable& before, const FormTable& after);
    void SetModified(bool modified);
    void CompareWithFile();
    // `fileName`, when given, is named in the message about a damaged file.
    bool Load(std::span<const std::uint8_t> bytes, const QString& fileName);
    void ForgetObjects();

    ProjectData data_;
    // Loaded on first use; a form without an entry has its objects in its image.
    mutable std::array<std::unique_ptr<ObjectTable>, ProjectData::kFormCount> objects_;
    QUndoStack undoStack_;
    bool modified_ = false;
    bool changedOutsideHistory_ = false;
    // What Store() gave at the last save or load.
    std::vector<std::uint8_t> savedFile_;
    bool convertedOnLoad_ = false;
    QString pathName_;
};

} // namespace kib
