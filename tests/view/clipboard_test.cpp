/*
 * Checks cut, copy, paste and duplicate on the view against the system clipboard. The fixture
 * clears the clipboard before each test. Its helpers read the raw bytes stored under
 * ObjectClipboard::kMimeType, or put arbitrary bytes there, optionally with an image. Bytes()
 * turns a FormImage into a QByteArray so that clipboard contents can be compared with what the
 * object table saves.
 */
#include "support/viewfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "designer/commandids.h"
#include "designer/view/objectclipboard.h"
#include "designer/objects/bitmapobject.h"

using namespace kib;

namespace {

class ClipboardTest : public ViewTest {
protected:
    // Clearing here keeps data from an earlier test off this one's clipboard.
    ClipboardTest() { QGuiApplication::clipboard()->clear(); }

    static QByteArray ClipboardObjects()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // An empty array stands for both no clipboard data and no object data.
        return data ? data->data(QString::fromLatin1(ObjectClipboard::kMimeType)) : QByteArray();
    }
    static void PutOnClipboard(const QByteArray& objects, const QImage& picture = {})
    {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(ObjectClipboard::kMimeType), objects);
        if (!picture.isNull())
            data->setImageData(picture);
        // QClipboard takes ownership of the QMimeData, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

QByteArray Bytes(const FormImage& image)
{
    // Copies exactly Size() bytes from the image's buffer.
    return QByteArray(reinterpret_cast<const char*>(image.Bytes().data()), static_cast<qsizetype>(image.Size()));
}

} // namespace

