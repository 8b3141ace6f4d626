#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "designer/commandline.h"
#include "designer/document/kibdoc.h"
#include "designer/generators/palmapplication.h"
#include "designer/generators/webapplication.h"
#include "designer/generators/webgenerationsettings.h"
#include "designer/generators/webpage.h"
#include "designer/objects/checkboxobject.h"
#include "designer/objects/fieldobject.h"
#include "framework/messagerecorder.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_BIN_DIR "/");

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Between(const QByteArray& text, const QByteArray& before, const QByteArray& after)
{
    const qsizetype start = text.indexOf(before);
    if (start < 0)
        return {};
    const qsizetype from = start + before.size();
    return text.mid(from, text.indexOf(after, from) - from);
}

// A project of one form with a field, generated with the build's own program folder, which
// holds the browser runtime but no Palm program templates.
class WebGeneration : public ::testing::Test {
protected:
    WebGeneration()
    {
        doc.Data().appName = "Shop";
        doc.Data().creatorId = "SHOP";
        doc.InsertForm();
        ObjectTable table(&doc, 0);
        AddObject<FieldObject>(table, {30, 40, 100, 55}, {}, "NAME");
        doc.Form(0)->image = table.SaveFormImage();
    }

    QString Output(const char* name = "web") const { return folder.filePath(QLatin1String(name)); }
    QByteArray Page() const { return ReadFile(Output() + QStringLiteral("/index.html")); }

    QTemporaryDir folder;
    EnvironmentScope epoch{"SOURCE_DATE_EPOCH", "1700000000"};
    ProgramFolderScope programFolder{kProgramFolder};
    framework::ScopedMessageRecorder messages;
    CKibDoc doc;
};

TEST_F(WebGeneration, ThePageCarriesTheVeryPalmApplicationAndNoTemplateIsMissed)
{
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    EXPECT_TRUE(messages->messages().empty()) << messages->texts().join(QLatin1Char('\n')).toStdString();
    for (const char* name : {"index.html", "manifest.webmanifest", "sw.js", "icon-192.png", "icon-512.png"})
        EXPECT_TRUE(QFile::exists(Output() + QLatin1Char('/') + QLatin1String(name))) << name;

    const QByteArray embedded =
        QByteArray::fromBase64(Between(Page(), "<script type=\"application/x-palm-prc\" id=\"application\">", "</script>"));
    const auto prc = BuildPalmApplication(doc.SavedProject(), TemplatePresence::Optional);
    ASSERT_TRUE(prc);
    EXPECT_EQ(embedded, QByteArray(reinterpret_cast<const char*>(prc->data()), static_cast<qsizetype>(prc->size())));
}

