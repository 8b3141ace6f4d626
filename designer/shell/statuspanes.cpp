/*
 * Adds a stretching message label and three sunken, permanent lock-key panes to a status bar,
 * which owns them and this object. Each pane shows "CAP", "NUM" or "SCRL" while its key is on and
 * no text while it is off. The panes change only when UpdateIndicators runs.
 */
#include "statuspanes.h"

#include <QLabel>
#include <QStatusBar>

#include "lockkeys.h"

namespace kib {

namespace {

constexpr const char* kIndicatorTexts[] = {"CAP", "NUM", "SCRL"};

} // namespace

StatusPanes::StatusPanes(QStatusBar& bar) : QObject(&bar), message_(new QLabel(QString::fromLatin1(kReadyMessage)))
{
    message_->setObjectName(QStringLiteral("messagePane"));
    bar.addWidget(message_, 1);
    for (int index = 0; index < 3; ++index) {
        auto* pane = new QLabel;
        pane->setObjectName(QString::fromLatin1(kIndicatorTexts[index]));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // The width is fixed by the text "SCRL" plus a margin, so a pane keeps its width whether
        // it shows text or not.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        bar.addPermanentWidget(pane);
        indicators_[index] = pane;
    }
    UpdateIndicators();
}

QString StatusPanes::Message() const { return message_->text(); }

void StatusPanes::SetMessage(const QString& text) { message_->setText(text); }

void StatusPanes::UpdateIndicators()
{
    // If the query gives nothing, a default-constructed LockKeys decides what the three panes
    // show.
    const LockKeys keys = QueryLockKeys().value_or(LockKeys{});
    const bool on[] = {keys.capsLock, keys.numLock, keys.scrollLock};
    for (int index = 0; index < 3; ++index)
        indicators_[index]->setText(on[index] ? QString::fromLatin1(kIndicatorTexts[index]) : QString());
}

} // namespace kib
