/*
 * Shows a Message as a modal QMessageBox over the active window. The framework's icon and button
 * enums are translated to Qt's, and the clicked button back to a MessageAnswer. kAnswers serves
 * both directions: toButton maps the default answer to a button, and show maps the clicked button
 * back. fitCaption widens the box so its caption fits the title bar.
 */
#include "qtmessageservice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <array>
#include <utility>

namespace framework {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Each MessageAnswer appears exactly once, paired with the Qt button of the same meaning.
constexpr std::array<std::pair<MessageAnswer, QMessageBox::StandardButton>, 5> kAnswers{{
    {MessageAnswer::Ok, QMessageBox::Ok},
    {MessageAnswer::Cancel, QMessageBox::Cancel},
    {MessageAnswer::Yes, QMessageBox::Yes},
    {MessageAnswer::No, QMessageBox::No},
    {MessageAnswer::Retry, QMessageBox::Retry},
}};

QMessageBox::StandardButton toButton(MessageAnswer answer)
{
    for (const auto& [a, b] : kAnswers)
        if (a == answer)
            return b;
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box sizes itself to its text and buttons; a short text under a long caption would leave
// the caption cut short in the title bar. Room for the title bar's icon and buttons included.
void fitCaption(QMessageBox& box, const QString& caption)
{
    constexpr int titleBarControls = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A box whose layout is not a grid keeps its own size.
    if (!grid)
        return;
    // The caption is measured in the box's font made bold, which is wider than regular text, so
    // the estimate errs toward more room.
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(caption) + titleBarControls;
    // A zero-height spacer spanning every column in a new last row sets the box's minimum width
    // without adding height; a caption 300 pixels wide makes the box at least 420 wide.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

MessageAnswer QtMessageService::show(const Message& message)
{
    QMessageBox box(boxIcon(message.icon), message.caption, message.text, boxButtons(message.buttons),
                    QApplication::activeWindow());
    // The default button follows effectiveDefault, so Enter gives the same answer the
    // standard-error service would take.
    box.setDefaultButton(toButton(message.effectiveDefault()));
    fitCaption(box, message.caption);
    // exec returns the StandardButton value of the button that was clicked.
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [a, b] : kAnswers)
        if (b == clicked)
            return a;
    // Closed with Escape or the close box: the box's escape button, Cancel or No where offered.
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::No
         : message.buttons == MessageButtons::Ok   ? MessageAnswer::Ok
                                                   : MessageAnswer::Cancel;
}

} // namespace framework
