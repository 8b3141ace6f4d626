// Edit the example project, generate again, start again: every record shows the values it was
// typed with, in the controls they were typed into, and the next saves keep them there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTemporaryDir>

#include <functional>

#include "designer/document/kibdoc.h"
#include "designer/generators/pocketpcgenerator.h"
#include "designer/generators/resourcedefinitionwriter.h"
#include "designer/generators/runtimetemplate.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/messagerecorder.h"
#include "framework/programfolder.h"
#include "runtime/core/loadresourcedefinition.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

using namespace testsupport;

namespace {

using K = kib::ObjectKind;
using A = kib::ButtonAction;

std::int16_t gotoForm(int slot) { return std::int16_t(std::int16_t(A::FirstGotoForm) + slot); }

// The example project: Items, Places and Loans, each with a database of its own.
void openExample(kib::CKibDoc& document)
{
    ASSERT_TRUE(document.OpenDocument(QStringLiteral(EXAMPLES_DIR "/inventory/Inventory.pfa")));
}

void deleteObject(kib::CKibDoc& document, int form, int slot)
{
    EditProjectForm(document, form, [slot](kib::ObjectTable& table) { EXPECT_TRUE(table.Take(slot)); });
}

const tesr::SystemTime kBirthday = tesr::SystemTime::FromDateTime(QDateTime(QDate(1985, 7, 4), QTime(0, 0)));
const tesr::SystemTime kLeapDay = tesr::SystemTime::FromDateTime(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));

// A generated application run on one device folder, started and closed as the user does.
class Device {
public:
    Device() { QDir().mkpath(folder()); }

    QString folder() const { return root_.filePath("Program Files"); }

    void generate(kib::CKibDoc& document)
    {
        const QString previous = framework::ProgramFolder();
        framework::SetProgramFolder(QStringLiteral(PROGRAM_BIN_DIR));
        const bool generated = kib::GeneratePocketPcApplicationTo(document, QDir(folder()).filePath("Inv"));
        framework::SetProgramFolder(previous);
        ASSERT_TRUE(generated);
    }

    void start()
    {
        auto loaded = tesr::LoadResourceDefinition("Inv.pdr", folder(), root_.path());
        ASSERT_TRUE(loaded) << loaded.error();
        definition_ = std::make_unique<tesr::ResourceDefinition>(std::move(loaded).value());
        store_ = std::make_unique<ce::ObjectStore>(ce::ObjectStore::FileIn(root_.path()));
        session_ = std::make_unique<tesr::RuntimeSession>(*definition_, *store_);
        ASSERT_TRUE(session_->Start());
    }

    void close()
    {
        session_->currentWindow()->close();
        session_.reset();
        store_.reset();
    }

    tesr::FormWindow& window() { return *session_->currentWindow(); }
    QString formName() { return definition_->Form(window().formId()).name; }

    // A control of the form on show, found by its field ID or its caption.
    std::int32_t id(QByteArrayView fieldOrCaption)
    {
        for (const auto& [id, control] : definition_->Form(window().formId()).controls)
            if ((control.extra != 0 && control.extra == kib::DataFieldExtraWord(fieldOrCaption)) ||
                (control.kind == tesr::ControlKind::PushButton && control.text == QString::fromLatin1(fieldOrCaption)))
                return id;
        ADD_FAILURE() << "no control " << fieldOrCaption.toByteArray().toStdString() << " on "
                      << formName().toStdString();
        return 0;
    }
    void press(QByteArrayView caption) { qobject_cast<QAbstractButton*>(window().control(id(caption)))->click(); }
    void type(QByteArrayView field, const QString& text) { window().setText(id(field), text); }
    QString text(QByteArrayView field) { return window().text(id(field)); }
    bool ticked(QByteArrayView field) { return window().isChecked(id(field)); }
    tesr::SystemTime date(QByteArrayView field) { return window().dateTime(id(field)); }

private:
    QTemporaryDir root_;
    std::unique_ptr<tesr::ResourceDefinition> definition_;
    std::unique_ptr<ce::ObjectStore> store_;
    std::unique_ptr<tesr::RuntimeSession> session_;
};

void enterRecords(Device& device)
{
    device.type("NAME", "Hammer");
    device.type("QNTY", "3");
    device.window().setChecked(device.id("USED"), true);
    device.window().setDateTime(device.id("DATE"), kBirthday);
    device.press("New");
    device.type("NAME", "Saw");
    device.window().setChecked(device.id("NEWC"), true);
    device.press("Places");
    device.type("PLCE", "Shed");
    device.press("Items");
    device.press("Loans");
    device.type("LEND", "Ann");
    device.window().setDateTime(device.id("DUED"), kLeapDay);
    device.press("Items");
}

