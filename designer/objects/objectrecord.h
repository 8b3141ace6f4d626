#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "objectkind.h"

namespace kib {

// Every storage record starts with a 48-byte head: kind, length, bounds, ID, slot index.
inline constexpr std::size_t kRecordHeaderSize = 48;

// The bytes a kind stores after the common record head.
struct RecordPart {
    ObjectKind recordKind = ObjectKind::BaseObject;
    // The length the kind reserves for its part; bytes not filled stay zero.
    std::size_t reserved = 0;
    std::vector<std::uint8_t> bytes;
    // A graffiti indicator's ID is not kept in its record.
    bool storesObjectId = true;
};

// One storage record of a form image: its kind word and its bytes (head and part, as many
// as its length field says).
struct ObjectRecord {
    std::int32_t kind = 0;
    std::span<const std::uint8_t> bytes;

    std::span<const std::uint8_t> Part() const { return bytes.subspan(kRecordHeaderSize); }
};

// Walks the records of a form image. The walk ends at the zero kind word, and also where
// the framing is broken: a length below the head's size, a record running past the block,
// or a block ending without its zero word. Records before the break stay readable.
class ObjectRecordReader {
public:
    explicit ObjectRecordReader(std::span<const std::uint8_t> image) : image_(image) {}

    // The kind word of the first record, or none when the block cannot hold one.
    std::optional<std::int32_t> FirstKind() const;
    std::optional<ObjectRecord> Next();

private:
    std::span<const std::uint8_t> image_;
    std::size_t offset_ = 0;
    bool finished_ = false;
};

} // namespace kib
