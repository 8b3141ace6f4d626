#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "designer/generators/couchdbfiles.h"
#include "framework/windows1252.h"
#include "teamsync/recorddocument.h"
#include "teamsync/syncaddress.h"

namespace {

using teamsync::ParseSyncAddress;
using teamsync::RecordOfDocument;

// The table of cases the web runtime's tests read too.
QJsonObject SharedCases()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/sync/recorddocuments.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject Document(const QJsonValue& field)
{
    return {{QStringLiteral("database"), QStringLiteral("InvItems")}, {QStringLiteral("fields"), QJsonArray{field}}};
}

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex().toStdString();
}

TEST(SyncAddress, OnlyAnHttpAddressOfADatabaseWithoutCredentialsIsTaken)
{
    const struct {
        const char* text;
        const char* database; // empty: refused
        const char* origin;   // or words of the reason
    } cases[] = {
        {"https://couch.example.org/inventory", "https://couch.example.org/inventory", "https://couch.example.org"},
        {"  http://127.0.0.1:5984/shop/ ", "http://127.0.0.1:5984/shop", "http://127.0.0.1:5984"},
        {"https://COUCH.example.org:443/team/shop", "https://couch.example.org/team/shop", "https://couch.example.org"},
        {"http://localhost:8080/a_b$c(d)e+f-g", "http://localhost:8080/a_b$c(d)e+f-g", "http://localhost:8080"},
        {"http://[::1]:8080/shop", "", "not by an IPv6 address"},
        {"https://b\u00fccher.example/shop", "https://xn--bcher-kva.example/shop", "https://xn--bcher-kva.example"},
        {"https://alice:secret@couch.example.org/shop", "", "user name or password"},
        {"https://alice@couch.example.org/shop", "", "user name or password"},
        {"ftp://couch.example.org/shop", "", "http:// or https://"},
        {"javascript:alert(1)", "", "http:// or https://"},
        {"couch.example.org/shop", "", "no web address"},
        {"http://alice:a long secret@couch.example.org/shop", "", "no web address"},
        {"https://couch.example.org", "", "names no database"},
        {"https://couch.example.org/", "", "names no database"},
        {"https://couch.example.org/Shop", "", "no CouchDB database name"},
        {"https://couch.example.org/_users", "", "no CouchDB database name"},
        {"https://couch.example.org/shop?x=1", "", "without ? or #"},
        {"https://couch.example.org/shop#top", "", "without ? or #"},
        {"https:///shop", "", "names no server"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto address = ParseSyncAddress(QString::fromUtf8(c.text), &error);
        if (*c.database) {
            ASSERT_TRUE(address) << c.text << ": " << error.toStdString();
            EXPECT_EQ(address->database.toString(QUrl::FullyEncoded).toStdString(), c.database);
            EXPECT_EQ(address->origin.toStdString(), c.origin) << c.text;
        } else {
            EXPECT_FALSE(address) << c.text;
            EXPECT_TRUE(error.contains(QLatin1String(c.origin))) << c.text << ": " << error.toStdString();
            EXPECT_FALSE(error.contains(QLatin1String("secret"))) << c.text;
        }
    }
}

TEST(RecordDocument, EveryFieldOfTheSharedTableBecomesItsStoredBytes)
{
    for (const QJsonValue& value : SharedCases().value(QStringLiteral("fields")).toArray()) {
        const QJsonObject c = value.toObject();
        const auto record = RecordOfDocument(Document(c.value(QStringLiteral("document"))));
        const std::string label = QJsonDocument(c).toJson(QJsonDocument::Compact).toStdString();
        ASSERT_TRUE(record) << label << ": " << record.error();
        ASSERT_EQ(record->fields.size(), 1u);
        const teamsync::RecordField& field = record->fields[0];
        EXPECT_EQ(std::string(field.name.begin(), field.name.end()),
                  framework::ToWindows1252(c.value(QStringLiteral("name")).toString()))
            << label;
        EXPECT_EQ(field.type, c.value(QStringLiteral("type")).toInt()) << label;
        EXPECT_EQ(Hex(field.data), c.value(QStringLiteral("data")).toString().toStdString()) << label;
    }
}

TEST(RecordDocument, WhatIsNoRecordIsRefusedWithTheReason)
{
    for (const QJsonValue& value : SharedCases().value(QStringLiteral("refused")).toArray()) {
        const QJsonObject c = value.toObject();
        const auto record = RecordOfDocument(Document(c.value(QStringLiteral("document"))));
        const std::string label = QJsonDocument(c).toJson(QJsonDocument::Compact).toStdString();
        ASSERT_FALSE(record) << label;
        EXPECT_NE(record.error().find(c.value(QStringLiteral("because")).toString().toStdString()), std::string::npos)
            << label << ": " << record.error();
    }
    const QJsonObject text{{QStringLiteral("id"), QStringLiteral("NOTE")}, {QStringLiteral("type"), QStringLiteral("AlphaNum")}};
    auto note = [&](int length) {
        QJsonObject f = text;
        f.insert(QStringLiteral("value"), QString(length, QLatin1Char('x')));
        return f;
    };
    const struct {
        QJsonValue document;
        const char* because;
    } cases[] = {
        {QJsonObject{{QStringLiteral("fields"), QJsonArray{}}}, "names no database"},
        {QJsonObject{{QStringLiteral("database"), QString(32, QLatin1Char('x'))}, {QStringLiteral("fields"), QJsonArray{}}},
         "names no database"},
        {QJsonObject{{QStringLiteral("database"), QStringLiteral("Inv\u03a9")}, {QStringLiteral("fields"), QJsonArray{}}},
         "names no database"},
        {QJsonObject{{QStringLiteral("database"), QStringLiteral("InvItems")}}, "no list of fields"},
        {QJsonArray{}, "is not an object"},
        {Document(note(65535)), "more than the 65535 a field can hold"},
        {QJsonObject{{QStringLiteral("database"), QStringLiteral("InvItems")},
                     {QStringLiteral("fields"), QJsonArray{note(40000), note(30000)}}},
         "the record takes"},
        {Document(note(65504 - 2 - 8)), "the record takes 65506 bytes, more than the 65505"},
    };
    for (const auto& c : cases) {
        const auto record = RecordOfDocument(c.document);
        ASSERT_FALSE(record) << c.because;
        EXPECT_NE(record.error().find(c.because), std::string::npos) << record.error();
    }
    // The largest record the web runtime stores still arrives whole.
    const auto biggest = RecordOfDocument(Document(note(65504 - 2 - 8 - 1)));
    ASSERT_TRUE(biggest) << biggest.error();
    EXPECT_EQ(teamsync::RecordBytes(biggest.value()).size(), 65504u);
}

TEST(RecordDocument, ARecordKeepsItsFieldsInStoredOrder)
{
    const QJsonObject document = QJsonDocument::fromJson(R"({"database": "InvItems", "fields": [
        {"id": "NAME", "type": "AlphaNum", "value": "abc"},
        {"id": "DATE", "type": "Date", "value": "2003-07-04"},
        {"id": "NAME", "type": "AlphaNum", "value": "ab"},
        {"id": "INST", "type": "Boolean", "value": true}]})")
                                     .object();
    const auto record = RecordOfDocument(document);
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(record->database, "InvItems");
    EXPECT_EQ(Hex(teamsync::RecordBytes(record.value())),
              "0004"
              "4e414d4500000004" "4441544500020004" "4e414d4500000003" "494e535400010005"
              "61626300" "00008df8" "61620000" "426f6f6c0000");
}

TEST(RecordDocument, TheKindOfADataObjectDecidesItsFieldType)
{
    const char* names[] = {"AlphaNum", "Boolean", "Date", "Time", "", "DigInk", "Alarm"};
    for (const QJsonValue& value : SharedCases().value(QStringLiteral("kinds")).toArray()) {
        const QJsonArray c = value.toArray();
        EXPECT_EQ(kib::FieldTypeNameOfKind(static_cast<std::uint16_t>(c[0].toInt())).toStdString(), names[c[1].toInt()])
            << "kind " << c[0].toInt();
    }
}

} // namespace
