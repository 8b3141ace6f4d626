/*
 * Tests how CKibDoc manages its form slots. InsertForm returns the index it filled, or nullopt
 * when no slot is free. DeleteForm returns whether it cleared a slot, and Form(i) exposes a slot
 * for checks. Each test starts from a fresh document, and recorders and spies are created just
 * before the calls they watch.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmids.h"
#include "framework/messagerecorder.h"

using namespace kib;

TEST(FormSlots, InsertTakesTheLowestFreeSlotWithNewFormDefaults)
{
    CKibDoc doc;
    // Three inserts into an empty document fill slots 0, 1 and 2 in that order.
    for (int expected : {0, 1, 2})
        EXPECT_EQ(doc.InsertForm(), expected);
    ASSERT_TRUE(doc.DeleteForm(1));
    // Slots 0 and 2 are taken, so the lowest free slot is 1, not 3.
    EXPECT_EQ(doc.InsertForm(), 1);
    // The Palm form id depends on the slot index only, so a reused slot 1 still maps to 1100.
    EXPECT_EQ(PalmFormId(1), 1100);
    const FormSlot& slot = *doc.Form(1);
    EXPECT_TRUE(slot.inUse);
    EXPECT_EQ(slot.name, "Unlabled");
    EXPECT_EQ(slot.databaseName, "dbname");
    EXPECT_EQ(slot.databaseType, "data");
    EXPECT_EQ(slot.databaseCreator, "????");
    EXPECT_EQ(slot.useDefaultValues, 1);
    EXPECT_EQ(slot.primaryDatabaseForm, 0);
    EXPECT_FALSE(slot.image);
}

TEST(FormSlots, AFullTableRefusesWithAMessageAndChangesNothing)
{
    CKibDoc doc;
    // ASSERT_TRUE passes for any engaged optional, including index 0, so all 64 inserts must
    // succeed.
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(doc.InsertForm());
    doc.Form(5)->name = "Kept";
    // The recorder and spy start after the table is full, so only the refused insert is observed.
    framework::ScopedMessageRecorder messages;
    QSignalSpy updates(&doc, &CKibDoc::updated);
    EXPECT_EQ(doc.InsertForm(), std::nullopt);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text, "You have reached the maximum amount of forms.");
    EXPECT_EQ(messages->messages()[0].caption, "Tesselvane");
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
    EXPECT_EQ(updates.count(), 0);
    // The refusal leaves existing slots alone; slot 5 keeps its edited name.
    EXPECT_EQ(doc.Form(5)->name, "Kept");
}

TEST(FormSlots, AFormInsertedIntoAFreedSlotKeepsItsModalAndMainFormFlags)
{
    CKibDoc doc;
    ASSERT_EQ(doc.InsertForm(), 0);
    ASSERT_EQ(doc.InsertForm(), 1);
    doc.Form(0)->modal = 1;
    doc.Form(0)->primaryDatabaseForm = 1;
    doc.Form(0)->useDefaultValues = 0;
    ASSERT_TRUE(doc.DeleteForm(0));
    // Deleting clears the name but, as the checks below show, not modal or mainForm.
    EXPECT_EQ(doc.Form(0)->name, "");
    EXPECT_EQ(doc.InsertForm(), 0);
    // Slot 0 keeps the main form flag and the modal value left behind, while primaryDatabaseForm
    // and useDefaultValues go back to new-form defaults.
    EXPECT_EQ(doc.Form(0)->mainForm, 1);
    EXPECT_EQ(doc.Form(0)->modal, 1);
    EXPECT_EQ(doc.Form(0)->primaryDatabaseForm, 0);
    EXPECT_EQ(doc.Form(0)->useDefaultValues, 1);
}

// The project is modified exactly while it differs from what was saved or loaded.
TEST(FormSlots, InsertingAndDeletingMarkModifiedUntilTheProjectIsAsSavedAgain)
{
    CKibDoc doc;
    QSignalSpy updates(&doc, &CKibDoc::updated);
    QSignalSpy modified(&doc, &CKibDoc::modifiedChanged);
    ASSERT_TRUE(doc.InsertForm());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.DeleteForm(0));
    EXPECT_FALSE(doc.IsModified()) << "no form, as in the new project";
    ASSERT_TRUE(doc.InsertForm());
    // Clearing the flag makes the one-form state the saved one, so deleting that form counts as a
    // change.
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(doc.DeleteForm(0));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(updates.count(), 4);
    for (const auto& update : updates)
        EXPECT_EQ(update[0].toInt(), CKibDoc::kFormTableChanged);
    // Traced: insert on, delete off, insert on, SetModifiedFlag off, delete on gives five changes,
    // and the last one carries true.
    ASSERT_EQ(modified.count(), 5);
    EXPECT_TRUE(modified[4][0].toBool());
}

// A form with an open window is refused by the properties window, which says why.
TEST(FormSlots, ASlotOutsideTheTableIsNotDeleted)
{
    CKibDoc doc;
    ASSERT_EQ(doc.InsertForm(), 0);
    doc.SetModifiedFlag(false);
    // 64 is one past the last slot and -1 is before the first; both are refused without touching
    // slot 0 or the modified flag.
    EXPECT_FALSE(doc.DeleteForm(64));
    EXPECT_FALSE(doc.DeleteForm(-1));
    EXPECT_TRUE(doc.Form(0)->inUse);
    EXPECT_FALSE(doc.IsModified());
}