// Items shows its two records, and Loans its one, as they were typed.
void expectRecordsAsTyped(Device& device)
{
    ASSERT_EQ(device.formName(), "Items");
    EXPECT_EQ(device.text("NAME"), "Hammer");
    EXPECT_EQ(device.text("QNTY"), "3");
    EXPECT_TRUE(device.ticked("USED"));
    EXPECT_FALSE(device.ticked("NEWC"));
    EXPECT_EQ(device.date("DATE"), kBirthday);
    device.press("Next");
    EXPECT_EQ(device.text("NAME"), "Saw");
    EXPECT_EQ(device.text("QNTY"), "");
    EXPECT_TRUE(device.ticked("NEWC"));
    EXPECT_FALSE(device.ticked("USED"));
    EXPECT_EQ(device.date("DATE").year, QDate::currentDate().year()); // a new record's date starts at now
    device.press("Prev");
    device.press("Loans");
    EXPECT_EQ(device.text("LEND"), "Ann");
    EXPECT_EQ(device.date("DUED"), kLeapDay);
    device.press("Items");
}

} // namespace

TEST(DesignChanges, TheSameRecordShowsTheSameValuesAfterTheProjectIsEditedAndGeneratedAgain)
{
    // What the button "Places" of Items leads to after the edit.
    enum class PlacesButton { ToPlaces, Gone, ToExtras };
    struct Edit {
        const char* name;
        std::function<void(kib::CKibDoc&)> apply;
        PlacesButton places;
    };
    const Edit edits[] = {
        {"the label before the fields deleted", [](kib::CKibDoc& d) { deleteObject(d, 0, 0); }, PlacesButton::ToPlaces},
        {"a label and a button deleted", [](kib::CKibDoc& d) {
             deleteObject(d, 0, 14); // Del
             deleteObject(d, 2, 1);  // Who
         }, PlacesButton::ToPlaces},
        {"the form before another deleted", [](kib::CKibDoc& d) { ASSERT_TRUE(d.DeleteForm(1)); }, PlacesButton::Gone},
        {"a new form in the slot of a deleted one",
         [](kib::CKibDoc& d) {
             ASSERT_TRUE(d.DeleteForm(1));
             // Its field sits where the deleted form had its first one.
             ASSERT_EQ(AddProjectForm(d, "Extras",
                                      {{K::Label, 0, 0, 22, 22, 36, 12, "LBL!", "A"},
                                       {K::Label, 0, 0, 22, 40, 36, 12, "LBL!", "B"},
                                       {K::Label, 0, 0, 22, 58, 36, 12, "LBL!", "C"},
                                       {K::TextField, 0, 0, 60, 21, 96, 14, "XTRA", ""},
                                       {K::PushButton, 0, gotoForm(0), 22, 160, 40, 14, "", "Items"}}),
                       1);
             kib::FormSlot& extras = *d.Form(1);
             extras.primaryDatabaseForm = 1;
             extras.useDefaultValues = 0;
             extras.databaseType = "PLAC"; // where the deleted form kept its records
             extras.databaseCreator = "INVT";
             // Deleting Places unlinked the button of Items that went there: it goes to Extras now.
             EditProjectForm(d, 0, [](kib::ObjectTable& items) {
                 static_cast<kib::PushButtonObject*>(items.At(15))->actionCode = gotoForm(1);
             });
         },
         PlacesButton::ToExtras},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        framework::ScopedMessageRecorder messages;
        Device device;
        kib::CKibDoc first;
        openExample(first);
        device.generate(first);
        device.start();
        enterRecords(device);
        device.close();

        kib::CKibDoc edited;
        openExample(edited);
        edit.apply(edited);
        device.generate(edited);
        device.start();
        expectRecordsAsTyped(device);
        if (edit.places != PlacesButton::Gone) {
            device.press("Places");
            // A form in the freed slot has fields of its own: the deleted form's value is not one.
            EXPECT_EQ(device.text(edit.places == PlacesButton::ToPlaces ? "PLCE" : "XTRA"),
                      edit.places == PlacesButton::ToPlaces ? "Shed" : "");
            device.press("Items");
        }
        device.close();

        // Back on the first design, after the saves of the edited one, nothing moved.
        device.generate(first);
        device.start();
        expectRecordsAsTyped(device);
        device.press("Places");
        EXPECT_EQ(device.text("PLCE"), "Shed");
        device.close();
    }
}

