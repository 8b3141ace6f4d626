/*
 * Tests the state a newly constructed CKibDoc starts in: its project properties, its empty form
 * slots, its icon and the exact bytes Store writes. The icon is read from defico.dat, so each case
 * writes or omits that file before it constructs the document.
 */
#include <gtest/gtest.h>

#include "designer/document/kibdoc.h"
#include "support/handbytes.h"
#include "support/programfolderguard.h"

using namespace kib;

namespace {

// Sets 0xFF at every index divisible by 3 and 0 elsewhere, so a cut-off copy differs from a full
// one; size 4 gives FF 00 00 FF.
QByteArray IconPattern(int size)
{
    QByteArray icon(size, '\0');
    for (int i = 0; i < size; ++i)
        icon[i] = static_cast<char>(i % 3 == 0 ? 0xFF : 0);
    return icon;
}

} // namespace

TEST(NewProject, HasTheDefaultPropertiesAndNoForms)
{
    ProgramFolderGuard folder;
    CKibDoc doc;
    const ProjectData& data = doc.Data();
    EXPECT_EQ(data.appName, "Untitled");
    EXPECT_EQ(data.creatorId, "????");
    EXPECT_EQ(data.aboutText, "This App created with Tesselvane");
    EXPECT_TRUE(data.backupBit);
    EXPECT_FALSE(data.reservedFlag);
    EXPECT_FALSE(doc.IsModified());
    for (int i = 0; i < ProjectData::kFormCount; ++i) {
        const FormSlot& slot = data.forms[static_cast<std::size_t>(i)];
        EXPECT_FALSE(slot.inUse);
        // Only slot 0 carries the main form flag.
        EXPECT_EQ(slot.mainForm, i == 0 ? 1 : 0);
        EXPECT_EQ(slot.useDefaultValues, 1);
        EXPECT_EQ(slot.modal, 0);
        EXPECT_FALSE(slot.image);
    }
}

TEST(NewProject, TakesItsIconFromDefico)
{
    struct Case {
        const char* what;
        int fileSize; // -1: no file
        int patternBytes;
    } cases[] = {{"missing file", -1, 0}, {"short file", 10, 10}, {"whole icon", 1024, 1024}, {"longer file", 2000, 1024}};
    for (const Case& c : cases) {
        ProgramFolderGuard folder;
        if (c.fileSize >= 0)
            folder.writeFile("defico.dat", IconPattern(c.fileSize));
        CKibDoc doc;
        // The pattern covers the bytes read, and zeros fill the rest up to 1024; the short file
        // gives 10 pattern bytes, then 1014 zeros.
        const QByteArray expected = IconPattern(c.patternBytes) + QByteArray(1024 - c.patternBytes, '\0');
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(doc.Data().icon.data()), 1024), expected) << c.what;
    }
}

TEST(NewProject, IsWrittenAsTheDocumentedByteSequence)
{
    ProgramFolderGuard folder;
    folder.writeFile("defico.dat", IconPattern(1024));
    CKibDoc doc;
    HandBytes expected;
    expected.i32(4).i32(13).line("Release 2.0 ");
    expected.i32(2).line("Untitled").line("????").line("This App created with Tesselvane");
    // The two flags follow as 32-bit words: backupBit true with every bit set, and reservedFlag
    // false as zero.
    expected.u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).i32(0);
    expected.i32(3);
    const QByteArray icon = IconPattern(1024);
    expected.append(std::vector<std::uint8_t>(icon.begin(), icon.end()));
    expected.i32(0);
    EXPECT_EQ(doc.Store(), expected.bytes);
}
