#pragma once

class QWidget;

namespace kib {

class FormObject;

// Shows the object's properties dialog; true when it was closed with OK and the object took
// the new values.
bool EditObjectProperties(FormObject& object, QWidget* parent);

} // namespace kib
