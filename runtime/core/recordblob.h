#pragma once

#include <QByteArray>

#include <cstddef>

#include "fieldvalue.h"

namespace tesr {

// The most entries a record holds: its count is one byte.
inline constexpr std::size_t kMaxRecordEntries = 255;

// The bytes of a stored record: an entry count, then for each field in ascending control
// ID its control ID, kind and data field code and the value (a text as UTF-16 units and a
// zero unit, an 18-byte date-time, or a 4-byte check state); little-endian throughout.
QByteArray BuildRecordBlob(const FieldValues& values);

struct ParsedRecord {
    FieldValues values;
    int invalidKinds = 0; // entries of a kind that records do not hold, skipped
};

// Reads a stored record; a record cut short yields the entries that are whole.
ParsedRecord ParseRecordBlob(const QByteArray& blob);

} // namespace tesr
