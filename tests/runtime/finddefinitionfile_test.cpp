/*
 * Tests the search for a definition file below a device root, and the loading that relies on it.
 * The search must look into subfolders and match names without regard to case. It must give a file
 * in a subfolder before the folder's own copy, and an earlier subfolder before a later one. It
 * must follow links only to folders it has not yet entered. Loading looks beside the program first
 * and then across the whole device, and when both fail it names both places and TESR_DEVICE_ROOT.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "designer/generators/resourcedefinitionwriter.h"
#include "runtime/ce/finddefinitionfile.h"
#include "runtime/core/loadresourcedefinition.h"

using ce::FindDefinitionFile;

namespace {

// Writes the content to the path, creating any missing parent folders. It returns the path so the
// test can keep it for comparison; a failed open is recorded but the test carries on.
QString put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

TEST(FindDefinitionFile, FindsTheFileTwoFoldersDownWithItsSize)
{
    QTemporaryDir root;
    put(root.filePath("Program Files/Shop/Shop"), "program");
    const QString pdr = put(root.filePath("My Documents/Apps/Shop.pdr"), "12345");
    const auto found = FindDefinitionFile(root.path(), "Shop.pdr");
    ASSERT_TRUE(found);
    // Paths are compared in canonical form, so differences of spelling or links between the two do
    // not count.
    EXPECT_EQ(QFileInfo(found->path).canonicalFilePath(), QFileInfo(pdr).canonicalFilePath());
    // The size is the file's byte count: five for "12345".
    EXPECT_EQ(found->size, 5);
    EXPECT_FALSE(FindDefinitionFile(root.path(), "Other.pdr"));
}

TEST(FindDefinitionFile, SubfolderCopyComesBeforeTheFolderOwnAndCaseIsIgnored)
{
    QTemporaryDir root;
    put(root.filePath("Shop.pdr"), "root");
    const QString below = put(root.filePath("b/SHOP.PDR"), "below");
    put(root.filePath("c/Shop.pdr"), "later folder");
    const auto found = FindDefinitionFile(root.path(), "Shop.pdr");
    ASSERT_TRUE(found);
    EXPECT_EQ(QFileInfo(found->path).canonicalFilePath(), QFileInfo(below).canonicalFilePath());
}

TEST(FindDefinitionFile, LinksBackToEnteredFoldersAreNotFollowed)
{
    QTemporaryDir root, elsewhere;
    ASSERT_TRUE(QDir().mkpath(root.filePath("a")));
    // a/loop points back at the root and a/self at a itself, so both lead to folders the search
    // has already entered.
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("a/loop")));
    ASSERT_TRUE(QFile::link(root.filePath("a"), root.filePath("a/self")));
    // A link to a folder not entered yet is followed.
    const QString outside = put(elsewhere.filePath("Shop.pdr"), "outside");
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath("z-link")));
    const auto found = FindDefinitionFile(root.path(), "Shop.pdr");
    ASSERT_TRUE(found);
    EXPECT_EQ(QFileInfo(found->path).canonicalFilePath(), QFileInfo(outside).canonicalFilePath());
    // A name found nowhere must also end the search instead of cycling through the links.
    EXPECT_FALSE(FindDefinitionFile(root.path(), "Missing.pdr"));
}

TEST(LoadResourceDefinition, TheProgramsOwnFolderComesFirstThenTheWholeDevice)
{
    QTemporaryDir root;
    // Builds a definition with a single form, 1000, whose name tells which of the files was
    // loaded.
    const auto definition = [](const char* formName) {
        kib::ResourceDefinitionWriter writer;
        EXPECT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, formName));
        return writer.Serialise();
    };
    const QString program = root.filePath("Program Files/Shop");
    put(root.filePath("Backup/Shop.pdr"), definition("old backup"));
    put(program + "/Shop.pdr", definition("beside the program"));
    const auto formName = [&](const QString& programFolder) {
        const auto loaded = tesr::LoadResourceDefinition("Shop.pdr", programFolder, root.path());
        // Gives the form's name, or the error text when loading fails, so a single comparison
        // checks both outcomes.
        return loaded ? loaded.value().Form(1000).name : QString::fromStdString(loaded.error());
    };
    EXPECT_EQ(formName(program), "beside the program");
    // A program without one beside it finds the first on the device, as the handheld does.
    EXPECT_EQ(formName(root.filePath("elsewhere")), "old backup");
    QFile::remove(root.filePath("Backup/Shop.pdr"));
    QFile::remove(program + "/Shop.pdr");
    // With both files gone, the error text must name the file, both places searched and the
    // variable to set.
    const QString missing = formName(program);
    EXPECT_TRUE(missing.contains("Shop.pdr") && missing.contains(program) && missing.contains(root.path()) &&
                missing.contains("TESR_DEVICE_ROOT"))
        << missing.toStdString();
}
