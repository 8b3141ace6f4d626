#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "designer/objects/tableobject.h"
#include "framework/messagerecorder.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

constexpr const char* kForms[] = {"Orders", "Items", "Places", "Loans"};
constexpr int kPlaces = 2;
constexpr int kLoans = 3;

// "Form:button caption" or "Form:table ID" -> the name of the form the link opens, empty
// for a link to no form; objects without a link are left out.
std::map<std::string, std::string> LinksOf(CKibDoc& doc)
{
    std::map<std::string, std::string> links;
    for (int index = 0; index < ProjectData::kFormCount; ++index) {
        const FormSlot& slot = *doc.Form(index);
        if (!slot.inUse)
            continue;
        const ObjectTable& objects = doc.Objects(index);
        for (int k = 0; k < ObjectTable::kSlotCount; ++k) {
            const FormObject* object = objects.At(k);
            if (!object || (object->GetKind() != ObjectKind::PushButton && object->GetKind() != ObjectKind::Table))
                continue;
            const bool table = object->GetKind() == ObjectKind::Table;
            const std::optional<int> target = object->LinkedForm();
            const FormSlot* form = target ? doc.Form(*target) : nullptr;
            links[slot.name + ':' + (table ? object->objectId : object->text)] =
                form && form->inUse ? form->name : std::string();
            if (!table && !target) {
                const auto& button = static_cast<const PushButtonObject&>(*object);
                EXPECT_EQ(button.actionCode, 0) << object->text;
                EXPECT_EQ(button.createNew, 0) << object->text;
            }
        }
    }
    return links;
}


// Every form's buttons go to each other form and carry its name; Orders also has a table
// that edits its rows in Places and a button whose form was never there. Loans has its
// objects loaded in the document (a window showed it), the other forms only their images.
struct LinkedProject {
    LinkedProject()
    {
        for (const char* name : kForms)
            document.Data().forms[static_cast<std::size_t>(*document.InsertForm())].name = name;
        for (int index = 0; index < kLoans; ++index) {
            ObjectTable objects(&document, index);
            AddLinks(objects, index);
            document.Form(index)->image = objects.SaveFormImage();
        }
        AddLinks(document.Objects(kLoans), kLoans);
    }

    static void AddLinks(ObjectTable& objects, int index)
    {
        for (int target = 0; target < 4; ++target) {
            if (target == index)
                continue;
            auto& button = AddObject<PushButtonObject>(objects, {30, 30 + 15 * target, 80, 42}, kForms[target]);
            button.actionCode = static_cast<std::int16_t>(29 + target);
            button.createNew = 1;
        }
        if (index == 0) {
            AddObject<TableObject>(objects, {30, 100, 150, 150}, {}, "LIST").editForm = 1 + kPlaces;
            AddObject<PushButtonObject>(objects, {90, 30, 140, 42}, "Nowhere").actionCode = 29 + 40;
        }
    }

    framework::ScopedMessageRecorder messages;
    CKibDoc document;
};


} // namespace

TEST(FormLinks, DeletingAFormRemovesEveryLinkToItAndNamesThemInOneMessage)
{
    const struct {
        int deleted;
        std::vector<std::string> lost;
    } cases[] = {
        {0,
         {"the button \"Orders\" on the form \"Items\" (now \"No Action\")",
          "the button \"Orders\" on the form \"Places\" (now \"No Action\")",
          "the button \"Orders\" on the form \"Loans\" (now \"No Action\")"}},
        {kPlaces,
         {"the button \"Places\" on the form \"Orders\" (now \"No Action\")",
          "the table \"LIST\" on the form \"Orders\" (now without an edit form)",
          "the button \"Places\" on the form \"Items\" (now \"No Action\")",
          "the button \"Places\" on the form \"Loans\" (now \"No Action\")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kForms[c.deleted]);
        LinkedProject fresh;
        std::map<std::string, std::string> expected = LinksOf(fresh.document);
        fresh.messages->clear();
        ASSERT_TRUE(fresh.document.DeleteForm(c.deleted));
        ASSERT_EQ(fresh.messages->messages().size(), 1u);
        const framework::Message& told = fresh.messages->messages()[0];
        EXPECT_EQ(told.caption, "Tesselvane");
        EXPECT_EQ(told.icon, framework::MessageIcon::Information);
        QStringList lines = told.text.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), qsizetype(c.lost.size()) + 1) << told.text.toStdString();
        EXPECT_TRUE(lines.takeFirst().contains(QStringLiteral("\"%1\"").arg(kForms[c.deleted])));
        for (std::size_t i = 0; i < c.lost.size(); ++i)
            EXPECT_EQ(lines[qsizetype(i)].toStdString(), c.lost[i]);

        // Only the links to the deleted form changed.
        for (auto& [object, target] : expected) {
            if (object.starts_with(std::string(kForms[c.deleted]) + ':'))
                target = "deleted";
            else if (target == kForms[c.deleted])
                target.clear();
        }
        std::erase_if(expected, [](const auto& link) { return link.second == "deleted"; });
        EXPECT_EQ(LinksOf(fresh.document), expected);
    }
}

