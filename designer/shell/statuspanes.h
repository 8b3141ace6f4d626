#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace kib {

// The status bar's panes: the message pane, then the Caps Lock, Num Lock and Scroll Lock
// indicators ("CAP", "NUM", "SCRL"), which show their text while the key's light is on.
// Prompts of menu items and toolbar buttons cover the message pane while they are shown.
class StatusPanes : public QObject {
    Q_OBJECT

public:
    explicit StatusPanes(QStatusBar& bar);

    QString Message() const;
    void SetMessage(const QString& text);
    // Reads the lock keys again.
    void UpdateIndicators();

private:
    QLabel* message_;
    QLabel* indicators_[3];
};

inline constexpr char kReadyMessage[] = "Ready";

} // namespace kib