TEST_F(WebGeneration, OnlyTheInlinedRuntimeMayRunInThePage)
{
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    const QByteArray page = Page();
    const QByteArray policy = Between(page, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    const QByteArray scriptPolicy = Between(policy, "script-src ", ";");
    EXPECT_FALSE(policy.contains("unsafe-eval"));
    EXPECT_FALSE(policy.contains("unsafe-inline"));
    EXPECT_TRUE(policy.contains("default-src 'none'"));

    // Every script element that runs is one of the runtime's files, PouchDB's bundles first, in
    // order, allowed by its hash.
    const QRegularExpression script(QStringLiteral("<script>(.*?)</script>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    QStringList hashes;
    int index = 0;
    std::vector<const char*> scripts(kWebRuntimeLibraries.begin(), kWebRuntimeLibraries.end());
    for (const char* name : WebRuntimeScripts())
        scripts.push_back(name);
    for (auto match = script.globalMatch(QString::fromUtf8(page)); match.hasNext(); ++index) {
        const QByteArray text = match.next().captured(1).toUtf8();
        ASSERT_LT(index, static_cast<int>(scripts.size()));
        EXPECT_EQ(text, '\n' + ReadFile(kProgramFolder + QStringLiteral("webruntime/") + QLatin1String(scripts[index])))
            << scripts[index];
        hashes << QStringLiteral("'sha256-%1'").arg(
            QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64()));
    }
    EXPECT_EQ(index, static_cast<int>(scripts.size()));
    EXPECT_EQ(QString::fromLatin1(scriptPolicy), hashes.join(QLatin1Char(' ')));
}

TEST_F(WebGeneration, TheApplicationNameIsTextInThePageAndTheManifest)
{
    doc.Data().appName = "<b>Tom & \"Jo\"</b>"; // within the 19 characters a project file keeps
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    EXPECT_EQ(Between(Page(), "<title>", "</title>"), "&lt;b&gt;Tom &amp; &quot;Jo&quot;&lt;/b&gt;");
    const QJsonObject manifest = QJsonDocument::fromJson(ReadFile(Output() + QStringLiteral("/manifest.webmanifest"))).object();
    EXPECT_EQ(manifest.value(QStringLiteral("name")).toString(), QStringLiteral("<b>Tom & \"Jo\"</b>"));
    EXPECT_EQ(manifest.value(QStringLiteral("start_url")).toString(), QStringLiteral("./index.html"));

    // The name is in the handheld's character set, where 0x80 is the euro sign.
    doc.Data().appName = "Caf\xE9 \x80";
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    EXPECT_EQ(QString::fromUtf8(Between(Page(), "<title>", "</title>")), QStringLiteral("Caf\u00E9 \u20AC"));
    const QJsonObject euro = QJsonDocument::fromJson(ReadFile(Output() + QStringLiteral("/manifest.webmanifest"))).object();
    EXPECT_EQ(euro.value(QStringLiteral("name")).toString(), QStringLiteral("Caf\u00E9 \u20AC"));
}

TEST_F(WebGeneration, TheIconsShowTheApplicationIconInSharpSquares)
{
    doc.Data().icon.fill(0);
    doc.Data().icon[1 * 32 + 0] = 1; // column 1, row 0 is black
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    const QImage icon(Output() + QStringLiteral("/icon-192.png"));
    ASSERT_EQ(icon.size(), QSize(192, 192));
    // One icon pixel is a 6 by 6 square.
    for (const auto& [x, y, black] : {std::tuple{6, 0, true}, {11, 5, true}, {5, 0, false}, {12, 0, false}, {6, 6, false}})
        EXPECT_EQ(icon.pixelColor(x, y) == Qt::black, black) << x << "," << y;
}

TEST_F(WebGeneration, ANewPageGetsANewServiceWorkerCache)
{
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    const QByteArray first = ReadFile(Output() + QStringLiteral("/sw.js"));
    doc.Form(0)->name = "Renamed";
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output()));
    const QByteArray second = ReadFile(Output() + QStringLiteral("/sw.js"));
    EXPECT_FALSE(first.contains("@CACHE_NAME@"));
    EXPECT_NE(Between(first, "const CACHE = \"", "\""), Between(second, "const CACHE = \"", "\""));
}

