#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fixedtext.h"
#include "loadconversionflags.h"
#include "objectrecord.h"
#include "palmdb/bytereader.h"

namespace kib {

// `blockSize` bytes, zero-filled, with the first `count` bytes of the part copied in. None
// when the part is shorter than `count`.
std::optional<std::vector<std::uint8_t>> CopyFixedBlock(std::span<const std::uint8_t> part, std::size_t blockSize,
                                                        std::size_t count);

// A kind's fixed block as read from its record part: `blockSize` bytes, zero-filled, then as
// many bytes copied from the part as the part's first word declares, at most `limit`.
// None when the part cannot hold the bytes it declares. A declared length beyond the
// block is cut to the block: the rest of such a part is not the kind's to read.
std::optional<std::vector<std::uint8_t>> CopyDeclaredBlock(std::span<const std::uint8_t> part,
                                                           std::size_t blockSize, std::size_t limit);

// The zero-terminated text at `offset`, ending at the end of the part when no zero follows.
std::string PartText(std::span<const std::uint8_t> part, std::size_t offset);

// The part of labels, check boxes and radio buttons: the block length 8, one word (font or
// flags) and the zero-terminated text. Version 3 files had no word, which reads as 0.
bool ReadWordAndText(std::span<const std::uint8_t> part, const LoadConversionFlags& flags, std::int32_t& word,
                     std::string& text);
RecordPart WriteWordAndText(ObjectKind recordKind, std::int32_t word, const std::string& text);

// The part of digital ink areas and graffiti indicators: only the block length 4.
RecordPart LengthOnlyPart(ObjectKind recordKind);

// Reads the fields of a block in order, little-endian. The caller has checked that the
// block is long enough; a read beyond its end yields zero.
class BlockReader {
public:
    explicit BlockReader(std::span<const std::uint8_t> block, std::size_t offset = 0);

    std::int32_t I32();
    std::int16_t I16();
    std::uint16_t U16();
    std::uint8_t U8();
    void Skip(std::size_t count);

    template <std::size_t N>
    FixedBytes<N> Bytes()
    {
        FixedBytes<N> field{};
        for (std::uint8_t& byte : field)
            byte = U8();
        return field;
    }

private:
    template <class T>
    T Next(bool (palmdb::ByteReader::*read)(T&));

    palmdb::ByteReader reader_;
    bool inside_;
};

} // namespace kib
