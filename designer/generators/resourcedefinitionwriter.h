#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>

namespace kib {

// The kind-and-action word of a control record: the control's kind in the low half, a push
// button's runtime action in the high half.
constexpr std::uint32_t KindAndAction(std::uint16_t kind, std::uint16_t action)
{
    return kind | (std::uint32_t{action} << 16);
}

// The extra word of a data control: its ID's first four characters, zero-filled, as the
// number whose little-endian bytes are those characters in order.
constexpr std::uint32_t DataFieldExtraWord(QByteArrayView objectId)
{
    std::uint32_t word = 0;
    for (qsizetype i = std::min<qsizetype>(objectId.size(), 4) - 1; i >= 0; --i)
        word = (word << 8) | static_cast<std::uint8_t>(objectId[i]);
    return word;
}

// Collects the forms and controls of a Pocket PC application and writes them as its
// resource definition file (.pdr): a table of forms in ascending form ID, then each form's
// record followed by its controls in ascending control ID; numbers little-endian, texts
// single-byte and NUL-terminated, of any length.
class ResourceDefinitionWriter {
public:
    // Adds a form without controls. `type` and `creator` are four characters (zero-filled
    // when shorter). False, changing nothing, when a form with that ID is already present.
    bool AddFormDefinition(std::int32_t formId, QByteArrayView type, QByteArrayView creator,
                           std::uint32_t keepsRecords, std::uint32_t reserved, QByteArrayView name);

    // Adds a control to a form added before; false, changing nothing, when the form is
    // missing or already has a control with that ID (its count would no longer match).
    // Numbers are written little-endian: pass a data field code through DataFieldExtraWord,
    // a go-to button's target form ID as it is.
    bool AddControlDefinition(std::int32_t formId, std::int32_t controlId, std::uint32_t kindAndAction,
                              std::int32_t width, std::int32_t height, std::int32_t left, std::int32_t top,
                              std::uint32_t extra, QByteArrayView text);

    // The file's bytes.
    QByteArray Serialise() const;

    // Writes the file safely (the old file stays whole when the write fails); on failure
    // tells the user "Error writing file" with the file and the cause, and reports false.
    bool WriteDefinitionFile(const QString& path) const;

private:
    struct ControlEntry {
        std::uint32_t kindAndAction = 0;
        std::int32_t width = 0, height = 0, left = 0, top = 0;
        std::uint32_t extra = 0;
        QByteArray text;
    };
    struct FormEntry {
        std::uint32_t controlCount = 0;
        QByteArray type, creator;
        std::uint32_t keepsRecords = 0;
        std::uint32_t reserved = 0;
        QByteArray name;
        std::map<std::int32_t, ControlEntry> controls;
    };

    std::map<std::int32_t, FormEntry> forms_;
};

} // namespace kib
