#pragma once

class QAbstractButton;
class QLineEdit;

namespace kib {

// Return or Enter in `edit` clicks `button` (an "Add" beside a list) and goes no further,
// so that typing an item and pressing Enter adds it instead of trying to close the dialog.
void ClickOnReturn(QLineEdit& edit, QAbstractButton& button);

} // namespace kib
