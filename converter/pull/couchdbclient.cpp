/*
 * Sends synchronous GET requests to one CouchDB database and packs each reply into an Answer.
 * setCredentials builds a basic-authentication header once, and get adds it to every request after
 * that. get waits for the reply in a local event loop, so it returns only once the request has
 * finished, failed or timed out. Printable strips control characters from server text before it is
 * shown.
 */
#include "couchdbclient.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace converter {

namespace {

constexpr int kTimeoutMs = 60000;
constexpr qsizetype kLongestReason = 200;

} // namespace

QString Printable(QString text)
{
    // Removes every character of Unicode category Cc, such as ESC, so server text cannot carry
    // terminal escape sequences.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

CouchDbClient::CouchDbClient(QUrl database) : database_(std::move(database)) {}

void CouchDbClient::setCredentials(const std::optional<Credentials>& credentials)
{
    authorization_.clear();
    user_.clear();
    if (!credentials)
        return;
    user_ = credentials->user;
    // Joins user, colon and password in UTF-8 and encodes them in Base64: the user "a" with the
    // password "b" gives "Basic YTpi".
    authorization_ = "Basic " + (credentials->user + QLatin1Char(':') + credentials->password).toUtf8().toBase64();
}

QString CouchDbClient::Answer::reason() const
{
    // Control characters are removed before the text is cut to 200 characters.
    QString text = Printable(body.value(QLatin1String("reason")).toString()).left(kLongestReason);
    // Every trailing full stop goes, since the messages that quote the reason add their own
    // punctuation.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

CouchDbClient::Answer CouchDbClient::get(const QString& path, const QString& query)
{
    QUrl url = database_;
    if (!path.isEmpty())
        url.setPath(url.path() + QLatin1Char('/') + path);
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    if (!authorization_.isEmpty())
        request.setRawHeader("Authorization", authorization_);
    // The sign-in must not follow a redirect to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);

    QNetworkReply* reply = network_.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Blocks here, handling events, until the reply finishes. A transfer that stalls for 60
    // seconds is aborted by the timeout, which also ends in finished.
    loop.exec();
    // deleteLater takes effect only back in an event loop, so the reply can still be read below.
    reply->deleteLater();

    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP response arrived, for example when the connection was refused or
    // timed out; the network's error text is kept instead.
    if (answer.status == 0) {
        answer.failure = reply->errorString();
        return answer;
    }
    const QJsonDocument json = QJsonDocument::fromJson(reply->readAll());
    // A body that is not a JSON object, or an empty body, leaves isJson false and body empty.
    answer.isJson = json.isObject();
    answer.body = json.object();
    return answer;
}

} // namespace converter
