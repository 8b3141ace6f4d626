#pragma once

#include <QUndoCommand>

#include <utility>

namespace kib {

// A change that has been made already, as a step of the project's history: undo puts the
// state from before it back, redo the state after it. The first redo, which runs as the step
// is pushed, has nothing left to do.
template <class State>
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(State before, State after, const QString& name)
        : QUndoCommand(name), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override { Apply(before_); }
    void redo() override
    {
        if (!std::exchange(firstRedo_, false))
            Apply(after_);
    }

protected:
    virtual void Apply(const State& state) = 0;

    State before_;
    State after_;

private:
    bool firstRedo_ = true;
};

} // namespace kib
