#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "bounds.h"
#include "designer/objects/properties/dialogcontrols.h"
#include "drawingtools.h"
#include "loadconversionflags.h"
#include "objectkind.h"
#include "objectrecord.h"
#include "printitem.h"

class QPainter;

namespace kib {

class FormImageBuilder;
class ObjectTable;
class PalmExportTarget;

// An element of a form. The designer view, the project file and both generators treat
// every kind only through the operations declared here.
class FormObject {
public:
    virtual ~FormObject() = default;
    FormObject(const FormObject&) = delete;
    FormObject& operator=(const FormObject&) = delete;

    Bounds bounds;
    std::int32_t slotIndex = 0;
    std::string text;     // label text, caption, popup items; bytes of the single-byte character set
    std::string objectId; // as typed, normally 4 characters
    ObjectTable* owner = nullptr;
    // Only push buttons use it, but the properties dialog carries it for every kind.
    PrintDefinition printItems;

    // Used for every new object: an empty ID.
    void Init(const Bounds& rect, std::string initialText, int slot, ObjectTable* table);

    virtual ObjectKind GetKind() const = 0;
    // An object marked as sort field puts its data field code into `code`.
    virtual void ReportSortField(std::uint32_t& code) const;
    virtual std::string GetEquation() const;
    // Non-zero makes the object a database field of its form: the first four ID bytes as a
    // number whose most significant byte is the first character (written big-endian, the
    // characters come out in order), zero-filled when the ID is shorter.
    virtual std::uint32_t GetDataFieldCode() const;

    // The properties dialog: its template number and the kind's part of the work. The
    // defaults accept and do nothing, for kinds without controls of their own.
    virtual int PropertiesTemplate() const;
    virtual void OnDialogInit(DialogControls& controls);
    virtual void OnDialogCommand(DialogControls& controls, DialogNotification notification, ControlId control);
    virtual void OnDialogOk(DialogControls& controls);
    virtual bool ValidateDialog(DialogControls& controls);

    // Adds the object's Palm form objects and resources.
    virtual void ExportPalm(PalmExportTarget& target) const;

    // The form slot that the object opens in the generated application (a "Goto Form"
    // button, a table's edit form); none for objects without such a link.
    virtual std::optional<int> LinkedForm() const;
    // Points the link at another form slot, or removes it (none); objects without a link
    // ignore it.
    virtual void RelinkForm(std::optional<int> slot);

    // Storage records. LoadRecord reads the common head, then the kind's part; it returns
    // false when the part is too short for the kind, and the caller drops the object.
    bool LoadRecord(const ObjectRecord& record, int slot, ObjectTable* table, const LoadConversionFlags& flags = {});
    void SaveRecord(FormImageBuilder& image) const;

    void Draw(QPainter& painter) const;

    bool HitTest(int x, int y) const;
    bool IntersectsRect(const Bounds& rect) const;

    // The form's slot in the project, from the owning table; 0 without one.
    int FormIndex() const;
    int PalmObjectId() const;

protected:
    FormObject() = default;

    // The first four ID bytes, for the kinds that are database fields.
    std::uint32_t IdCode() const;

    // The kind's part of the record: `part` runs from the end of the head to the end of the record.
    virtual bool ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags) = 0;
    virtual RecordPart WritePart() const = 0;
    // The kind's shapes in the given ink; the base is a box over the bounds.
    virtual void Paint(QPainter& painter, Ink ink) const;
    // `text` on one line from (left + indent, top + 2), clipped to the bounds.
    void PaintOwnText(QPainter& painter, Ink ink, int indent = 2) const;

private:
    bool ReadRecordHeader(const ObjectRecord& record, int slot, ObjectTable* table);
};

} // namespace kib
