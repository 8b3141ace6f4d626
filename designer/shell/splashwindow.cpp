/*
 * Shows the start-up picture in a frameless window that stays on top and deletes itself when
 * closed. One static guarded pointer holds the splash that is showing: ShowSplash sets it, and
 * HideSplash clears it before closing the window, so a repeated call finds nothing to hide. While
 * the splash shows, a filter on the whole application ends it when a key or a left, right or
 * middle button is pressed, and consumes that press. It also ends when a modal widget is shown, or
 * when a timer runs out after kDisplayMs.
 */
#include "splashwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "pictures.h"

namespace kib {

namespace {

QPointer<SplashWindow>& Instance()
{
    // A QPointer turns null once the window is deleted on close, so IsShowing reports false even
    // though nothing cleared it.
    static QPointer<SplashWindow> splash;
    return splash;
}

bool EndsSplash(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
        const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

} // namespace

SplashWindow::SplashWindow(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), picture_(SplashPicture())
{
    setObjectName(QStringLiteral("splashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture_.size());
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    move(area.center() - rect().center());
    // With the splash as context, the timer is dropped if the window is already gone when it
    // fires.
    QTimer::singleShot(kDisplayMs, this, &SplashWindow::HideSplash);
    qApp->installEventFilter(this);
}

SplashWindow::~SplashWindow()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void SplashWindow::ShowSplash(QWidget* owner)
{
    if (Instance())
        return;
    auto* splash = new SplashWindow(owner);
    Instance() = splash;
    splash->show();
}

void SplashWindow::HideSplash()
{
    SplashWindow* splash = Instance();
    if (!splash)
        return;
    // Cleared first, so the filter sees that this window is no longer the instance and lets every
    // event pass through while it closes.
    Instance().clear();
    QWidget* owner = splash->parentWidget();
    splash->close();
    if (owner)
        owner->update();
}

bool SplashWindow::IsShowing() { return !Instance().isNull(); }

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A splash that is no longer the instance, and events for objects that are not widgets, leave
    // the filtering to QWidget.
    if (Instance() != this || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    // A key that would trigger a shortcut still only ends the splash.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A message or dialog at start-up (a project that failed to open) must be seen and
    // answered, not hidden behind the picture that stays on top.
    if (event->type() == QEvent::Show && static_cast<QWidget*>(watched)->isModal()) {
        HideSplash();
        // False, so the dialog still receives its Show event.
        return false;
    }
    if (EndsSplash(event)) {
        HideSplash();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kib
