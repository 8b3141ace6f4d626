/*
 * Shows one tip at a time in a fixed-size dialog whose parts are placed in dialog units, so the
 * layout follows the desktop font. The TipOfTheDay member supplies the text and the Show on
 * StartUp state when the dialog is built. "Next Tip" advances it and reloads the label. "Close"
 * writes the checkbox back and then closes it. A painted white panel with the bulb and heading
 * lies under the tip label, which sits inside the panel's lower part.
 */
#include "tipdialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "pictures.h"

namespace kib {

namespace {

// Dialog units in pixels: a quarter of the font's average letter width across, an eighth
// of its height down, so that the layout fits whatever font the desktop uses.
QRect Units(const QFontMetrics& metrics, int x, int y, int width, int height)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The average letter width, rounded up: if the 52 letters measure 365 pixels, (365 + 51) / 52
    // gives 8.
    const int baseX = (metrics.horizontalAdvance(letters) + 51) / 52;
    const int baseY = metrics.height();
    // Multiplies before dividing so small unit counts keep precision: with baseX 8, 231 units
    // across are 231 * 8 / 4 = 462 pixels, and with baseY 16, 164 units down are 164 * 16 / 8 =
    // 328.
    auto across = [baseX](int units) { return units * baseX / 4; };
    auto down = [baseY](int units) { return units * baseY / 8; };
    return {across(x), down(y), across(width), down(height)};
}

// The white panel with the light bulb and "Did you know...".
class TipPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The bulb sits at the top left. The heading goes 6 pixels to its right, in bold at one and a
    // half times the font size, centred on the bulb's height.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QPixmap bulb = LightBulbPicture();
        painter.drawPixmap(0, 0, bulb);
        QFont font = painter.font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.5);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(bulb.width() + 6, 0, width() - bulb.width() - 6, bulb.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("Did you know..."));
    }
};

} // namespace

TipDialog::TipDialog(const QString& tipsPath, QWidget* parent)
    : QDialog(parent), tips_(tipsPath), tip_(new QLabel(this)), showAtStartup_(new QCheckBox(this)),
      next_(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // Only the size of this rectangle is used; the dialog cannot be resized, so the unit positions
    // below stay valid.
    setFixedSize(Units(fontMetrics(), 0, 0, 231, 164).size());

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Units(fontMetrics(), 12, 11, 207, 123));
    auto* picture = new TipPicture(this);
    picture->setObjectName(QStringLiteral("tipPicture"));
    picture->setGeometry(Units(fontMetrics(), 20, 17, 190, 111));

    tip_->setObjectName(QStringLiteral("tipText"));
    // Inside the panel (20..210 across, 17..128 down), below the bulb and heading.
    tip_->setGeometry(Units(fontMetrics(), 28, 63, 177, 60));
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label paints its own white background with black text, so it blends with the panel
    // whatever the desktop palette is.
    tip_->setAutoFillBackground(true);
    QPalette white = tip_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    tip_->setPalette(white);
    tip_->setText(tips_.tip().trimmed());

    showAtStartup_->setObjectName(QStringLiteral("showAtStartup"));
    showAtStartup_->setText(QStringLiteral("&Show Tips on StartUp"));
    showAtStartup_->setGeometry(Units(fontMetrics(), 13, 146, 90, 10));
    showAtStartup_->setChecked(tips_.showAtStartup());

    next_->setObjectName(QStringLiteral("nextTip"));
    next_->setText(QStringLiteral("&Next Tip"));
    next_->setGeometry(Units(fontMetrics(), 109, 143, 50, 14));
    // Starts disabled when the tips source reports that no next tip can be shown.
    next_->setEnabled(tips_.canShowNext());
    // Without auto-default, pressing Enter always goes to Close, the default button, even after
    // Next Tip had focus.
    next_->setAutoDefault(false);
    connect(next_, &QPushButton::clicked, this, &TipDialog::ShowNextTip);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(Units(fontMetrics(), 168, 143, 50, 14));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TipDialog::CloseAndRemember);
    // The panel was created after the label and would be stacked above it; raising the label keeps
    // the tip visible.
    tip_->raise();
}

QString TipDialog::TipText() const { return tip_->text(); }

void TipDialog::ShowNextTip()
{
    tips_.nextTip();
    // Trimmed, as in the constructor, so surrounding blank lines in a tip do not push its text
    // down.
    tip_->setText(tips_.tip().trimmed());
}

void TipDialog::CloseAndRemember()
{
    // The checkbox is written before the tips source is closed; leaving by Escape or the window's
    // close button skips this step.
    tips_.setShowAtStartup(showAtStartup_->isChecked());
    tips_.close();
    accept();
}

} // namespace kib
