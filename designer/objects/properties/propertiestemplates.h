#pragma once

class QLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kib {

class ControlFactory;

// The widgets of the controls every properties template carries; each template places them.
struct SharedWidgets {
    QLabel* idLabel;
    QLineEdit* id;
    QLabel* textLabel;
    QLineEdit* text;
};

// The ID and text edits with their captions. The templates make the "Location" and
// "Positioning" groups where they place them, so that the keyboard visits the controls in
// the order they are seen.
SharedWidgets MakeSharedWidgets(ControlFactory& factory);

// The controls of the template (134, 139, 140, 142 or 143) laid out around the shared ones.
// Shared controls a template does not show are hidden but kept, so that their values pass
// through the dialog unchanged.
QLayout* LayOutPropertiesTemplate(int templateNumber, ControlFactory& factory, const SharedWidgets& shared);

} // namespace kib
