#pragma once

#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <optional>

#include "framework/commandtarget.h"

namespace kib {

class ProjectWindows;

// The frame of every project window inside the main window. It carries an own title where
// its window has one (the application name, a form's name), and otherwise shows the
// project's title with a window number when the project has several windows.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    enum class Kind { Properties, Form, IconEditor };
    static constexpr QSize kInitialSize{368, 392};

    CChildFrame(ProjectWindows& project, Kind kind, std::unique_ptr<QWidget> view, int formIndex = -1);
    ~CChildFrame() override;

    ProjectWindows& Project() const { return project_; }
    Kind FrameKind() const { return kind_; }
    int FormIndex() const { return formIndex_; }

    // The window's view (inside its scrolling area where it has one), and the commands it
    // handles when it is one of ours.
    QWidget* View() const;
    framework::CommandTarget* ViewCommands() const;
    // Commands the frame handles for its window after the view and the project.
    framework::CommandTarget* FrameCommands() const { return frameCommands_.get(); }
    void SetFrameCommands(std::unique_ptr<framework::CommandTarget> commands);

    const std::optional<QString>& OwnTitle() const { return ownTitle_; }
    void SetOwnTitle(const QString& title) { ownTitle_ = title; }
    // The title from the own title, else the project's title with `windowNumber` (0: none);
    // then the project's file label, where it has one.
    void UpdateFrameTitle(const QString& projectTitle, int windowNumber, const QString& fileLabel);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProjectWindows& project_;
    Kind kind_;
    int formIndex_;
    std::optional<QString> ownTitle_;
    std::unique_ptr<framework::CommandTarget> frameCommands_;
};

} // namespace kib
