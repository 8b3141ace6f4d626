#pragma once

#include <QIcon>

namespace converter {

// The utility's icon: a text sheet and a handheld with arrows both ways between them.
QIcon ConverterIcon();

} // namespace converter
