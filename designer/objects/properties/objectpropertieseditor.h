#pragma once

#include <string>

#include "designer/objects/printitem.h"
#include "dialogcontrols.h"

namespace kib {

class FormObject;

// What every properties dialog does, whatever its template: the ID, the text, the four
// coordinates in Palm pixels with their "Absolute" and "Relative" modes, and the order in
// which the object's own dialog operations are called. The dialog window forwards its
// controls' events here; the object changes only when Accept succeeds, except for its
// print definition, which it gets back however the dialog ends.
class ObjectPropertiesEditor {
public:
    // Takes the object's ID, text, rectangle and a copy of its print definition.
    explicit ObjectPropertiesEditor(FormObject& object);

    FormObject& Object() const { return object_; }
    bool IsRelative() const { return relative_; }
    // The dialog's copy, which "Configure" edits.
    PrintDefinition& PrintItems() { return printItems_; }

    // The dialog opens: the shared controls are filled in "Absolute" mode, then the object
    // enables its controls (told that the bottom edit was set) and fills them.
    void Open(DialogControls& controls);
    // A control event after the dialog's own handling of the two modes.
    void Command(DialogControls& controls, DialogNotification notification, ControlId control);
    // OK: true when every value was accepted and the object took them. A refused value is
    // reported, gets the focus, and leaves the object as it was.
    bool Accept(DialogControls& controls);
    // The two halves of OK around the kind's own checks (ValidateDialog): the shared values
    // as the controls hold them, false after telling the user about the first coordinate that
    // is not an integer from -160 to 320; then the object takes the values read.
    bool ReadValues(DialogControls& controls);
    void Apply(DialogControls& controls);
    // The dialog closes, with OK or Cancel: the object takes the print definition back.
    void ReturnPrintDefinition();

private:
    void ShowValues(DialogControls& controls) const;
    void ShowMode(DialogControls& controls) const;
    void ChooseMode(DialogControls& controls, bool relative);

    FormObject& object_;
    std::string id_;
    std::string text_;
    int top_ = 0;
    int left_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    bool relative_ = false; // never stored with the object: every dialog opens "Absolute"
    PrintDefinition printItems_;
};

} // namespace kib
