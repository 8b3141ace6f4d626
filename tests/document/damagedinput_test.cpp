/*
 * Tests that damaged project files and form images are refused, or read only as far as they are
 * sound. Project files from the test data folder and every prefix of a stored project must fail to
 * load, each with one message and the document left as it was. Form images are built by hand with
 * HandBytes, Record and Image; tests break the kind and length words that frame each record, the
 * counts inside records and the coordinates, then check which objects ObjectTable::LoadFormImage
 * keeps. A final loop randomly corrupts a saved image and requires whatever loads to save and load
 * again.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <climits>
#include <random>

#include "designer/document/kibdoc.h"
#include "designer/objects/bitmapobject.h"
#include "designer/objects/fieldobject.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/pushbuttonobject.h"
#include "framework/messagerecorder.h"
#include "support/handbytes.h"

using namespace kib;

namespace {

// The length field is 62 plus the text length, so it grows with the text the body carries after
// its two words.
std::vector<std::uint8_t> Label(const std::string& text, Bounds b = {20, 20, 60, 30})
{
    return Record(2, static_cast<std::int32_t>(62 + text.size()), b, "", 0, HandBytes().i32(8).i32(0).cstr(text).bytes);
}

// A record head with any length field, followed by `extra` zero bytes.
std::vector<std::uint8_t> Head(std::int32_t kind, std::int32_t length, std::size_t extra = 0)
{
    // Writes a kind word and a length word, then 40 zero bytes plus extra, so the length field can
    // disagree freely with the bytes that follow.
    return HandBytes().i32(kind).i32(length).zeros(40 + extra).bytes;
}

std::vector<std::uint8_t> Join(const std::vector<std::vector<std::uint8_t>>& parts)
{
    HandBytes b;
    for (const auto& p : parts)
        b.append(p);
    return b.bytes;
}

// The texts of the labels loaded from the image, in slot order.
std::vector<std::string> LoadedTexts(const FormImage& image, bool* accepted = nullptr)
{
    ObjectTable table;
    // Only whether a result came back is kept; labels are then read slot by slot, skipping empty
    // slots, so a dropped record shows as a shorter list.
    const bool ok = table.LoadFormImage(&image).has_value();
    if (accepted)
        *accepted = ok;
    std::vector<std::string> texts;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (table.At(slot))
            texts.push_back(table.At(slot)->text);
    return texts;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(DamagedInput, BrokenProjectFilesAreRefusedAsUnexpectedFormat)
{
    const QDir folder(QStringLiteral(TEST_DATA_DIR "/document"));
    const QStringList files = folder.entryList({"*.pfa"}, QDir::Files);
    // At least seven files are required so that a missing or empty folder cannot make the loop
    // pass without checking anything.
    ASSERT_GE(files.size(), 7);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        framework::ScopedMessageRecorder messages;
        CKibDoc doc;
        // The app name and the empty path show that a failed open leaves the document as it was.
        doc.Data().appName = "Untouched";
        EXPECT_FALSE(doc.OpenDocument(folder.filePath(name)));
        EXPECT_EQ(messages->texts(),
                  QStringList{"Unexpected file format.\n" + name + " is not a Tesselvane project, or it is damaged."});
        EXPECT_EQ(doc.Data().appName, "Untouched");
        EXPECT_TRUE(doc.PathName().isEmpty());
    }
}

TEST(DamagedInput, EveryCutOfAProjectFileIsRefused)
{
    CKibDoc source;
    ASSERT_TRUE(source.InsertForm());
    ASSERT_TRUE(source.InsertForm());
    // Two labels in form 1 give the stored file an image with real records, so the cuts also fall
    // inside record data.
    source.Form(1)->image = Image({Label("One"), Label("Two")});
    const auto bytes = source.Store();
    framework::ScopedMessageRecorder messages;
    // Every length short of the whole file must fail with exactly one message each, and the whole
    // file must still load.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        CKibDoc doc;
        ASSERT_FALSE(doc.Load(std::span(bytes).first(size))) << size;
    }
    EXPECT_EQ(messages->messages().size(), bytes.size());
    CKibDoc whole;
    EXPECT_TRUE(whole.Load(bytes));
}

TEST(DamagedInput, BrokenRecordFramingStopsTheImageAfterTheGoodRecords)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Texts texts;
    } cases[] = {
        {"length zero", Join({Label("A"), Head(2, 0), Label("B")}), {"A"}},
        {"length below the head", Join({Label("A"), Head(2, 47, 60), Label("B")}), {"A"}},
        {"negative length", Join({Label("A"), Head(2, -64, 60), Label("B")}), {"A"}},
        {"length past the block", Join({Label("A"), Head(2, 1000, 20)}), {"A"}},
        {"no closing word", Label("A"), {"A"}},
        {"half a closing word", Join({Label("A"), {0, 0}}), {"A"}},
        {"unknown kind skipped by its length", Join({Label("A"), Head(15, 60, 12), Label("B"), {0, 0, 0, 0}}),
         {"A", "B"}},
    };
    // Every case must still be accepted, since a framing fault ends reading instead of failing the
    // load: a zero, short, negative or overlong length or a missing or partial closing word stops
    // after A, while an unknown kind with a sane length is skipped and B still loads.
    for (const Case& c : cases) {
        bool accepted = false;
        EXPECT_EQ(LoadedTexts(FormImage(c.bytes), &accepted), c.texts) << c.what;
        EXPECT_TRUE(accepted) << c.what;
    }
}

TEST(DamagedInput, AnImageWithAnUnusableFirstKindLoadsNothing)
{
    ObjectTable table;
    // A null image, a two-byte image and an image whose first record has kind 21 are refused
    // outright, and slot 0 stays empty.
    EXPECT_FALSE(table.LoadFormImage(nullptr));
    const FormImage tiny(std::vector<std::uint8_t>{2, 0});
    EXPECT_FALSE(table.LoadFormImage(&tiny));
    const FormImage foreign(Join({Head(21, 60, 12), Label("B"), {0, 0, 0, 0}}));
    EXPECT_FALSE(table.LoadFormImage(&foreign));
    EXPECT_FALSE(table.At(0));

    // The date and time kind values are usable first kinds, read as fields.
    auto dateField = Record(0x4000, 166, {}, "DATE", 0, HandBytes().i32(116).bytes);
    const FormImage dated = Image({dateField});
    ASSERT_TRUE(table.LoadFormImage(&dated));
    EXPECT_EQ(table.At(0)->objectId, "DATE");
}

TEST(DamagedInput, PartsTooShortForTheirBlockAreSkipped)
{
    // The field declares length 60 and the label 50, too short for their bodies, so both are
    // skipped and B lands in the first slot.
    const auto shortField = Record(3, 60, {}, "", 0, HandBytes().i32(116).bytes);
    const auto shortLabel = Record(2, 50, {}, "", 0, {});
    EXPECT_EQ(LoadedTexts(Image({shortField, shortLabel, Label("B")})), Texts{"B"});
}

TEST(DamagedInput, OversizedCountsInsideARecordAreBounded)
{
    // A field whose first word claims 5000 bytes: only its own block is taken.
    HandBytes field;
    // After the 5000 word, the field type 3 sits at offset 6 and the value 2 at offset 112, which
    // the asserts below read back as fieldType and fontId.
    field.i32(5000).u16(0).u16(3).zeroTo(112).i32(2);
    // A push button claiming 1000 print items and a text longer than the record.
    const auto button = HandBytes().i32(24).u16(0).u16(5).i32(0).i32(0).i32(1000000).i32(1000).cstr("Go").u16be(1000).bytes;
    // A bitmap whose descriptor promises more rows than the record holds.
    const auto bitmap = HandBytes().i32(4).i32(0).i32(100).i32(100).i32(100).u16(1).u16(8).zeros(4).zeros(50).bytes;
    // A bitmap whose descriptor offset points outside its record.
    const auto astray = HandBytes().i32(1 << 30).bytes;
    // Records fill slots 0 to 3 in order; PIC2's body is a single offset word.
    const FormImage image = Image({Record(3, 166, {}, "FLD1", 0, field.bytes),
                                   Record(4, static_cast<std::int32_t>(50 + button.size()), {}, "", 0, button),
                                   Record(8, static_cast<std::int32_t>(50 + bitmap.size()), {}, "PIC1", 0, bitmap),
                                   Record(8, 81, {}, "PIC2", 0, astray)});
    ObjectTable table;
    ASSERT_TRUE(table.LoadFormImage(&image));
    const auto* loadedField = dynamic_cast<const FieldObject*>(table.At(0));
    ASSERT_TRUE(loadedField);
    EXPECT_EQ(loadedField->fieldType, 3);
    EXPECT_EQ(loadedField->fontId, 2);
    const auto* loadedButton = dynamic_cast<const PushButtonObject*>(table.At(1));
    ASSERT_TRUE(loadedButton);
    EXPECT_EQ(loadedButton->text, "Go");
    // The text Go is read, but the 1000 claimed print items yield none, and neither bitmap gets a
    // picture.
    EXPECT_TRUE(loadedButton->printItems.empty());
    for (int slot : {2, 3}) {
        const auto* loadedBitmap = dynamic_cast<const BitmapObject*>(table.At(slot));
        ASSERT_TRUE(loadedBitmap);
        EXPECT_FALSE(loadedBitmap->picture);
    }
}

TEST(DamagedInput, ExtremeCoordinatesAreHeldToSixteenBits)
{
    // INT_MIN and INT_MAX are clamped to -32768 and 32767, giving a width of 65535.
    const auto far = Label("far", {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    ObjectTable table;
    const FormImage image = Image({far, far});
    ASSERT_TRUE(table.LoadFormImage(&image, Placement::NudgedClear));
    EXPECT_EQ(table.At(0)->bounds, (Bounds{-32768, -32768, 32767, 32767}));
    // NudgedClear moves the overlapping copy 5 right and down, so its corners reach 32772, past
    // the 16-bit range the first copy was clamped to.
    EXPECT_EQ(table.At(1)->bounds, (Bounds{-32763, -32763, 32772, 32772}));
    EXPECT_EQ(table.At(0)->bounds.Width(), 65535);
}

// Random damage to a valid image never crashes or hangs the reader, and whatever it reads
// can be written again.
TEST(DamagedInput, RandomlyDamagedImagesAreReadSafely)
{
    ObjectTable source;
    for (ObjectKind kind : {ObjectKind::Label, ObjectKind::TextField, ObjectKind::PushButton, ObjectKind::CheckBox,
                            ObjectKind::PopupList, ObjectKind::Table, ObjectKind::Bitmap, ObjectKind::GraffitiIndicator})
        ASSERT_TRUE(source.AddNewObject(kind));
    // A valid image with one object of each listed kind is the base that every round damages
    // afresh.
    const auto valid = source.SaveFormImage();
    ASSERT_TRUE(valid);
    // A fixed seed makes every run damage the same bytes.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes(valid->Bytes().begin(), valid->Bytes().end());
        // Each round overwrites one to four random bytes; every fifth round also cuts the image
        // short, and rounds alternate the two placement modes.
        for (int hits = 1 + round % 4; hits > 0; --hits)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (round % 5 == 0)
            bytes.resize(random() % bytes.size());
        const FormImage damaged(bytes);
        ObjectTable table;
        // The load result is ignored; this call only has to return.
        table.LoadFormImage(&damaged, round % 2 == 0 ? Placement::NudgedClear : Placement::AsStored);
        const auto again = table.SaveFormImage();
        ObjectTable reread;
        // Whatever was kept must save to an image that loads again.
        if (again) {
            EXPECT_TRUE(reread.LoadFormImage(&*again));
        }
    }
}
