/*
 * Checks the path helpers and the converter's command-line parser. SplitPath cuts a path into
 * folder, base name and extension, which must join back to the input in every case. FindLast and
 * WithExtension search for and replace the extension. ParseCommandLine turns a whole line into an
 * action, an argument, a UTF-8 flag and the values pi and pe. The help text is checked against
 * both a fixed list of forms and each entry of kCommandForms.
 */
#include <gtest/gtest.h>

#include "converter/commandline.h"
#include "converter/pathnames.h"

using namespace converter;
using Action = CommandLine::Action;

TEST(SplitPath, FolderBaseNameAndExtension)
{
    // A dot in a folder name does not start an extension, and a trailing slash leaves the base
    // name and extension empty.
    const struct {
        const char* path;
        const char* folder;
        const char* base;
        const char* extension;
    } cases[] = {
        {"/data/my.list.pdb", "/data/", "my.list", ".pdb"},
        {"/data.d/list", "/data.d/", "list", ""},
        {"list.txt", "", "list", ".txt"},
        {"/root.pdb", "", "/root", ".pdb"}, // a folder that is the first character stays with the name
        {"data/", "data/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const SplitPathParts parts = SplitPath(QString::fromLatin1(c.path));
        EXPECT_EQ(parts.folder, QLatin1String(c.folder)) << c.path;
        EXPECT_EQ(parts.baseName, QLatin1String(c.base)) << c.path;
        EXPECT_EQ(parts.extension, QLatin1String(c.extension)) << c.path;
        // Joining the three parts must reproduce the input exactly, so no separator is lost or
        // doubled.
        EXPECT_EQ(parts.folder + parts.baseName + parts.extension, QLatin1String(c.path));
    }
    // FindLast ignores case and returns a 1-based position, or 0 when absent: ".pdb" in
    // "a/b/C.PDB" is at 6, and the last "/" in "a/b/c" is at 4.
    EXPECT_EQ(FindLast(QStringLiteral("a/b/C.PDB"), QStringLiteral(".pdb")), 6);
    EXPECT_EQ(FindLast(QStringLiteral("a/b/c"), QStringLiteral("/")), 4);
    EXPECT_EQ(FindLast(QStringLiteral("abc"), QStringLiteral("x")), 0);
    // Only the final extension is replaced, and the new one keeps the case it was given.
    EXPECT_EQ(WithExtension(QStringLiteral("/d/list.pdb"), QStringLiteral(".XDF")), QStringLiteral("/d/list.XDF"));
}

TEST(CommandLine, SwitchesAreWordsOfTheirOwn)
{
    // A path alone converts a database, but an .xdf path without a switch is Invalid. "/i" sets
    // pi, while "/e" and "/o" set pe, in either letter case. A leading blank turns pi from 1 into
    // 2. "/e" before a .pdb still converts the database. "/i" with nothing after it is Invalid
    // with an empty argument.
    const struct {
        const char* line;
        Action action;
        const char* argument;
        int pi;
        int pe;
    } cases[] = {
        {"", Action::ShowWindow, "", 0, 0},
        {"/home/eve/list.pdb", Action::ConvertDatabase, "/home/eve/list.pdb", 0, 0},
        {"/i /home/eve/list.xdf", Action::ConvertWithDefinition, "/home/eve/list.xdf", 1, 0},
        {"/I  /home/eve/list.xdf  ", Action::ConvertWithDefinition, "/home/eve/list.xdf", 1, 0},
        {"/E /home/eve/list.xdf", Action::ConvertWithDefinition, "/home/eve/list.xdf", 0, 1},
        {"/o /home/eve/list.XDF", Action::ConvertWithDefinition, "/home/eve/list.XDF", 0, 1},
        {" /i list.xdf", Action::ConvertWithDefinition, "list.xdf", 2, 0},
        {"/i /e/list.xdf", Action::ConvertWithDefinition, "/e/list.xdf", 1, 0},
        {"/e list.pdb", Action::ConvertDatabase, "list.pdb", 0, 1},
        {"/home/eve/list.xdf", Action::Invalid, "/home/eve/list.xdf", 0, 0},
        {"/x", Action::Invalid, "/x", 0, 0},
        {"/i", Action::Invalid, "", 1, 0},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(QString::fromLatin1(c.line));
        EXPECT_EQ(parsed.action, c.action) << c.line;
        EXPECT_EQ(parsed.argument, QLatin1String(c.argument)) << c.line;
        EXPECT_EQ(parsed.pi, c.pi) << c.line;
        EXPECT_EQ(parsed.pe, c.pe) << c.line;
    }
    // Arguments are joined with single blanks and no quoting, so a name containing a blank becomes
    // one argument with a blank in it.
    EXPECT_EQ(JoinArguments({QStringLiteral("/i"), QStringLiteral("my list.xdf")}), QStringLiteral("/i my list.xdf"));
}

TEST(CommandLine, TheUtf8SwitchIsAWordOfItsOwnAnywhere)
{
    // "/u" counts as a switch only as a word of its own, before or after the others; repeating it
    // is harmless, and inside a path such as "/u/list.xdf" it stays part of the argument.
    const struct {
        const char* line;
        bool utf8;
        Action action;
        const char* argument;
        int pi;
        int pe;
    } cases[] = {
        {"/u", true, Action::ShowWindow, "", 0, 0},
        {"/U /i list.xdf", true, Action::ConvertWithDefinition, "list.xdf", 1, 0},
        {"/e list.xdf /u", true, Action::ConvertWithDefinition, "list.xdf", 0, 1},
        {"/o /u list.xdf", true, Action::ConvertWithDefinition, "list.xdf", 0, 1},
        {"/u /home/eve/list.pdb", true, Action::ConvertDatabase, "/home/eve/list.pdb", 0, 0},
        {" /u /i list.xdf", true, Action::ConvertWithDefinition, "list.xdf", 2, 0}, // the blank still comes first
        {"/i /u/list.xdf", false, Action::ConvertWithDefinition, "/u/list.xdf", 1, 0},
        {"/e /home/u /u.xdf", false, Action::ConvertWithDefinition, "/home/u /u.xdf", 0, 1},
        {"/u /u", true, Action::ShowWindow, "", 0, 0},
        {"/u /x", true, Action::Invalid, "/x", 0, 0},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = ParseCommandLine(QString::fromLatin1(c.line));
        EXPECT_EQ(parsed.utf8, c.utf8) << c.line;
        EXPECT_EQ(parsed.action, c.action) << c.line;
        EXPECT_EQ(parsed.argument, QLatin1String(c.argument)) << c.line;
        EXPECT_EQ(parsed.pi, c.pi) << c.line;
        EXPECT_EQ(parsed.pe, c.pe) << c.line;
    }
}

TEST(CommandLine, HelpListsEveryAcceptedForm)
{
    // "--help" is honoured even after other words, but "-h" inside a path is part of the path.
    for (const char* line : {"--help", "-h", "/?", "/i list.xdf --help"})
        EXPECT_EQ(ParseCommandLine(QString::fromLatin1(line)).action, Action::Help) << line;
    EXPECT_EQ(ParseCommandLine(QStringLiteral("/home/eve/-h.pdb")).action, Action::ConvertDatabase);
    const QString help = CommandLineHelp();
    for (const char* form : {"tesrconv DATABASE.pdb", "tesrconv /i DEFINITION.xdf", "tesrconv /e DEFINITION.xdf",
                             "tesrconv /o DEFINITION.xdf", "tesrconv /u", "tesrconv /pull URL FILE.pdb",
                             "tesrconv --help"})
        EXPECT_TRUE(help.contains(QLatin1String(form))) << form;
    // Each table entry must appear in the help with both its form and its meaning, so a form added
    // to kCommandForms cannot go missing from the text.
    for (const CommandForm& form : kCommandForms)
        EXPECT_TRUE(help.contains(QLatin1String(form.form)) && help.contains(QLatin1String(form.meaning))) << form.form;
}
