/*
 * Checks the tip-of-the-day reader against tip files written into a temporary folder. The tests
 * cover which lines count as tips, how the shown position rotates and carries over from one
 * instance to the next, when the start-up choice is stored, and how a missing or tipless file is
 * reported. Each test begins by removing the "Tip" settings group, so a position stored by an
 * earlier test cannot leak in.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "designer/accessories/tipoftheday.h"
#include "framework/messagerecorder.h"
#include "framework/settings.h"

using namespace kib;

namespace {

void writeTips(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A reader is built and dropped on each call, so successive calls check that the next instance
// picks up where the last one stopped.
QString showOnce(const QString& path)
{
    TipOfTheDay tip(path);
    return tip.tip().trimmed();
}

class TipOfTheDayTest : public ::testing::Test {
protected:
    void SetUp() override { framework::OpenSettings()->remove("Tip"); }
    QTemporaryDir dir;
    QString path = dir.filePath("tips.txt");
};

} // namespace

TEST_F(TipOfTheDayTest, ShowingsRotateAndSurviveARestart)
{
    // Empty lines and lines starting with ';', a blank or a tab are skipped, which leaves three
    // tips.
    writeTips(path, "; comment\r\nfirst\r\n\r\n  indented never shown\r\nsecond\r\n\tnot this\r\n;x\r\nthird\r\n");
    EXPECT_EQ(showOnce(path), "first");
    EXPECT_EQ(showOnce(path), "second");
    EXPECT_EQ(showOnce(path), "third");
    EXPECT_EQ(showOnce(path), "first");
    // After four showings a new instance stands on "second", and nextTip moves it one further to
    // "third".
    TipOfTheDay tip(path);
    tip.nextTip();
    EXPECT_EQ(tip.tip().trimmed(), "third");
}

TEST_F(TipOfTheDayTest, AReplacedFileStartsAgain)
{
    writeTips(path, "one\r\ntwo\r\n");
    EXPECT_EQ(showOnce(path), "one");
    QThread::sleep(1); // creation times have a resolution of one second in the stamp
    QFile::remove(path);
    writeTips(path, "alpha\r\nbeta\r\n");
    EXPECT_EQ(showOnce(path), "alpha");
}

TEST_F(TipOfTheDayTest, StartUpSettingFollowsCloseOnly)
{
    writeTips(path, "tip\r\n");
    EXPECT_TRUE(TipOfTheDay::ShowAtStartup());
    {
        TipOfTheDay tip(path);
        tip.setShowAtStartup(false); // unchecked, then closed another way: nothing stored
    }
    EXPECT_TRUE(TipOfTheDay::ShowAtStartup());
    {
        TipOfTheDay tip(path);
        tip.setShowAtStartup(false);
        tip.close();
    }
    EXPECT_FALSE(TipOfTheDay::ShowAtStartup());
    // Unchecking the box is stored, as 1 under Tip/StartUp, only by the instance that was closed
    // with close().
    EXPECT_EQ(framework::OpenSettings()->value("Tip/StartUp").toInt(), 1);
}

TEST_F(TipOfTheDayTest, MissingOrTiplessFile)
{
    {
        TipOfTheDay missing(dir.filePath("none.txt"));
        EXPECT_EQ(missing.tip(), kTipsMissingText);
        EXPECT_FALSE(missing.canShowNext());
    }
    // Opening a missing file stores no position.
    EXPECT_FALSE(framework::OpenSettings()->contains("Tip/FilePos"));
    writeTips(path, "; only a comment\r\n   and an indented line\r\n");
    TipOfTheDay empty(path);
    EXPECT_EQ(empty.tip(), kTipsEmptyText);
}

TEST_F(TipOfTheDayTest, LongLinesAreSeveralTips)
{
    // One line of 999 'a' followed by "bbb" comes out as a tip of exactly 999 characters, then
    // "bbb".
    writeTips(path, QByteArray(999, 'a') + "bbb\r\n");
    TipOfTheDay tip(path);
    EXPECT_EQ(tip.tip(), QString(999, 'a'));
    tip.nextTip();
    EXPECT_EQ(tip.tip().trimmed(), "bbb");
}

TEST(TimeText, FormatsLikeTheClock)
{
    // A one-digit day is padded with a blank, as in the C asctime layout.
    EXPECT_EQ(TimeText(QDateTime(QDate(1980, 1, 2), QTime(2, 3, 55))), "Wed Jan  2 02:03:55 1980");
    EXPECT_EQ(TimeText(QDateTime(QDate(2026, 12, 16), QTime(12, 6, 39))), "Wed Dec 16 12:06:39 2026");
}
