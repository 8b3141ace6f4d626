/*
 * Carries out the /pull command: reads the records of one application database from a CouchDB
 * database and writes them as a Palm database file. Pull checks the arguments and signs in from
 * the environment. It then checks that the database and its design document exist, chooses the
 * Palm database, reads every document page by page and writes the file. Each request goes through
 * Get, which may ask for a sign-in once, and Expect, which turns a bad answer into a thrown
 * Failure. Only RunPull catches these, shows the text and returns the status.
 */
#include "pullcommand.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <unistd.h>

#include <cstdio>

#include "converter/outputfile.h"
#include "couchdbclient.h"
#include "framework/messageservice.h"
#include "framework/windows1252.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"
#include "palmdb/palmtime.h"
#include "teamsync/recorddocument.h"
#include "teamsync/syncaddress.h"

namespace converter {

namespace {

// Documents asked for per request; a page shorter than this is the last one.
constexpr int kPageSize = 200;
// At most this many skipped documents are named in the warning; the rest are only counted.
constexpr int kNamedSkips = 10;
const QString kDesignDocument = QStringLiteral("_design/tesselvane");

class Failure {
public:
    // `status` is the exit status that RunPull returns: 1 by default, 2 for a command line that
    // cannot be used.
    explicit Failure(QString text, int status = 1) : text(std::move(text)), status(status) {}
    QString text;
    int status;
};

void Tell(const QString& text, framework::MessageIcon icon = framework::MessageIcon::Error)
{
    framework::ShowMessage(text, QStringLiteral("TesrConv"), icon);
}

// Asks on the terminal when the server wants a sign-in that the environment did not give.
CouchDbClient::Answer Get(CouchDbClient& client, const QString& path, const QString& query = {})
{
    CouchDbClient::Answer answer = client.get(path, query);
    // Asks only when no user is signed in yet, so a refused sign-in is not asked for again. The
    // second answer is returned whatever it is.
    if (answer.status == 401 && client.user().isEmpty()) {
        if (const auto credentials = AskCredentials()) {
            client.setCredentials(credentials);
            answer = client.get(path, query);
        }
    }
    return answer;
}

// The answer's body, or a failure that says in the user's terms what went wrong.
QJsonObject Expect(const CouchDbClient::Answer& answer, const CouchDbClient& client,
                   const teamsync::SyncAddress& address, const QString& missing)
{
    const QString url = address.database.toString(QUrl::FullyEncoded);
    // A reason "x" becomes " (x)" and is appended to the messages below; without a reason nothing
    // is appended.
    const QString because = answer.reason().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(answer.reason());
    if (answer.status == 0)
        throw Failure(QStringLiteral("The server %1 cannot be reached: %2.").arg(address.origin, answer.failure));
    // A 401 without a user means the database wants a sign-in that nobody gave; with a user, the
    // sign-in given was refused.
    if (answer.status == 401 && client.user().isEmpty())
        throw Failure(QStringLiteral("The database %1 asks for a sign-in%2. Give a member's user name and password in "
                                     "TESR_COUCHDB_USER and TESR_COUCHDB_PASSWORD, or run tesrconv on a terminal "
                                     "to be asked for them.")
                          .arg(url, because));
    if (answer.status == 401)
        throw Failure(QStringLiteral("The server refused the sign-in of %1 to %2%3.").arg(client.user(), url, because));
    if (answer.status == 403)
        throw Failure(QStringLiteral("%1 may not read the database %2%3; only its members may.")
                          .arg(client.user().isEmpty() ? QStringLiteral("Someone not signed in") : client.user(), url,
                               because));
    // A 404 gets the caller's message, because what is missing differs from call to call: the
    // database, the design document, or the database vanishing between pages.
    if (answer.status == 404)
        throw Failure(missing);
    // Any other status, or a 200 whose body is not a JSON object, means no CouchDB answered.
    if (answer.status != 200 || !answer.isJson)
        throw Failure(QStringLiteral("The server %1 gave no CouchDB answer (HTTP status %2%3).")
                          .arg(address.origin)
                          .arg(answer.status)
                          .arg(because));
    return answer.body;
}

struct Database {
    QString name;
    QString type;
    QString creator;
};

// The database to pull: the one named, else the one the file is named after, else the only one.
Database ChooseDatabase(const QJsonObject& design, const QString& requested, const QString& file)
{
    // application.databases is an object whose keys are the database names and whose values hold
    // type and creator.
    const QJsonObject application = design.value(QLatin1String("application")).toObject();
    const QJsonObject databases = application.value(QLatin1String("databases")).toObject();
    QString chosen = requested;
    if (chosen.isEmpty()) {
        const QString base = QFileInfo(file).completeBaseName();
        // Matches the file's base name ignoring case, so "LIST.pdb" picks "list". If several keys
        // match, the last in key order wins.
        for (const QString& name : databases.keys())
            if (name.compare(base, Qt::CaseInsensitive) == 0)
                chosen = name;
        // Only when nothing matched and there is exactly one database is that one taken.
        if (chosen.isEmpty() && databases.size() == 1)
            chosen = databases.keys().first();
    }
    // A requested name must equal a key exactly, and an empty chosen name fails here as well.
    if (!databases.contains(chosen)) {
        const QString names = databases.keys().join(QStringLiteral(", "));
        // Exit status 2, because the user must name another file or add a database name.
        throw Failure(
            requested.isEmpty()
                ? QStringLiteral("The server database holds the databases %1 of %2. Name the file after the one to "
                                 "pull (%3.pdb), or add its name: tesrconv /pull URL FILE.pdb DATABASE.")
                      .arg(names, application.value(QLatin1String("name")).toString(), databases.keys().value(0))
                : QStringLiteral("%1 is no database of this application; it has %2.").arg(requested, names),
            2);
    }
    const QJsonObject database = databases.value(chosen).toObject();
    return {chosen, database.value(QLatin1String("type")).toString(),
            database.value(QLatin1String("creator")).toString()};
}

struct Pulled {
    std::vector<std::vector<std::uint8_t>> records;
    QStringList skipped; // "id: why"
};

// On a terminal, how far the reading has come; nothing for a scheduled job's log.
void ShowProgress(qsizetype documents, bool done)
{
    // Shown only when standard error is a terminal. The "\r" rewrites one line on each page until
    // the last call ends it with "\n".
    if (::isatty(STDERR_FILENO))
        std::fprintf(stderr, "Read %lld documents%s", static_cast<long long>(documents), done ? "\n" : "\r");
}

// A key for the query string: a JSON string, percent-encoded.
QString KeyQuery(const QString& key)
{
    // Serialises the one-element array ["key"] and strips the brackets, leaving the quoted,
    // escaped JSON string: for the key a"b the array is ["a\"b"] and the key becomes "a\"b" before
    // percent-encoding.
    const QByteArray json = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QUrl::toPercentEncoding(json.mid(1, json.size() - 2)));
}

// Every record document of `database`, in the order of their IDs, a page at a time.
Pulled PullRecords(CouchDbClient& client, const teamsync::SyncAddress& address, const Database& database)
{
    Pulled pulled;
    qsizetype read = 0;
    // Null before the first page; afterwards, the last ID read, which the next page starts from.
    QString after;
    for (bool more = true; more;) {
        QString query = QStringLiteral("include_docs=true&limit=%1").arg(kPageSize);
        // CouchDB's startkey includes that key itself, so skip=1 leaves out the document already
        // read.
        if (!after.isNull())
            query += QStringLiteral("&skip=1&startkey=") + KeyQuery(after);
        const QJsonArray rows = Expect(Get(client, QStringLiteral("_all_docs"), query), client, address,
                                       QStringLiteral("The database %1 went away.").arg(address.databaseName))
                                    .value(QLatin1String("rows"))
                                    .toArray();
        // With 400 documents the pages hold 200, 200 and then 0 rows, because only a short page
        // stops the loop.
        more = rows.size() == kPageSize;
        for (const QJsonValue& row : rows) {
            const QString id = row.toObject().value(QLatin1String("id")).toString();
            // Set before design documents are skipped, so paging moves past them as well.
            after = id;
            if (id.startsWith(QLatin1String("_design/")))
                continue;
            const QJsonValue document = row.toObject().value(QLatin1String("doc"));
            const QJsonValue named = document.toObject().value(QLatin1String("database"));
            // Records of the application's other databases belong in their own files.
            if (named.isString() && named.toString() != database.name)
                continue;
            // A document that does not make a record is kept as "id: why", with control characters
            // removed, and left out of the file.
            const auto record = teamsync::RecordOfDocument(document);
            if (record)
                pulled.records.push_back(teamsync::RecordBytes(record.value()));
            else
                pulled.skipped << Printable(QStringLiteral("%1: %2").arg(id, QString::fromStdString(record.error())));
        }
        // The count is cumulative over all pages, design documents and other databases' documents
        // included.
        ShowProgress(read += rows.size(), !more);
    }
    return pulled;
}

void WriteDatabase(const QString& file, const Database& database, const Pulled& pulled)
{
    palmdb::PalmDatabaseHeader header;
    header.name = framework::ToWindows1252(database.name);
    header.attributes = palmdb::kAttrBackup;
    // A new database: its creation and modification dates are both now, with modification number
    // 1.
    header.creationDate = header.modificationDate = palmdb::PalmTimeNow();
    header.modificationNumber = 1;
    header.type = palmdb::FourCharCode(framework::ToWindows1252(database.type));
    header.creator = palmdb::FourCharCode(framework::ToWindows1252(database.creator));
    const auto bytes = palmdb::WriteRecordDatabase(header, pulled.records);
    // A failure of the record writer ends the pull with status 1 before any file is written.
    if (!bytes)
        throw Failure(QString::fromStdString(bytes.error()));
    QString error;
    // WriteOutputFile puts its reason into `error`, which gets a closing full stop here.
    if (!WriteOutputFile(file, QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())),
                         error))
        throw Failure(error + QLatin1Char('.'));
}