TEST(FormLinks, AFormWithoutLinksToItGoesWithoutAMessage)
{
    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    for (const char* name : {"Orders", "Items"})
        document.Data().forms[static_cast<std::size_t>(*document.InsertForm())].name = name;
    ObjectTable objects(&document, 0);
    AddObject<PushButtonObject>(objects, {30, 30, 80, 42}, "New").actionCode = 1;
    document.Form(0)->image = objects.SaveFormImage();
    ASSERT_TRUE(document.DeleteForm(1));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join('\n').toStdString();
    EXPECT_EQ(static_cast<const PushButtonObject*>(objects.At(0))->actionCode, 1);
}

TEST(FormLinks, LinksKeepTheirFormsAcrossDeleteSaveAndReopen)
{
    LinkedProject project;
    CKibDoc& document = project.document;
    ASSERT_TRUE(document.DeleteForm(1)); // Items: Places and Loans move up one slot in the file
    const std::map<std::string, std::string> expected{
        {"Orders:Places", "Places"}, {"Orders:Loans", "Loans"},   {"Orders:LIST", "Places"},
        {"Orders:Items", ""},        {"Orders:Nowhere", ""},     {"Places:Orders", "Orders"},
        {"Places:Loans", "Loans"},   {"Places:Items", ""},       {"Loans:Orders", "Orders"},
        {"Loans:Places", "Places"},  {"Loans:Items", ""},
    };
    const std::vector<std::uint8_t> file = document.Store();
    CKibDoc reopened;
    ASSERT_TRUE(reopened.Load(std::span(file)));
    EXPECT_EQ(reopened.Form(kPlaces)->name, "Loans");
    EXPECT_EQ(LinksOf(reopened), expected);

    // The open project keeps its slots, and its links keep their forms too.
    EXPECT_EQ(LinksOf(document), expected);

    // Saved again, the reopened project stays as it is.
    const std::vector<std::uint8_t> again = reopened.Store();
    EXPECT_EQ(again, reopened.Store());
    CKibDoc third;
    ASSERT_TRUE(third.Load(std::span(again)));
    EXPECT_EQ(LinksOf(third), expected);
}

// Undo brings a deleted form back with every link that went to it, in loaded and stored
// forms alike, and without a second message; redo takes them away again.
TEST(FormLinks, UndoingADeleteBringsTheFormAndItsLinksBack)
{
    LinkedProject project;
    CKibDoc& document = project.document;
    const std::map<std::string, std::string> linked = LinksOf(document);
    ASSERT_TRUE(document.DeleteForm(kPlaces));
    const std::map<std::string, std::string> unlinked = LinksOf(document);
    project.messages->clear();

    document.UndoStack().undo();
    EXPECT_EQ(document.Form(kPlaces)->name, "Places");
    EXPECT_EQ(LinksOf(document), linked);
    EXPECT_EQ(document.Objects(kLoans).At(2)->LinkedForm(), kPlaces) << "Loans' button goes to Places again";
    document.UndoStack().redo();
    EXPECT_FALSE(document.Form(kPlaces)->inUse);
    EXPECT_EQ(LinksOf(document), unlinked);
    EXPECT_TRUE(project.messages->messages().empty());
}
