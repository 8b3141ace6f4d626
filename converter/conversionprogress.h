#pragma once

#include <QString>

#include <functional>

namespace converter {

// Told what a conversion is doing: the status line's text and how far it has come
// (`done` of `total`; a total of 0 means the amount is not known yet).
using ConversionProgress = std::function<void(const QString& status, qint64 done, qint64 total)>;

} // namespace converter