int Pull(const QStringList& arguments)
{
    // Two or three arguments: the URL, the file and an optional database name.
    if (arguments.size() < 2 || arguments.size() > 3)
        throw Failure(QStringLiteral("Usage: tesrconv /pull URL FILE.pdb [DATABASE]"), 2);
    QString error;
    // An unusable URL ends with status 2, and a hint about the credential variables follows the
    // parser's message.
    const auto address = teamsync::ParseSyncAddress(arguments[0], &error);
    if (!address)
        throw Failure(error + QStringLiteral(" Give the user name and password in TESR_COUCHDB_USER and "
                                             "TESR_COUCHDB_PASSWORD."),
                      2);
    CouchDbClient client(address->database);
    // Without credentials from the environment, Get may still ask on the terminal at the first
    // 401.
    client.setCredentials(CredentialsFromEnvironment());
    const QString url = address->database.toString(QUrl::FullyEncoded);
    // The database itself is fetched first, so a missing database is told apart from a missing
    // design document.
    Expect(Get(client, QString()), client, *address,
           QStringLiteral("The server %1 has no database %2.").arg(address->origin, address->databaseName));
    const QJsonObject design = Expect(Get(client, kDesignDocument), client, *address,
                                      QStringLiteral("The database %1 has no design document %2: upload "
                                                     "couchdb/design.json of the web application first, as the "
                                                     "README beside it says.")
                                          .arg(url, kDesignDocument));
    // arguments.value(2) is empty when no database was named, which lets ChooseDatabase look at
    // the file name.
    const Database database = ChooseDatabase(design, arguments.value(2), arguments[1]);
    const Pulled pulled = PullRecords(client, *address, database);
    WriteDatabase(arguments[1], database, pulled);

    const qsizetype count = qsizetype(pulled.records.size());
    // One record gives "1 record of …"; any other count adds "s".
    std::printf("%s\n", QStringLiteral("%1 record%2 of %3 from %4 written to %5")
                            .arg(count)
                            .arg(count == 1 ? QString() : QStringLiteral("s"), database.name, url, arguments[1])
                            .toLocal8Bit()
                            .constData());
    if (pulled.skipped.isEmpty())
        return 0;
    // Names the first 10 skipped documents; with 13 skipped, the list ends with "and 3 more".
    QStringList named = pulled.skipped.mid(0, kNamedSkips);
    if (pulled.skipped.size() > kNamedSkips)
        named << QStringLiteral("and %1 more").arg(pulled.skipped.size() - kNamedSkips);
    Tell(QStringLiteral("%1 documents of %2 are no records of it and were left out:\n%3")
             .arg(pulled.skipped.size())
             .arg(database.name, named.join(QLatin1Char('\n'))),
         framework::MessageIcon::Warning);
    // Status 1: the file was written, but it lacks the skipped documents.
    return 1;
}

} // namespace

int RunPull(const QStringList& arguments)
{
    // Only Failure is caught here; any other exception passes out of RunPull.
    try {
        return Pull(arguments);
    } catch (const Failure& failure) {
        Tell(failure.text);
        return failure.status;
    }
}

} // namespace converter
