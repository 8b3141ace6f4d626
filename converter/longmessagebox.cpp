#include "longmessagebox.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace converter {

namespace {

// The room the text needs: its widest line and all its lines.
QSize textSize(const QPlainTextEdit& view, const QString& text)
{
    const QFontMetrics metrics(view.font());
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    // A little room at the right, so that the longest line does not touch the scroll bar.
    return {width + 2 * metrics.averageCharWidth(), int(lines.size()) * metrics.lineSpacing()};
}

} // namespace

LongMessageBox::LongMessageBox(const QString& text, const QString& caption, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this))
{
    setWindowTitle(caption);
    text_->setObjectName(QStringLiteral("messageText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString shown = text;
    text_->setPlainText(shown.remove(QLatin1Char('\r')));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);

    // As large as the text, but never beyond most of the screen: the rest scrolls.
    const int frame = 2 * text_->frameWidth() + 2 * int(text_->document()->documentMargin())
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted = textSize(*text_, shown) + QSize(frame, frame);
    QSize room(800, 600);
    if (const QScreen* shownOn = screen())
        room = shownOn->availableGeometry().size();
    const QSize chrome = sizeHint() - text_->sizeHint();
    text_->setMinimumSize(wanted.boundedTo(room * 3 / 4 - chrome));
    resize(text_->minimumSize() + chrome);
}

} // namespace converter
