#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace framework {

// The keys of the program's Undo and Redo commands.
struct UndoKeys {
    QList<QKeySequence> undo;
    QList<QKeySequence> redo;
};

// A text field (QLineEdit, QPlainTextEdit or QTextEdit) in a window whose commands have a
// history of their own: the undo and redo keys act on the field while it has something of its
// own to take back or make again, and reach the program's commands otherwise. Without this, a
// field claims the keys even when it has nothing to undo, and they do nothing at all.
void ShareUndoKeys(QWidget& field, const UndoKeys& keys);

} // namespace framework
