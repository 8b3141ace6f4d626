/*
 * Keeps the tip-of-the-day state between runs in three settings: the startup flag (0 means show),
 * the read position in the tips file, and a text stamp of the file's creation time. The
 * constructor reads them, opens the file, starts again at position 0 when the stamp differs from
 * the stored one, seeks and reads a tip. The destructor writes the position back only while the
 * file is open, and close() writes the check box.
 */
#include "tipoftheday.h"

#include "framework/messageservice.h"
#include "framework/settings.h"
#include "designer/appcaption.h"

namespace kib {

namespace {

const QString kStartUp = QStringLiteral("Tip/StartUp");
const QString kFilePos = QStringLiteral("Tip/FilePos");
const QString kTimeStamp = QStringLiteral("Tip/TimeStamp");

void reportTrouble()
{
    framework::ShowMessage(QString::fromLatin1(kTipsTroubleText), QString::fromLatin1(kAppCaption),
                           framework::MessageIcon::Warning);
}

} // namespace

// A stored 1 turns the startup tip off; a missing value reads as 0, so tips show until the user
// unticks the box.
bool TipOfTheDay::ShowAtStartup() { return framework::OpenSettings()->value(kStartUp, 0).toInt() == 0; }

TipOfTheDay::TipOfTheDay(const QString& tipsPath)
{
    auto settings = framework::OpenSettings();
    showAtStartup_ = settings->value(kStartUp, 0).toInt() == 0;
    qint64 position = settings->value(kFilePos, 0).toLongLong();

    if (!tips_.open(tipsPath)) {
        tip_ = QString::fromLatin1(kTipsMissingText);
        return;
    }
    // A replaced tips file starts again from its first tip.
    const QString stamp = TimeText(tips_.creationTime().toLocalTime()).trimmed();
    if (stamp != settings->value(kTimeStamp).toString()) {
        position = 0;
        settings->setValue(kTimeStamp, stamp);
    }
    if (!tips_.seek(position)) {
        reportTrouble();
        return;
    }
    nextTip();
}

TipOfTheDay::~TipOfTheDay()
{
    if (tips_.isOpen())
        framework::OpenSettings()->setValue(kFilePos, tips_.position());
}

void TipOfTheDay::nextTip()
{
    // Every outcome leaves `tip_` set or reports trouble, so the dialog never needs to handle the
    // result itself.
    switch (tips_.readNextTip(tip_)) {
    case TipFile::Outcome::Tip:
        break;
    case TipFile::Outcome::NoTips:
        tip_ = QString::fromLatin1(kTipsEmptyText);
        break;
    case TipFile::Outcome::RewindFailed:
        reportTrouble();
        break;
    }
}

void TipOfTheDay::close() { framework::OpenSettings()->setValue(kStartUp, showAtStartup_ ? 0 : 1); }

} // namespace kib