TEST_F(WebGeneration, FailuresAreToldAndLeaveNoPage)
{
    // A program folder whose runtime lacks its style sheet.
    const QString incomplete = folder.filePath(QStringLiteral("program/"));
    ASSERT_TRUE(QDir().mkpath(incomplete + QStringLiteral("webruntime")));
    for (const QString& name : QDir(kProgramFolder + QStringLiteral("webruntime")).entryList(QDir::Files)) {
        if (name != QLatin1String(kWebRuntimeStyle)) {
            ASSERT_TRUE(QFile::copy(kProgramFolder + QStringLiteral("webruntime/") + name,
                                    incomplete + QStringLiteral("webruntime/") + name));
        }
    }
    QFile file(Output("afile"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        QString programFolder;
        QString output;
        const char* told;
    } cases[] = {
        {incomplete, Output(), "style.css"},
        {kProgramFolder, Output("afile"), "is a file, not a folder"},
    };
    for (const auto& c : cases) {
        messages->clear();
        ProgramFolderScope scope(c.programFolder);
        EXPECT_FALSE(GenerateWebApplicationTo(doc, c.output)) << c.told;
        ASSERT_EQ(messages->messages().size(), 1u) << c.told;
        EXPECT_TRUE(messages->messages()[0].text.contains(QLatin1String(c.told)))
            << messages->messages()[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(c.output + QStringLiteral("/index.html"))) << c.told;
    }
}

TEST_F(WebGeneration, TheMenuCommandProposesWhatThisProjectChoseLastTime)
{
    const QString project = folder.filePath(QStringLiteral("shop.pfa"));
    ASSERT_TRUE(doc.SaveDocument(project));
    std::vector<WebGenerationChoice> proposed;
    std::optional<WebGenerationChoice> answer;
    const auto ask = [&](const WebGenerationChoice& p) {
        proposed.push_back(p);
        return answer;
    };
    EXPECT_FALSE(GenerateWebApplication(doc, ask)); // cancelled
    answer = WebGenerationChoice{Output("chosen"), QStringLiteral("https://couch.example.org/shop")};
    EXPECT_TRUE(GenerateWebApplication(doc, ask));
    EXPECT_TRUE(QFile::exists(Output("chosen") + QStringLiteral("/couchdb/design.json")));
    // A refused address changes nothing that was remembered.
    answer = WebGenerationChoice{Output("other"), QStringLiteral("ftp://couch.example.org/shop")};
    EXPECT_FALSE(GenerateWebApplication(doc, ask));
    EXPECT_FALSE(QFile::exists(Output("other")));
    answer.reset();
    EXPECT_FALSE(GenerateWebApplication(doc, ask));
    ASSERT_EQ(proposed.size(), 4u);
    EXPECT_EQ(proposed[0].folder, folder.filePath(QStringLiteral("shop-web")));
    EXPECT_EQ(proposed[0].syncUrl, QString());
    EXPECT_EQ(proposed[3].folder, Output("chosen"));
    EXPECT_EQ(proposed[3].syncUrl, QStringLiteral("https://couch.example.org/shop"));

    // Another project has its own choice; one never saved proposes nothing; the project file
    // holds none of it.
    EXPECT_EQ(RememberedWebGeneration(folder.filePath(QStringLiteral("other.pfa"))).syncUrl, QString());
    EXPECT_EQ(RememberedWebGeneration(QString()).folder, QString());
    EXPECT_FALSE(ReadFile(project).contains("couch.example.org"));
}

TEST_F(WebGeneration, ASyncedPageMayConnectToItsServerOnly)
{
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output(), QStringLiteral(" https://Couch.Example.org:443/team/shop/ ")));
    QByteArray policy = Between(Page(), "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    EXPECT_EQ(Between(policy, "connect-src ", ";"), "https://couch.example.org");
    EXPECT_EQ(Between(Page(), "<meta name=\"tesselvane-sync\" content=\"", "\""), "https://couch.example.org/team/shop");
    EXPECT_TRUE(messages->messages().empty());

    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output("plain")));
    const QByteArray plain = ReadFile(Output("plain") + QStringLiteral("/index.html"));
    policy = Between(plain, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    EXPECT_FALSE(policy.contains("connect-src")) << "default-src 'none' leaves the page no connection";
    EXPECT_FALSE(plain.contains("<meta name=\"tesselvane-sync\""));
    EXPECT_FALSE(QFile::exists(Output("plain") + QStringLiteral("/couchdb")));
}

TEST_F(WebGeneration, AnAddressThatCannotBeUsedIsRefusedBeforeAnythingIsWritten)
{
    for (const char* address : {"https://alice:secret@couch.example.org/shop", "ftp://couch.example.org/shop",
                                "https://couch.example.org/", "https://couch.example.org/Shop",
                                "https://couch.example.org/shop?x=1", "couch.example.org/shop"}) {
        messages->clear();
        EXPECT_FALSE(GenerateWebApplicationTo(doc, Output(), QLatin1String(address))) << address;
        ASSERT_EQ(messages->messages().size(), 1u) << address;
        EXPECT_FALSE(messages->messages()[0].text.contains(QLatin1String("secret"))) << address;
        EXPECT_FALSE(QFile::exists(Output())) << address;
    }
}

