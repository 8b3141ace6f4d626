// Writes the project that the browser tests run: two forms on one database, a field of each
// kind the tests type into, calculated fields (one with an equation that cannot be read),
// and a button for every record action, for printing and for going between the forms.
#include <QCoreApplication>

#include <cstdio>
#include <string>

#include "designer/document/kibdoc.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/labelobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/messageservice.h"

using namespace kib;

namespace {

// Palm screen coordinates; the designer's view starts the screen at 20, 20.
Bounds At(int left, int top, int width, int height) { return {left + 20, top + 20, left + 20 + width, top + 20 + height}; }

template <class Kind>
Kind& Add(ObjectTable& table, const Bounds& bounds, const std::string& text, const std::string& id = {})
{
    auto object = std::make_unique<Kind>();
    object->Init(bounds, text, 0, &table);
    object->objectId = id;
    Kind& added = *object;
    table.Insert(std::move(object));
    return added;
}

FieldObject& AddField(ObjectTable& table, int top, const std::string& id, std::uint16_t type, const std::string& equation = {})
{
    Add<LabelObject>(table, At(2, top, 36, 11), id);
    auto& field = Add<FieldObject>(table, At(40, top, 110, 11), {}, id);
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
    auto& button = Add<PushButtonObject>(table, At(left, top, 30, 12), text);
    button.actionCode = gotoForm >= 0 ? static_cast<std::int16_t>(static_cast<int>(ButtonAction::FirstGotoForm) + gotoForm)
                                      : static_cast<std::int16_t>(action);
    button.createNew = createNew ? 1 : 0;
    return button;
}

void ShareDatabase(FormSlot& slot, bool primary)
{
    slot.useDefaultValues = 0;
    slot.databaseName = "ActRecs";
    slot.databaseType = "ACTR";
    slot.databaseCreator = "TEST";
    slot.primaryDatabaseForm = primary ? 1 : 0;
}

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
    AddField(table, 79, "BADC", 4, "QNTY +");
    Add<CheckBoxObject>(table, At(2, 92, 60, 11), "In stock", "INST");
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
    slot.image = table.SaveFormImage(true);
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
    slot.image = table.SaveFormImage(true);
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
    for (int i = 0; i < 2; ++i)
        if (!doc.InsertForm())
            return 1;
    RecordsForm(doc, 0);
    OtherForm(doc, 1);
    return doc.SaveDocument(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
