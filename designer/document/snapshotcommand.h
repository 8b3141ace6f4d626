#pragma once

#include <QUndoCommand>

#include <utility>

namespace kib {

// A change as a step of the project's history: redo puts the state after it in place (also
// as the step is pushed, which is how the change is made), undo the state from before it.
template <class State>
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(State before, State after, const QString& name)
        : QUndoCommand(name), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override { Apply(before_); }
    void redo() override { Apply(after_); }

protected:
    virtual void Apply(const State& state) = 0;

    State before_;
    State after_;
};

} // namespace kib