TEST_F(ClipboardTest, CopyPutsTheSelectedObjectsOnTheClipboardAsAFormImage)
{
    place(ObjectKind::Label, {30, 40, 60, 50});
    place(ObjectKind::CheckBox, {30, 60, 90, 70});
    place(ObjectKind::DigitalInk, {30, 80, 90, 120});
    at(2).objectId = "Sign";
    select({0, 2});
    view->OnCommand(cmd::EditCopy);

    const QByteArray copied = ClipboardObjects();
    ASSERT_FALSE(copied.isEmpty());
    // The clipboard holds the same bytes that saving only the selected slots produces.
    EXPECT_EQ(copied, Bytes(*objects().SaveFormImage(view->Selected().Slots())));
    const auto onClipboard = ObjectClipboard::Objects();
    ASSERT_TRUE(onClipboard);
    ObjectTable read;
    // Loading the copy back gives the two selected objects compacted into slots 0 and 1, keeping
    // the Digital Ink's bounds and id.
    ASSERT_TRUE(read.LoadFormImage(&*onClipboard));
    EXPECT_EQ(read.At(0)->GetKind(), ObjectKind::Label);
    EXPECT_EQ(read.At(1)->bounds, (Bounds{30, 80, 90, 120}));
    EXPECT_EQ(read.At(1)->objectId, "Sign");
    EXPECT_EQ(read.At(2), nullptr);
    // Copying does not edit the form, so the document stays unmodified.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ClipboardTest, CopyWithNothingSelectedLeavesTheClipboardAsItWas)
{
    place({30, 40, 60, 50});
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    view->OnCommand(cmd::EditCopy);
    // Cut with nothing selected must also leave both the text and the form alone.
    view->OnCommand(cmd::EditCut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(ClipboardObjects().isEmpty());
    EXPECT_NE(objects().At(0), nullptr);
}

TEST_F(ClipboardTest, DuplicateOffsetsTheCopyAndEachFurtherPasteMovesOn)
{
    place({30, 40, 60, 50});
    select({0});
    view->OnCommand(cmd::Duplicate);
    // Duplicate pastes a copy offset by 5 each way: 30,40 becomes 35,45.
    EXPECT_EQ(at(1).bounds, (Bounds{35, 45, 65, 55}));
    EXPECT_FALSE(selected(0)); // the pasted copy is the new selection
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(doc.IsModified());

    // The clipboard still holds the original, and each further paste moves another 5 on, to 40,50.
    view->OnCommand(cmd::EditPaste);
    EXPECT_EQ(at(2).bounds, (Bounds{40, 50, 70, 60}));
    EXPECT_FALSE(selected(1));
    EXPECT_TRUE(selected(2));
}

TEST_F(ClipboardTest, CutObjectsMoveToAnotherFormWithTheirIdsAndPlaces)
{
    place(ObjectKind::PushButton, {30, 40, 60, 50});
    place(ObjectKind::PopupList, {30, 60, 90, 70});
    at(1).objectId = "List";
    select({1});
    // Cut removes the object and compacts the table, so slot 1 becomes empty.
    view->OnCommand(cmd::EditCut);
    EXPECT_EQ(objects().At(1), nullptr);
    EXPECT_TRUE(doc.IsModified());

    ASSERT_EQ(doc.InsertForm(), 1);
    CKibView other(doc, 1);
    // Pasted into a new form the object keeps its kind, id and bounds.
    other.OnCommand(cmd::EditPaste);
    const FormObject* pasted = other.Objects().At(0);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetKind(), ObjectKind::PopupList);
    EXPECT_EQ(pasted->objectId, "List");
    EXPECT_EQ(pasted->bounds, (Bounds{30, 60, 90, 70}));
    EXPECT_TRUE(other.Selected().Contains(0));
}

TEST_F(ClipboardTest, APictureOnTheClipboardIsPastedAsABitmapBeforeAnyObjects)
{
    place({30, 40, 60, 50});
    select({0});
    view->OnCommand(cmd::EditCopy);
    // The picture alone is 200 by 3 and comes with the objects copied above.
    QImage picture(200, 3, QImage::Format_RGB32); // larger than the screen: pasting does not refuse it
    picture.fill(qRgb(0x10, 0x20, 0x30));
    PutOnClipboard(ClipboardObjects(), picture);

    view->OnCommand(cmd::EditPaste);
    ASSERT_NE(objects().At(1), nullptr);
    // When a picture is present only the bitmap is pasted; slot 2 stays empty even though object
    // data is there too.
    EXPECT_EQ(objects().At(2), nullptr);
    const auto& bitmap = dynamic_cast<const BitmapObject&>(at(1));
    EXPECT_EQ(bitmap.bounds, (Bounds{10, 10, 210, 13})); // not nudged
    ASSERT_TRUE(bitmap.picture);
    EXPECT_EQ(bitmap.picture->bitsPerPixel, 32);
    // 200 pixels times 4 bytes gives 800 bytes per row.
    EXPECT_EQ(bitmap.picture->rowBytes, 800);
    const std::vector<std::uint8_t> firstPixel(bitmap.picture->rows.begin(), bitmap.picture->rows.begin() + 4);
    // The bytes are stored blue, green, red, then 0, so 0x102030 reads back as 0x30, 0x20, 0x10,
    // 0.
    EXPECT_EQ(firstPixel, (std::vector<std::uint8_t>{0x30, 0x20, 0x10, 0}));
    EXPECT_TRUE(selected(1)); // the pasted picture is the selection
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ClipboardTest, PastingAFieldIdTheFormAlreadyHasSaysSo)
{
    place({30, 40, 60, 50});
    place({30, 60, 60, 70});
    at(0).objectId = "NAME";
    select({0, 1}); // the second has no ID, and says nothing
    view->OnCommand(cmd::EditCopy);
    messages->clear();
    view->OnCommand(cmd::EditPaste);
    // Both copies are pasted, into slots 2 and 3, even though one repeats an id.
    ASSERT_NE(objects().At(3), nullptr);
    // Only the object with an id gives a message, so there is exactly one.
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->messages()[0].text.contains(QStringLiteral("field ID NAME "))) << messages->messages()[0].text.toStdString();

    // Into another form the IDs are new: nothing to say.
    ASSERT_EQ(doc.InsertForm(), 1);
    CKibView other(doc, 1);
    messages->clear();
    other.OnCommand(cmd::EditPaste);
    ASSERT_NE(other.Objects().At(0), nullptr);
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(ClipboardTest, RefusedClipboardDataPastesNothing)
{
    place({30, 40, 60, 50});
    const QByteArray unknownKind("\x63\x00\x00\x00\x32\x00\x00\x00", 8);
    // An unknown object kind, a two-byte truncation and empty data must each be refused without
    // adding an object.
    for (const QByteArray& data : {unknownKind, QByteArray("\x02\x00", 2), QByteArray()}) {
        PutOnClipboard(data);
        view->OnCommand(cmd::EditPaste);
        EXPECT_EQ(objects().At(1), nullptr);
    }
    EXPECT_FALSE(doc.IsModified());
}
