#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palmdb/bytewriter.h"
#include "transferdefinition.h"

namespace converter {

// A database record of a generated application: a field count, one 8-byte descriptor per
// field (name, type code, data length L), then each field's data padded to an even length.

inline constexpr std::size_t kFieldDescriptorSize = 8;

struct RecordField {
    QByteArrayView name; // 4 characters
    std::uint32_t nameCode = 0; // the same as a number, for quick comparison
    std::int16_t type = 0;
    std::uint16_t length = 0;           // L
    std::span<const std::uint8_t> data; // L rounded up to even
};

// Reads the record that starts at `offset` of a database file into `fields`. Fails, with a
// sentence saying what, when its descriptors or data run past the end of the file.
[[nodiscard]] bool ReadRecord(std::span<const std::uint8_t> file, std::size_t offset, std::vector<RecordField>& fields,
                              std::string& error);

// Builds records with the fields of one definition: the count and descriptors are laid out
// once, each record starts from them and gets its lengths filled in.
class RecordBuilder {
public:
    explicit RecordBuilder(const TransferDefinition& definition);

    void begin();
    // Where the fields' data go, one after the other.
    palmdb::ByteWriter& data() { return record_; }
    void setLength(int field, std::uint16_t length);
    std::vector<std::uint8_t> take();

private:
    std::vector<std::uint8_t> layout_;
    std::size_t lastSize_ = 0;
    palmdb::ByteWriter record_{palmdb::ByteOrder::BigEndian};
};

} // namespace converter
