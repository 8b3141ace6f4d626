#pragma once

#include "runtime/definition/controldefinition.h"

class QWidget;

namespace tesr {

// The widget of a control at the definition's pixels in `parent`, or none for a kind that
// has no widget. Text fields take at most as many characters as a record stores.
QWidget* CreateFormControl(const ControlDefinition& control, QWidget* parent);

} // namespace tesr
