#pragma once

#include <QJsonValue>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "palmdb/result.h"

namespace teamsync {

// Records travel to and from the CouchDB server as JSON documents that people and other tools
// can read: the database's name and the fields in stored order, each with its ID, its field
// type and its value (text or a plainly written number, "YYYY-MM-DD", "HH:MM",
// "YYYY-MM-DDTHH:MM[:SS]" or null, true or false, ink in base64), or its stored bytes in base64
// under "bytes" when they have no such value. The web runtime writes them; this side reads them.

struct RecordField {
    std::array<std::uint8_t, 4> name{}; // the ID, zero-filled
    std::int16_t type = 0;              // the field type code
    std::vector<std::uint8_t> data;
};

struct Record {
    std::string database; // in the handheld's character set
    std::vector<RecordField> fields;
};

// The most a field may hold (its length is a 16-bit count), and a whole record: what the web
// runtime lets a record hold, so that every record the server keeps can be edited there.
inline constexpr std::size_t kMaxFieldBytes = 65535;
inline constexpr std::size_t kMaxRecordBytes = 65505;

// The record a document holds; a document that is none is refused with a sentence saying why.
palmdb::Result<Record> RecordOfDocument(const QJsonValue& document);

// The record's bytes in the layout of the applications' databases: the field count, one
// descriptor per field, then each field's data padded to an even length.
std::vector<std::uint8_t> RecordBytes(const Record& record);

} // namespace teamsync
