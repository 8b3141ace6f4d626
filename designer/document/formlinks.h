#pragma once

#include <string>
#include <vector>

#include "projectdata.h"

namespace kib {

// Links between the forms of a project: "Goto Form" buttons and the edit form of tables
// name their target by its slot in the form table. Slots move when the file closes the
// holes that deleted forms leave, and a deleted form leaves links to nothing; these keep
// every link on the form it was made for.

// Removes every link to the form of `deletedSlot` from the images of the other forms.
// Returns one line per object that lost its target, naming the object, its form and what it
// does now.
std::vector<std::string> UnlinkForm(FormTable& forms, int deletedSlot);

// Points every link of the forms' images at the slot its target will have once the file is
// read back: the forms in use keep their order and close up from slot 0. A link to a slot
// without a form is removed.
void RenumberLinksForFile(ProjectData& data);

} // namespace kib
