#pragma once

#include <QString>

#include "converter/transferdefinition.h"

// The conversions read and write real files: one temporary folder serves the whole run.
QString ScratchFile(const QString& name);

// A definition with a field of every type, ink last: TASK, DONE, DUE, AT, WAKE, PRIO, SIGN.
converter::TransferDefinition EveryFieldType();

// Status reports of a conversion, not wanted here.
void IgnoreProgress(const QString&, qint64, qint64);
