#pragma once

class QLineEdit;

namespace tesr {

// What a numeric field takes when the user types or pastes into it.
inline constexpr const char* kNumberFieldHint = "This field takes a number: digits, a + or - in front, one decimal point.";

// Makes a numeric field take only what a number can be: a sign in front, digits and one
// decimal point. Whatever else the user types or pastes is refused and the field says why.
// A value set by the program (a stored record) is shown as it is.
void AcceptOnlyNumbers(QLineEdit& edit);

} // namespace tesr
