#include "objectpropertiesdialog.h"

namespace kib {

// The dialogs are not there yet: nothing is edited.
bool EditObjectProperties(FormObject&, QWidget*) { return false; }

} // namespace kib
