#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

#include "converter/transferdefinition.h"

// The conversions read and write real files: one temporary folder serves the whole run.
QString ScratchFile(const QString& name);

// Writes the input into the scratch file `name` and gives its path.
QString WriteScratchFile(const QString& name, const std::uint8_t* data, std::size_t size);

// A definition with a field of every type, ink last: TASK, DONE, DUE, AT, WAKE, PRIO, SIGN.
converter::TransferDefinition EveryFieldType();

// Status reports of a conversion, not wanted here.
void IgnoreProgress(const QString&, qint64, qint64);
