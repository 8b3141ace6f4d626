// Writes the project that the browser tests run: two forms on one database, a field of each
// kind the tests type into, calculated fields (one with an equation that cannot be worked out),
// a button for every record action, for printing and for going between the forms, and a
// third form with popup lists, a table, a column sum, an alarm, a time, a calculated time and
// an ink area.
#include <QCoreApplication>

#include <cstdio>
#include <string>

#include "designer/document/kibdoc.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/digitalinkobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/popuplistobject.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/tableobject.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Palm screen coordinates; the designer's view starts the screen at 20, 20.
Bounds At(int left, int top, int width, int height) { return {left + 20, top + 20, left + 20 + width, top + 20 + height}; }

FieldObject& AddField(ObjectTable& table, int top, const std::string& id, std::uint16_t type, const std::string& equation = {})
{
    AddObject<LabelObject>(table, At(2, top, 36, 11), id);
    auto& field = AddObject<FieldObject>(table, At(40, top, 110, 11), {}, id);
    field.fieldAttributes |= FieldObject::kSingleLine;
    field.fieldType = type;
    if (!equation.empty()) {
        field.hasEquation = 1;
        SetFixedText(field.equation, equation);
    }
    return field;
}

PushButtonObject& AddButton(ObjectTable& table, int left, int top, const std::string& text, ButtonAction action,
                            int gotoForm = -1, bool createNew = false)
{
    auto& button = AddObject<PushButtonObject>(table, At(left, top, 30, 12), text);
    button.actionCode = gotoForm >= 0 ? static_cast<std::int16_t>(static_cast<int>(ButtonAction::FirstGotoForm) + gotoForm)
                                      : static_cast<std::int16_t>(action);
    button.createNew = createNew ? 1 : 0;
    return button;
}

void UseDatabase(FormSlot& slot, const char* name, const char* type, bool primary)
{
    slot.useDefaultValues = 0;
    slot.databaseName = name;
    slot.databaseType = type;
    slot.databaseCreator = "TEST";
    slot.primaryDatabaseForm = primary ? 1 : 0;
}

void ShareDatabase(FormSlot& slot, bool primary) { UseDatabase(slot, "ActRecs", "ACTR", primary); }

void RecordsForm(CKibDoc& doc, int index)
{
    FormSlot& slot = *doc.Form(index);
    slot.name = "Records";
    ShareDatabase(slot, true);
    ObjectTable table(&doc, index);
    AddField(table, 14, "NAME", 0).sortField = 1;
    AddField(table, 27, "QNTY", 3);
    AddField(table, 40, "DATE", 1);
    AddField(table, 53, "CALC", 4, "QNTY * 2 + 1");
    AddField(table, 66, "DDUE", 5, "DATE + 7");
    AddField(table, 79, "BADC", 4, "QNTYX * 2"); // an ID of five characters names no field
    AddObject<CheckBoxObject>(table, At(2, 92, 60, 11), "In stock", "INST");
    using A = ButtonAction;
    AddButton(table, 0, 108, "New", A::CreateNewRecord);
    AddButton(table, 32, 108, "Del", A::DeleteCurrentRecord);
    AddButton(table, 64, 108, "Dup", A::DuplicateCurrentRecord);
    AddButton(table, 96, 108, "Clr", A::ClearAllFields);
    auto& print = AddButton(table, 128, 108, "Print", A::Print);
    AddPrintItem(print.printItems, {"NAME", 1, 1, "Name:"});
    AddPrintItem(print.printItems, {"QNTY", 1, 2, "Qty:"});
    AddButton(table, 0, 124, "First", A::GoToFirstRecord);
    AddButton(table, 32, 124, "Prev", A::GoToPreviousRecord);
    AddButton(table, 64, 124, "Next", A::GoToNextRecord);
    AddButton(table, 96, 124, "Last", A::GoToLastRecord);
    AddButton(table, 0, 140, "Other", A::NoAction, 1);
    AddButton(table, 32, 140, "Other+", A::NoAction, 1, true);
    AddButton(table, 64, 140, "Lists", A::NoAction, 2);
    slot.image = table.SaveFormImage();
}

void OtherForm(CKibDoc& doc, int index)
{
    FormSlot& slot = *doc.Form(index);
    slot.name = "Other";
    ShareDatabase(slot, false);
    ObjectTable table(&doc, index);
    AddField(table, 14, "NAME", 0);
    AddField(table, 27, "NOTE", 0);
    AddButton(table, 0, 140, "Back", ButtonAction::NoAction, 0);
    slot.image = table.SaveFormImage();
}

// Popup lists (static and linked to the records' names), a table of the records with a sum
// of its quantities, an alarm, a time and an ink area, on a database of their own.
void ListsForm(CKibDoc& doc, int index)
{
    FormSlot& slot = *doc.Form(index);
    slot.name = "Lists";
    UseDatabase(slot, "ActLists", "LIST", true);
    ObjectTable table(&doc, index);
    AddObject<PopupListObject>(table, At(40, 14, 60, 11), "Red\nGreen\nBlue\n", "COLR");
    auto& pick = AddObject<PopupListObject>(table, At(40, 27, 60, 11), {}, "PICK");
    pick.flags = PopupListObject::kDatabaseLink | PopupListObject::kLinkOtherFields;
    SetFixedText(pick.databaseType, "ACTR");
    SetFixedText(pick.databaseCreator, "TEST");
    SetFixedText(pick.databaseFieldId, "NAME");
    AddField(table, 40, "QNTY", 3);
    AddField(table, 53, "ALRM", 9);
    AddField(table, 66, "TIME", 2);
    auto& rows = AddObject<TableObject>(table, At(2, 79, 120, 30), {}, "TABL");
    SetFixedText(rows.sourceType, "ACTR");
    SetFixedText(rows.sourceCreator, "TEST");
    SetFixedText(rows.columnFieldIds[0], "NAME", 4);
    SetFixedText(rows.columnFieldIds[1], "QNTY", 4);
    rows.columnWidths = {60, 40, 0, 0, 0};
    rows.editForm = 1; // the form of slot 0
    rows.drawFrame = 1;
    // The table's ID, then the column's index: the second column.
    auto& sum = AddField(table, 112, "SUMQ", 7);
    sum.hasEquation = 1;
    SetFixedText(sum.equation, "TABL\x01");
    AddObject<DigitalInkObject>(table, At(2, 125, 60, 24), {}, "SKCH");
    // A plain calculated field of a time: an hour and a half before the time.
    auto& earlier = AddObject<FieldObject>(table, At(66, 126, 50, 11), {}, "TCAL");
    earlier.fieldType = 4;
    earlier.hasEquation = 1;
    SetFixedText(earlier.equation, "TIME - 90");
    AddButton(table, 120, 140, "Back", ButtonAction::NoAction, 0);
    slot.image = table.SaveFormImage();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: webtestproject PROJECT.pfa\n", stderr);
        return 2;
    }
    CKibDoc doc;
    doc.Data().appName = "Actions";
    doc.Data().creatorId = "TEST";
    doc.Data().aboutText = "Every record action in a browser";
    for (int i = 0; i < 3; ++i)
        if (!doc.InsertForm())
            return 1;
    RecordsForm(doc, 0);
    OtherForm(doc, 1);
    ListsForm(doc, 2);
    return doc.SaveDocument(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
