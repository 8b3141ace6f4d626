/*
 * Test helpers for the Palm export. PalmBytes builds big-endian bytes to compare against.
 * RecordedExport records each form object and resource it receives, in order. AddObject puts an
 * initialised object into a table. Two guards change the program folder or an environment variable
 * for the lifetime of a scope and restore it afterwards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmexporttarget.h"
#include "framework/programfolder.h"

// Palm bytes written out by hand in the tests: big-endian numbers.
class PalmBytes {
public:
    PalmBytes& u8(unsigned v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // The most significant byte comes first: 0x1234 gives 0x12 then 0x34, and bits above 16 are
    // dropped.
    PalmBytes& u16(unsigned v) { return u8(v >> 8 & 0xFF).u8(v & 0xFF); }
    // Two 16-bit halves, high half first, so 0x01020304 gives 01 02 03 04.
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
    // Pads with zeros up to an absolute size. If the bytes are already that long or longer,
    // nothing is added.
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
        // The span's bytes are copied into the record.
        formObjects.push_back({palmKind, {bytes.begin(), bytes.end()}});
    }
    void AddResource(std::uint32_t type, int id, std::span<const std::uint8_t> bytes) override
    {
        std::string name;
        // Turns the 32-bit type code into four characters, taking the byte in bits 24 to 31 first.
        for (int shift = 24; shift >= 0; shift -= 8)
            name += static_cast<char>(type >> shift & 0xFF);
        resources.push_back({name, id, {bytes.begin(), bytes.end()}});
    }

    std::vector<FormObject> formObjects;
    std::vector<Resource> resources;
};

// Puts a new object of the kind into the lowest free slot of `table`.
template <class Kind>
Kind& AddObject(kib::ObjectTable& table, const kib::Bounds& bounds, const std::string& text = {},
                const std::string& id = {})
{
    auto object = std::make_unique<Kind>();
    object->Init(bounds, text, 0, &table);
    object->objectId = id;
    // The reference is taken before the move, because object is empty afterwards and the table
    // then owns the object.
    Kind& added = *object;
    table.Insert(std::move(object));
    return added;
}

// The fixtures of the generation tests.
inline QString GeneratorData(const char* folder)
{
    // TEST_DATA_DIR is pasted as a string literal ahead of the generators subfolder.
    return QStringLiteral(TEST_DATA_DIR "/generators/") + QLatin1String(folder);
}

// Takes the program templates from `folder` while it lives.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const QString& folder) : previous_(framework::ProgramFolder())
    {
        framework::SetProgramFolder(folder);
    }
    ~ProgramFolderScope() { framework::SetProgramFolder(previous_); }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

private:
    QString previous_;
};

// Sets an environment variable while it lives and puts the old state back.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        if (wasSet_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};