TEST_F(WebGeneration, TheServerLearnsTheDatabasesAndFieldsOfTheForms)
{
    // A second form on the same database adds a check box and a date; a third keeps no records.
    for (int form = 1; form < 3; ++form) {
        doc.InsertForm();
        ObjectTable table(&doc, form);
        if (form == 1) {
            AddObject<CheckBoxObject>(table, {30, 40, 100, 55}, "In stock", "INST");
            AddObject<FieldObject>(table, {30, 60, 100, 75}, {}, "DATE").fieldType = 0x4000;
            AddObject<FieldObject>(table, {30, 80, 100, 95}, {}, "NAME");
        }
        doc.Form(form)->image = table.SaveFormImage();
    }
    ASSERT_TRUE(GenerateWebApplicationTo(doc, Output(), QStringLiteral("http://127.0.0.1:5984/shop")));
    const QJsonObject design =
        QJsonDocument::fromJson(ReadFile(Output() + QStringLiteral("/couchdb/design.json"))).object();
    EXPECT_EQ(design.value(QStringLiteral("_id")).toString(), QStringLiteral("_design/tesselvane"));
    const QJsonObject application = design.value(QStringLiteral("application")).toObject();
    EXPECT_EQ(application.value(QStringLiteral("name")).toString(), QStringLiteral("Shop"));
    EXPECT_EQ(application.value(QStringLiteral("creator")).toString(), QStringLiteral("SHOP"));
    const QJsonObject databases = application.value(QStringLiteral("databases")).toObject();
    ASSERT_EQ(databases.keys(), QStringList{QStringLiteral("Shop Data")});
    const QJsonObject database = databases.value(QStringLiteral("Shop Data")).toObject();
    EXPECT_EQ(database.value(QStringLiteral("type")).toString(), QStringLiteral("DATA"));
    const QJsonObject fields = database.value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(QJsonDocument(fields).toJson(QJsonDocument::Compact),
              R"({"DATE":["Date"],"INST":["Boolean"],"NAME":["AlphaNum"]})");
    // The check itself carries the same application, ready to run.
    const QString validate = design.value(QStringLiteral("validate_doc_update")).toString();
    EXPECT_TRUE(validate.startsWith(QStringLiteral("function (newDoc, oldDoc, userCtx, secObj) {")));
    EXPECT_FALSE(validate.contains(QStringLiteral("@APPLICATION@")));
    EXPECT_TRUE(validate.contains(QString::fromUtf8(QJsonDocument(application).toJson(QJsonDocument::Compact))));

    const QByteArray readme = ReadFile(Output() + QStringLiteral("/couchdb/README.md"));
    EXPECT_TRUE(readme.contains("curl -u admin -X PUT http://127.0.0.1:5984/shop\n"));
    EXPECT_TRUE(readme.contains("http://127.0.0.1:5984/_users/org.couchdb.user:alice"));
    EXPECT_FALSE(QString::fromUtf8(readme).contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))))
        << "every placeholder is filled";
}

TEST_F(WebGeneration, TheCommandLineGeneratesIntoAFolder)
{
    const QString project = folder.filePath(QStringLiteral("shop.pfa"));
    ASSERT_TRUE(doc.SaveDocument(project));
    const CommandLine line = ParseCommandLine({QStringLiteral("--generate-web"), project, Output("made/here")});
    ASSERT_EQ(line.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(RunWithoutWindows(line), kExitSuccess);
    EXPECT_TRUE(QFile::exists(Output("made/here") + QStringLiteral("/index.html")));
    EXPECT_TRUE(CommandLineHelp().contains(QStringLiteral("--generate-web PROJECT.pfa OUTDIR [--sync-url URL]")));

    const QString url = QStringLiteral("https://couch.example.org/shop");
    const CommandLine synced = ParseCommandLine({QStringLiteral("--generate-web"), project, Output("synced"),
                                                 QStringLiteral("--sync-url"), url});
    ASSERT_EQ(synced.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(synced.syncUrl, url);
    EXPECT_EQ(RunWithoutWindows(synced), kExitSuccess);
    EXPECT_TRUE(QFile::exists(Output("synced") + QStringLiteral("/couchdb/design.json")));

    const struct {
        QStringList arguments;
        const char* told;
    } invalid[] = {
        {{QStringLiteral("--generate-palm"), project, Output("x.prc"), QStringLiteral("--sync-url"), url},
         "goes with --generate-web"},
        {{QStringLiteral("--sync-url"), url, project}, "goes with --generate-web"},
        {{QStringLiteral("--generate-web"), project, Output("x"), QStringLiteral("--sync-url")}, "needs the address"},
        {{QStringLiteral("--generate-web"), project, Output("x"), QStringLiteral("--sync-url"),
          QStringLiteral("https://bob:pw@couch.example.org/shop")},
         "must not hold a user name or password"},
    };
    for (const auto& c : invalid) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.mode, CommandLine::Mode::Invalid) << c.told;
        EXPECT_TRUE(line.error.contains(QLatin1String(c.told))) << line.error.toStdString();
    }
}

} // namespace
