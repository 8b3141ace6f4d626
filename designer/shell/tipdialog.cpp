#include "tipdialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "pictures.h"

namespace kib {

namespace {

// Dialog units of the 8-point dialog font, in pixels.
QRect Units(int x, int y, int width, int height)
{
    auto horizontal = [](int units) { return units * 3 / 2; };
    auto vertical = [](int units) { return units * 13 / 8; };
    return {horizontal(x), vertical(y), horizontal(width), vertical(height)};
}

// The white panel with the light bulb and "Did you know...".
class TipPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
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
    setFixedSize(Units(0, 0, 231, 164).size());

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Units(12, 11, 207, 123));
    auto* picture = new TipPicture(this);
    picture->setObjectName(QStringLiteral("tipPicture"));
    picture->setGeometry(Units(20, 17, 190, 111));

    tip_->setObjectName(QStringLiteral("tipText"));
    tip_->setGeometry(Units(28, 63, 177, 60));
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip_->setAutoFillBackground(true);
    QPalette white = tip_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    tip_->setPalette(white);
    tip_->setText(tips_.tip().trimmed());

    showAtStartup_->setObjectName(QStringLiteral("showAtStartup"));
    showAtStartup_->setText(QStringLiteral("&Show Tips on StartUp"));
    showAtStartup_->setGeometry(Units(13, 146, 95, 10));
    showAtStartup_->setChecked(tips_.showAtStartup());

    next_->setObjectName(QStringLiteral("nextTip"));
    next_->setText(QStringLiteral("&Next Tip"));
    next_->setGeometry(Units(109, 143, 50, 14));
    next_->setEnabled(tips_.canShowNext());
    next_->setAutoDefault(false);
    connect(next_, &QPushButton::clicked, this, &TipDialog::ShowNextTip);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(Units(168, 143, 50, 14));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TipDialog::CloseAndRemember);
    tip_->raise();
}

QString TipDialog::TipText() const { return tip_->text(); }

void TipDialog::ShowNextTip()
{
    tips_.nextTip();
    tip_->setText(tips_.tip().trimmed());
}

void TipDialog::CloseAndRemember()
{
    tips_.setShowAtStartup(showAtStartup_->isChecked());
    tips_.close();
    accept();
}

} // namespace kib
