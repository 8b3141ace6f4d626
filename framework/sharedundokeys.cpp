/*
 * Lets a text field share the program's undo and redo keys with the program's own commands.
 * HistoryOf picks, by the field's class, a pair of function pointers that query and step the
 * field's own history. ShareUndoKeys installs an UndoKeyFilter, parented to the field, that uses
 * them. The filter answers ShortcutOverride to decide whether the field or the program's shortcut
 * gets a key, then performs the undo or redo itself on the key press that follows.
 */
#include "sharedundokeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <utility>

namespace framework {

namespace {

enum class Direction { Undo, Redo };

// The field's own history, whichever kind of text field it is.
struct FieldHistory {
    bool (*available)(QWidget& field, Direction direction);
    void (*take)(QWidget& field, Direction direction);
};

template <class Edit>
bool DocumentHas(QWidget& field, Direction direction)
{
    // The static_cast holds only because HistoryOf chose this instantiation after qobject_cast
    // confirmed the field's class.
    const QTextDocument* document = static_cast<Edit&>(field).document();
    return direction == Direction::Undo ? document->isUndoAvailable() : document->isRedoAvailable();
}

template <class Edit>
void Take(QWidget& field, Direction direction)
{
    auto& edit = static_cast<Edit&>(field);
    direction == Direction::Undo ? edit.undo() : edit.redo();
}

bool LineHas(QWidget& field, Direction direction)
{
    const auto& line = static_cast<QLineEdit&>(field);
    return direction == Direction::Undo ? line.isUndoAvailable() : line.isRedoAvailable();
}

std::optional<FieldHistory> HistoryOf(QWidget& field)
{
    // QLineEdit keeps its history itself rather than in a QTextDocument, so it gets LineHas
    // instead of DocumentHas.
    if (qobject_cast<QLineEdit*>(&field))
        return FieldHistory{LineHas, Take<QLineEdit>};
    if (qobject_cast<QPlainTextEdit*>(&field))
        return FieldHistory{DocumentHas<QPlainTextEdit>, Take<QPlainTextEdit>};
    if (qobject_cast<QTextEdit*>(&field))
        return FieldHistory{DocumentHas<QTextEdit>, Take<QTextEdit>};
    // Other widgets get no filter, and the keys behave as they did before.
    return std::nullopt;
}

class UndoKeyFilter : public QObject {
public:
    // Parenting the filter to the field deletes it with the field, so field_ is never used after
    // the field is gone.
    UndoKeyFilter(QWidget& field, FieldHistory history, UndoKeys keys)
        : QObject(&field), field_(field), history_(history), keys_(std::move(keys))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<Direction> direction = DirectionOf(*key);
        if (!direction)
            return false;
        // A read-only field counts as having nothing to undo, so the keys pass to the program.
        const bool own = !isReadOnly() && history_.available(field_, *direction);
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepted, the key comes to the field as a key press; ignored, the program's
            // command has it.
            key->setAccepted(own);
            // The event ends here so that the field's own override handling cannot change the
            // decision carried by the accepted flag.
            return true;
        }
        // The field takes every key of the command, not only those its platform binds.
        if (own)
            history_.take(field_, *direction);
        return own;
    }

private:
    std::optional<Direction> DirectionOf(const QKeyEvent& event) const
    {
        // The keypad flag is dropped so a key reported with it still matches the plain sequence in
        // keys_; only single-combination sequences in keys_ can ever match.
        const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
        if (keys_.undo.contains(pressed))
            return Direction::Undo;
        if (keys_.redo.contains(pressed))
            return Direction::Redo;
        return std::nullopt;
    }
    // All three field classes expose a readOnly property, so it is read without knowing which
    // class the field is.
    bool isReadOnly() const { return field_.property("readOnly").toBool(); }

    QWidget& field_;
    FieldHistory history_;
    UndoKeys keys_;
};

} // namespace

void ShareUndoKeys(QWidget& field, const UndoKeys& keys)
{
    if (const std::optional<FieldHistory> history = HistoryOf(field))
        field.installEventFilter(new UndoKeyFilter(field, *history, keys));
}

} // namespace framework
