/*
 * Shows messages in the usual Qt message boxes. A plain OK message whose text would be too tall
 * for the screen goes to a scrolling LongMessageBox instead.
 */
#include "scrollingmessageservice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "longmessagebox.h"

namespace converter {

bool ScrollingMessageService::IsTooTall(const QString& text)
{
    const QScreen* screen = QApplication::primaryScreen();
    // The room is two thirds of the primary screen's usable height, or 400 pixels without a
    // screen. With 900 pixels the room is 600, so at 15 pixels a line, 41 lines (615) are too tall
    // and 40 are not.
    const int room = screen ? screen->availableGeometry().height() * 2 / 3 : 400;
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return lines * QFontMetrics(QApplication::font()).lineSpacing() > room;
}

framework::MessageAnswer ScrollingMessageService::show(const framework::Message& message)
{
    // Messages with any other buttons always use the ordinary box, because the long box only ever
    // answers OK.
    if (message.buttons != framework::MessageButtons::Ok || !IsTooTall(message.text))
        return QtMessageService::show(message);
    LongMessageBox box(message.text, message.caption, QApplication::activeWindow());
    box.exec();
    return framework::MessageAnswer::Ok;
}

} // namespace converter
