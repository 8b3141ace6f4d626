/*
 * Helpers shared by the object kinds' record parts. They turn a part into a fixed-size,
 * zero-filled block, read zero-terminated text, and write the simple parts of labels, check boxes,
 * radio buttons and length-only kinds. BlockReader reads little-endian fields in order, and after
 * its first failed read or skip every later read yields zero.
 */
#include "recordblock.h"

#include <algorithm>

#include "palmdb/bytewriter.h"

namespace kib {

std::optional<std::vector<std::uint8_t>> CopyFixedBlock(std::span<const std::uint8_t> part, std::size_t blockSize,
                                                        std::size_t count)
{
    // A count larger than the block is refused, as is one the part cannot supply.
    if (count > part.size() || count > blockSize)
        return std::nullopt;
    std::vector<std::uint8_t> block(blockSize, 0);
    // The bytes beyond `count` stay zero, so fields that a shorter, older block lacks read as 0.
    std::copy_n(part.begin(), count, block.begin());
    return block;
}

std::optional<std::vector<std::uint8_t>> CopyDeclaredBlock(std::span<const std::uint8_t> part,
                                                           std::size_t blockSize, std::size_t limit)
{
    palmdb::ByteReader reader(part, palmdb::ByteOrder::LittleEndian);
    std::int32_t declared = 0;
    // A part shorter than its 4-byte length word cannot be read.
    if (!reader.readI32(declared))
        return std::nullopt;
    // The length word itself is copied into the block, which is why readers start at offset 4. For
    // example, with a declared length of 40, a limit of 16 and a block size of 24, 16 bytes are
    // copied; a negative declared length copies nothing.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(declared, 0)), std::min(limit, blockSize));
    return CopyFixedBlock(part, blockSize, count);
}

std::string PartText(std::span<const std::uint8_t> part, std::size_t offset)
{
    // An offset at or past the end gives empty text.
    if (offset >= part.size())
        return {};
    const auto start = part.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::string(start, std::find(start, part.end(), std::uint8_t{0}));
}

bool ReadWordAndText(std::span<const std::uint8_t> part, const LoadConversionFlags& flags, std::int32_t& word,
                     std::string& text)
{
    // Version 3 parts hold only the length word before the text; later parts add one word.
    const std::size_t blockSize = flags.version3 ? 4 : 8;
    if (part.size() < blockSize)
        return false;
    // The word sits right after the length word, at offset 4.
    word = flags.version3 ? 0 : BlockReader(part, 4).I32();
    text = PartText(part, blockSize);
    return true;
}

RecordPart WriteWordAndText(ObjectKind recordKind, std::int32_t word, const std::string& text)
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(8);
    part.writeI32(word);
    part.writeCString(text);
    return {recordKind, text.size() + 12, part.take()};
}

RecordPart LengthOnlyPart(ObjectKind recordKind)
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(4);
    return {recordKind, 4, part.take()};
}

// If the offset lies beyond the block, the reader starts out failed and every read gives zero.
BlockReader::BlockReader(std::span<const std::uint8_t> block, std::size_t offset)
    : reader_(block, palmdb::ByteOrder::LittleEndian), inside_(reader_.seek(offset))
{
}

template <class T>
T BlockReader::Next(bool (palmdb::ByteReader::*read)(T&))
{
    T value{};
    // Once a read fails, `inside_` stays false and later reads are not attempted.
    inside_ = inside_ && (reader_.*read)(value);
    return inside_ ? value : T{};
}

std::int32_t BlockReader::I32() { return Next(&palmdb::ByteReader::readI32); }

std::int16_t BlockReader::I16() { return Next(&palmdb::ByteReader::readI16); }

std::uint16_t BlockReader::U16() { return Next(&palmdb::ByteReader::readU16); }

std::uint8_t BlockReader::U8() { return Next(&palmdb::ByteReader::readU8); }

// A failed skip also stops all later reads.
void BlockReader::Skip(std::size_t count) { inside_ = inside_ && reader_.skip(count); }

} // namespace kib
