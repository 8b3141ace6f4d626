/*
 * Test helpers for Palm output. PalmBytes builds expected byte strings by appending numbers most
 * significant byte first, and each appender returns the builder so calls chain. RecordedExport is
 * a PalmExportTarget that copies every form object and resource an exporter hands it into vectors,
 * in call order, so tests can compare them with PalmBytes output.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "designer/objects/palmexporttarget.h"

// Palm bytes written out by hand in the tests: big-endian numbers.
class PalmBytes {
public:
    PalmBytes& u8(unsigned v)
    {
        // The cast keeps only the low eight bits of v, so a value above 255 is cut to its low
        // byte.
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // The high byte goes first, so u16(1000) appends 0x03 then 0xE8.
    PalmBytes& u16(unsigned v) { return u8(v >> 8 & 0xFF).u8(v & 0xFF); }
    // The high half goes through u16 first, so u32(0x01020304) appends 01 02 03 04.
    PalmBytes& u32(std::uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    // The characters, without a terminator.
    PalmBytes& text(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    PalmBytes& cstr(const std::string& s) { return text(s).u8(0); }
    PalmBytes& zeros(std::size_t n)
    {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    // Pads with zeros until the buffer holds size bytes. If it already holds that many or more,
    // nothing is added and nothing is cut.
    PalmBytes& zeroTo(std::size_t size) { return zeros(size > bytes.size() ? size - bytes.size() : 0); }

    std::vector<std::uint8_t> bytes;
};

// Keeps what objects export, in order.
class RecordedExport : public kib::PalmExportTarget {
public:
    struct FormObject {
        int palmKind;
        std::vector<std::uint8_t> bytes;
    };
    struct Resource {
        std::string type;
        int id;
        std::vector<std::uint8_t> bytes;
    };

    void AddFormObject(int palmKind, std::span<const std::uint8_t> bytes) override
    {
        // The span's bytes are copied into the record, so they stay valid after the exporter's
        // buffer is gone.
        formObjects.push_back({palmKind, {bytes.begin(), bytes.end()}});
    }
    void AddResource(std::uint32_t type, int id, std::span<const std::uint8_t> bytes) override
    {
        std::string name;
        // Unpacks the four-character code high byte first, so 'M'<<24 | 'B'<<16 | 'A'<<8 | 'R'
        // comes back as the string MBAR.
        for (int shift = 24; shift >= 0; shift -= 8)
            name += static_cast<char>(type >> shift & 0xFF);
        resources.push_back({name, id, {bytes.begin(), bytes.end()}});
    }

    std::vector<FormObject> formObjects;
    std::vector<Resource> resources;
};
