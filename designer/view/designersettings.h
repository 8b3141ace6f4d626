#pragma once

#include <QObject>

namespace kib {

// How the designer shows forms. Shared by every form window of the program, kept in no
// file: each start begins with the Palm screen and grid shown and the controls unlocked.
struct DisplaySettings {
    bool showPalmScreen = true;
    bool showGrid = true;    // only drawn while the Palm screen is
    bool controlsLocked = false; // the mouse may select but not move or resize
    bool snapToGrid = false;     // dragged edges jump to the grid's 5-pixel steps

    bool operator==(const DisplaySettings&) const = default;
};

// The program's one set of display settings; every designer view repaints when it changes.
class DesignerSettings : public QObject {
    Q_OBJECT

public:
    static DesignerSettings& Instance();

    const DisplaySettings& Current() const { return current_; }
    void Set(const DisplaySettings& settings);

signals:
    void changed();

private:
    DesignerSettings() = default;

    DisplaySettings current_;
};

} // namespace kib
