#pragma once

#include <QStringList>

class QWidget;

// The widgets from `root` down, shown ones only, that a screen reader announces by their name
// (windows, dialogs, buttons, fields, lists, tables, ...) but that have no name: one line
// each with the widget's class, object name, role and the path of its parents.
QStringList UnnamedWidgets(QWidget& root);
