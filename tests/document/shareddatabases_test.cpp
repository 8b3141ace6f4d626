/*
 * Tests how forms that keep records are grouped into shared databases. SharedDatabases finds the
 * groups for one platform. SharedDatabaseNotice and DatabaseNameClashNotice turn groups and
 * databases named after the application into text, and CKibDoc::TellSharedDatabases shows that
 * text. ProjectWith builds a project straight from form setups, and Shared turns each group into
 * names like "A+C".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/document/kibdoc.h"
#include "designer/document/shareddatabases.h"
#include "framework/messagerecorder.h"

using namespace kib;

namespace {

// A form as Form Properties leaves it: on default values its three strings are empty.
struct FormSetup {
    const char* name;
    // keepsRecords becomes primaryDatabaseForm and defaults becomes useDefaultValues.
    bool keepsRecords;
    bool defaults;
    const char* database = "";
    const char* type = "";
    const char* creator = "";
};

ProjectData ProjectWith(std::initializer_list<FormSetup> forms)
{
    ProjectData project;
    project.appName = "Shop";
    project.creatorId = "SHOP";
    std::size_t index = 0;
    for (const FormSetup& form : forms) {
        // Forms fill slots 0, 1, 2 and on in list order; the form indexes passed to the notices
        // refer to these slots.
        FormSlot& slot = project.forms[index++];
        // Starting from a value-initialized slot means only the fields set here matter.
        slot = {};
        slot.inUse = true;
        slot.name = form.name;
        slot.primaryDatabaseForm = form.keepsRecords;
        slot.useDefaultValues = form.defaults;
        slot.databaseName = form.database;
        slot.databaseType = form.type;
        slot.databaseCreator = form.creator;
    }
    return project;
}

// Each shared database as its forms' names, "A+B".
std::vector<std::string> Shared(const ProjectData& project, TargetPlatform platform)
{
    std::vector<std::string> groups;
    for (const SharedDatabase& shared : SharedDatabases(project, platform)) {
        std::string names;
        for (int form : shared.forms)
            names += (names.empty() ? "" : "+") + project.forms[static_cast<std::size_t>(form)].name;
        groups.push_back(names);
    }
    return groups;
}

} // namespace

TEST(SharedDatabases, FormsKeepingRecordsInOneDatabaseAreFoundForEachPlatform)
{
    using V = std::vector<std::string>;
    // From the cases: only forms that keep records are grouped, and a group needs two or more
    // forms. Forms on default values share one database on both platforms. Own databases match by
    // name, type and creator, and on the Pocket PC by type and creator alone. On the Palm, an own
    // database "Shop Data" of type DATA and creator SHOP joins the default one.
    const struct {
        const char* what;
        ProjectData project;
        V palm;
        V pocketPc;
    } cases[] = {
        {"every form on default values",
         ProjectWith({{"A", true, true}, {"B", true, true}, {"C", true, true}}), V{"A+B+C"}, V{"A+B+C"}},
        {"forms that keep no records share nothing",
         ProjectWith({{"A", true, true}, {"B", false, true}, {"C", false, true}}), V{}, V{}},
        {"own databases",
         ProjectWith({{"A", true, false, "Orders", "ORDR", "SHOP"}, {"B", true, false, "Items", "ITEM", "SHOP"}}), V{},
         V{}},
        {"the same type and creator under two names: one database on the Pocket PC only",
         ProjectWith({{"A", true, false, "Orders", "DATA", "SHOP"}, {"B", true, false, "Items", "DATA", "SHOP"}}), V{},
         V{"A+B"}},
        {"an own database that is the default one: shared on the Palm only",
         ProjectWith({{"A", true, true}, {"B", true, false, "Shop Data", "DATA", "SHOP"}}), V{"A+B"}, V{}},
        {"the same own database, and a third form apart",
         ProjectWith({{"A", true, false, "Orders", "ORDR", "SHOP"},
                      {"B", true, false, "Items", "ITEM", "SHOP"},
                      {"C", true, false, "Orders", "ORDR", "SHOP"}}),
         V{"A+C"}, V{"A+C"}},
        {"two pairs",
         ProjectWith({{"A", true, true}, {"B", true, false, "Items", "ITEM", "SHOP"}, {"C", true, true},
                      {"D", true, false, "Items", "ITEM", "SHOP"}}),
         V{"A+C", "B+D"}, V{"A+C", "B+D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shared(c.project, TargetPlatform::Palm), c.palm);
        EXPECT_EQ(Shared(c.project, TargetPlatform::PocketPc), c.pocketPc);
    }
}

TEST(SharedDatabases, TheNoticeNamesTheFormsAndTheDatabaseAndHowToSeparateThem)
{
    const ProjectData project = ProjectWith({{"Orders", true, true}, {"Items", true, true}, {"Notes", false, true},
                                             {"Loans", true, false, "Loans", "LOAN", "SHOP"}, {"Places", true, true}});
    // Each platform gets its own sentence naming the same three forms; Loans has its own database
    // and Notes keeps no records, so neither appears.
    const QString both = SharedDatabaseNotice(project, {TargetPlatform::Palm, TargetPlatform::PocketPc});
    // The Palm default database is the app name plus " Data" with the project's creator; the
    // Pocket PC one is the app name plus "_".
    for (const char* part : {"On the Palm, the database \"Shop Data\" (type \"DATA\", creator \"SHOP\"), keeps the "
                             "records of the forms \"Orders\", \"Items\" and \"Places\".",
                             "On the Pocket PC, the database \"Shop_\" of the program \"Shop\", keeps the records of "
                             "the forms \"Orders\", \"Items\" and \"Places\".",
                             "clear \"Use Default Values\""})
        EXPECT_TRUE(both.contains(QLatin1String(part))) << both.toStdString() << "\nlacks: " << part;
    EXPECT_FALSE(both.contains(QLatin1String("Loans")));
    EXPECT_FALSE(both.contains(QLatin1String("Notes")));

    const QString palmOnly = SharedDatabaseNotice(project, {TargetPlatform::Palm});
    EXPECT_TRUE(palmOnly.contains(QLatin1String("On the Palm")));
    EXPECT_FALSE(palmOnly.contains(QLatin1String("Pocket PC")));

    // Generated, the Pocket PC databases are named after the program file chosen.
    EXPECT_TRUE(SharedDatabaseNotice(project, {TargetPlatform::PocketPc}, std::nullopt, "/apps/Till.exe")
                    .contains(QLatin1String("the database \"Till_\" of the program \"Till.exe\"")));
    const ProjectData typed = ProjectWith({{"A", true, false, "A", "ORDR", "SHOP"}, {"B", true, false, "B", "ORDR", "SHOP"}});
    // Shared own databases on the Pocket PC join app name, type, "_" and creator: "Shop" + "ORDR"
    // + "_" + "SHOP".
    EXPECT_TRUE(SharedDatabaseNotice(typed, {TargetPlatform::PocketPc}).contains(QLatin1String("\"ShopORDR_SHOP\"")));

    // After Form Properties: only the databases of the edited form.
    EXPECT_EQ(SharedDatabaseNotice(project, {TargetPlatform::Palm}, 1), palmOnly);
    // Loans, at index 3, has its own database, and Notes, at index 2, keeps no records, so neither
    // gets a notice.
    EXPECT_TRUE(SharedDatabaseNotice(project, {TargetPlatform::Palm}, 3).isEmpty());
    EXPECT_TRUE(SharedDatabaseNotice(project, {TargetPlatform::Palm}, 2).isEmpty());
}

TEST(SharedDatabases, TheDocumentTellsWithAnInformationOnlyWhenDatabasesAreShared)
{
    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    document.Data() = ProjectWith({{"Orders", true, true}, {"Items", true, false, "Items", "ITEM", "SHOP"}});
    document.TellSharedDatabases({TargetPlatform::Palm, TargetPlatform::PocketPc});
    // Orders uses the default database and Items its own, so nothing is shared and nothing is
    // shown.
    EXPECT_TRUE(messages->messages().empty());
    // With Items also on default values, both share one database, which gives one information
    // message.
    document.Form(1)->useDefaultValues = 1;
    document.TellSharedDatabases({TargetPlatform::Palm});
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Information);
    EXPECT_EQ(messages->messages()[0].caption, "Tesselvane");
}

TEST(SharedDatabases, AFormWhoseDatabaseHasTheApplicationsNameIsNamed)
{
    // "Shop" is the name clearing "Use Default Values" suggests; "Shop Data" the default.
    const ProjectData project = ProjectWith({{"Orders", true, false, "Shop", "ORDR", "SHOP"},
                                             {"Items", true, true},
                                             {"Notes", false, false, "Shop", "NOTE", "SHOP"},
                                             {"Loans", true, false, "Shop", "LOAN", "SHOP"}});
    const QString notice = DatabaseNameClashNotice(project);
    EXPECT_TRUE(notice.startsWith(QLatin1String("The forms \"Orders\" and \"Loans\" keep their records in the Palm "
                                                "database \"Shop\", the name of the application itself.")))
        << notice.toStdString();
    // Given a form index, the notice covers only that form and uses the singular.
    EXPECT_TRUE(DatabaseNameClashNotice(project, 3).startsWith(QLatin1String("The form \"Loans\" keeps its")));
    // Items does not use "Shop", so its notice is empty.
    EXPECT_TRUE(DatabaseNameClashNotice(project, 1).isEmpty());

    // Form Properties and Palm generation warn; Pocket PC generation, where it does no harm, does not.
    framework::ScopedMessageRecorder messages;
    CKibDoc document;
    document.Data() = project;
    document.TellSharedDatabases({TargetPlatform::PocketPc});
    EXPECT_TRUE(messages->messages().empty());
    // No database is shared here, so the single message is the name-clash warning, shown because
    // the Palm is included.
    document.TellSharedDatabases({TargetPlatform::Palm, TargetPlatform::PocketPc}, 0);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Warning);
    EXPECT_TRUE(messages->texts()[0].contains(QLatin1String("\"Orders\"")));
}
