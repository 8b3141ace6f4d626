#include "childframe.h"

#include <QCloseEvent>
#include <QScrollArea>

#include "pictures.h"
#include "projectwindows.h"

namespace kib {

CChildFrame::CChildFrame(ProjectWindows& project, Kind kind, std::unique_ptr<QWidget> view, int formIndex)
    : project_(project), kind_(kind), formIndex_(formIndex)
{
    setWidget(view.release());
    setWindowIcon(ApplicationIcon());
    // Screen readers announce the window's content by the window's title, without the
    // modified marker.
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) {
        const QString name = QString(title).remove(QStringLiteral("[*]"));
        // The content, and the view inside it that takes the focus where the content scrolls.
        for (QWidget* shown : {widget(), View()})
            if (shown)
                shown->setAccessibleName(name);
    });
}

CChildFrame::~CChildFrame()
{
    // The view goes first: a form's view stores its objects into the project as it ends.
    delete widget();
}

QWidget* CChildFrame::View() const
{
    // A window whose content scrolls shows its view inside the scrolling area.
    if (const auto* scroller = qobject_cast<QScrollArea*>(widget()))
        return scroller->widget();
    return widget();
}

framework::CommandTarget* CChildFrame::ViewCommands() const
{
    return dynamic_cast<framework::CommandTarget*>(View());
}

void CChildFrame::SetFrameCommands(std::unique_ptr<framework::CommandTarget> commands)
{
    frameCommands_ = std::move(commands);
}

void CChildFrame::UpdateFrameTitle(const QString& projectTitle, int windowNumber, const QString& fileLabel)
{
    QString title = ownTitle_ ? *ownTitle_
                    : windowNumber > 0 ? QStringLiteral("%1:%2").arg(projectTitle).arg(windowNumber)
                                       : projectTitle;
    if (!fileLabel.isEmpty())
        title += QStringLiteral(" (%1)").arg(fileLabel);
    setWindowTitle(title);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!project_.CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (kind_ != Kind::Properties) {
        // Store the form now, not when the frame is finally deleted.
        delete widget();
        project_.FrameClosed(*this);
        deleteLater();
    }
    QMdiSubWindow::closeEvent(event);
}

} // namespace kib
