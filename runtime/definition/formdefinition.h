#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

#include "controldefinition.h"

namespace tesr {

// One form as the definition file gives it, with its controls by ascending control ID.
struct FormDefinition {
    std::int32_t formId = 0;
    std::uint32_t controlCount = 0;
    QByteArray databaseType;    // four bytes
    QByteArray databaseCreator; // four bytes
    std::uint32_t keepsRecords = 0;
    std::uint32_t reserved = 0;
    QString name;
    std::map<std::int32_t, ControlDefinition> controls;
};

} // namespace tesr
