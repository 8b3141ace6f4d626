#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "converter/transferdefinition.h"

// Small databases, definitions and files for the conversion tests.
namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

struct Field {
    std::string name; // up to 4 characters
    std::int16_t type;
    Bytes data;       // as stored, without the pad byte
};

// A record in the layout of generated databases: count, descriptors, padded data.
Bytes Record(const std::vector<Field>& fields);

// A record database holding `records`, named "Fixture", type "DATA", creator "FxTr".
Bytes Database(const std::vector<Bytes>& records);

converter::TransferDefinition Definition(const std::vector<std::pair<const char*, std::int16_t>>& fields);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
void WriteFile(const QString& path, const Bytes& bytes);

// A status callback that keeps every status it is given.
struct StatusLog {
    QStringList statuses;
    auto callback()
    {
        return [this](const QString& status, qint64, qint64) { statuses << status; };
    }
};

} // namespace fixtures
