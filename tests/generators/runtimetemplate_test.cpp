/*
 * Checks how the runtime program template is given the name of its definition file.
 * DefinitionFileName and DefinitionFilePath derive that name from the program path.
 * WriteDefinitionName overwrites the first marker field in the runtime's bytes with the name and a
 * NUL, and it leaves the size unchanged. A field is the marker followed by a NUL, and
 * kMaxDefinitionNameLength is the longest name a field can carry.
 */
#include <gtest/gtest.h>

#include "designer/generators/runtimetemplate.h"

using namespace kib;

namespace {

const QByteArray kMarker(kDefinitionNameMarker.data(), static_cast<qsizetype>(kDefinitionNameMarker.size()));
// Only the marker followed by a NUL counts as a field that can be patched.
const QByteArray kField = kMarker + QByteArray(1, '\0');

QByteArray patched(const QByteArray& runtime, const QString& name)
{
    auto result = WriteDefinitionName(runtime, name);
    EXPECT_TRUE(result) << result.error();
    // Returns an empty array on failure so that the calling test can go on to its remaining
    // checks.
    return result ? result.value() : QByteArray();
}

} // namespace

TEST(RuntimeTemplate, DefinitionFileNameEndsAtTheLastDot)
{
    struct Case {
        const char* program;
        const char* name;
        const char* path;
    } cases[] = {
        {"/apps/Shop.exe", "Shop.pdr", "/apps/Shop.pdr"},
        {"/apps/my.shop.exe", "my.shop.pdr", "/apps/my.shop.pdr"},
        {"/apps/Shop", "Shop.pdr", "/apps/Shop.pdr"},
        {"/apps.v2/Shop", "Shop.pdr", "/apps.v2/Shop.pdr"},
    };
    // Only the text after the last dot of the file name is replaced, or ".pdr" is appended; a dot
    // in a directory name is not taken.
    for (const auto& c : cases) {
        EXPECT_EQ(DefinitionFileName(c.program), c.name) << c.program;
        EXPECT_EQ(DefinitionFilePath(c.program), c.path) << c.program;
    }
}

TEST(RuntimeTemplate, NameIsWrittenOverTheFirstMarkerOnly)
{
    // The first field sits after 70004 bytes and a second field follows it, so only the first may
    // change.
    const QByteArray runtime = QByteArray("\x7f" "ELF") + QByteArray(70000, 'a') + kField + "between" + kField + "end";
    const QByteArray result = patched(runtime, "Shop.pdr");
    const qsizetype first = 4 + 70000;
    ASSERT_EQ(result.size(), runtime.size());
    // Eight name bytes and the NUL replace the start of the field.
    EXPECT_EQ(result.mid(first, 9), QByteArray("Shop.pdr\0", 9));
    // The rest of the marker stays behind the name's NUL, and nothing else moves.
    EXPECT_EQ(result.mid(first + 9), runtime.mid(first + 9));
    EXPECT_EQ(result.left(first), runtime.left(first));
    // The name breaks the first field, so the untouched second field is the only whole one left.
    EXPECT_EQ(result.count(kField), 1);
}

TEST(RuntimeTemplate, MarkerFollowedByOtherBytesIsNoMatch)
{
    const QByteArray runtime = kMarker + "X" + kField + kMarker;
    const QByteArray result = patched(runtime, "A.pdr");
    // The marker followed by X is left alone, and the name goes into the next full field.
    EXPECT_EQ(result.left(kMarker.size() + 1), kMarker + "X");
    EXPECT_EQ(result.mid(kMarker.size() + 1, 6), QByteArray("A.pdr\0", 6));
    EXPECT_TRUE(result.endsWith(kMarker));

    const QByteArray noField = kMarker + "X" + kMarker;
    // With no full field, the runtime comes back unchanged and the call still succeeds.
    EXPECT_EQ(patched(noField, "A.pdr"), noField);
}

TEST(RuntimeTemplate, NameFillsTheFieldUpToItsLength)
{
    const QString longest(kMaxDefinitionNameLength, QLatin1Char('n'));
    const QByteArray result = patched("<" + kField + ">", longest);
    // A name of the longest length plus its NUL exactly fills the field, so the marker is
    // kMaxDefinitionNameLength bytes long.
    EXPECT_EQ(result, "<" + longest.toLatin1() + QByteArray(1, '\0') + ">");
}

TEST(RuntimeTemplate, RefusesNamesTheFieldCannotCarry)
{
    const QByteArray runtime = kField;
    const auto tooLong = WriteDefinitionName(runtime, QString(kMaxDefinitionNameLength + 1, QLatin1Char('n')));
    ASSERT_FALSE(tooLong);
    EXPECT_NE(tooLong.error().find("too long"), std::string::npos) << tooLong.error();
    EXPECT_NE(tooLong.error().find("82"), std::string::npos) << tooLong.error();
    // Characters outside Latin-1 are refused, while é is written as the single byte 0xE9.
    EXPECT_FALSE(WriteDefinitionName(runtime, QString::fromUtf8("\u65E5\u672C.pdr")));
    EXPECT_EQ(patched(runtime, QString::fromUtf8("Caf\u00E9.pdr")).left(9), QByteArray("Caf\xE9.pdr\0", 9));
}
