/*
 * Tests the tip-of-the-day dialog. Each test first removes the stored "Tip" settings and writes a
 * tips file into a temporary program folder. It then checks which line the dialog shows, how the
 * next-tip button advances, and what closing with the close button or with reject stores.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "designer/accessories/tipoftheday.h"
#include "designer/shell/tipdialog.h"
#include "support/shellfixture.h"

using namespace kib;

namespace {

class TipDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        framework::OpenSettings()->remove("Tip");
        // The file uses CRLF endings. The test expects neither the ';' line nor the indented line
        // to come up as a tip of its own: the first showing is "first" and the next one is
        // "second".
        folder.writeFile("tips.txt", "; tips\r\nfirst\r\n  indented\r\nsecond\r\nthird\r\n");
    }
    QString Path() { return folder.path("tips.txt"); }

    ProgramFolderGuard folder;
    framework::ScopedMessageRecorder messages;
};

} // namespace

TEST_F(TipDialogTest, ShowingsRotateThroughTheTipsAndCloseStoresTheStartUpChoice)
{
    {
        TipDialog dialog(Path());
        EXPECT_EQ(dialog.TipText(), "first");
        dialog.findChild<QPushButton*>("nextTip")->click();
        EXPECT_EQ(dialog.TipText(), "second");
        auto* startUp = dialog.findChild<QCheckBox*>("showAtStartup");
        EXPECT_TRUE(startUp->isChecked());
        startUp->setChecked(false);
        dialog.findChild<QPushButton*>("close")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Leaving the block destroys the dialog, and the close button has already stored the unchecked
    // box, so the start-up setting now reads false.
    EXPECT_FALSE(TipOfTheDay::ShowAtStartup());
    {
        TipDialog dialog(Path());
        // A new dialog goes on after the tip last shown ("second"), so the rotation carries over
        // from one dialog to the next.
        EXPECT_EQ(dialog.TipText(), "third");
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("showAtStartup")->isChecked());
        dialog.findChild<QCheckBox*>("showAtStartup")->setChecked(true);
        dialog.reject();
    }
    // Escape stores nothing; the next showing starts over at the top.
    EXPECT_FALSE(TipOfTheDay::ShowAtStartup());
    EXPECT_EQ(TipDialog(Path()).TipText(), "first");
}

TEST_F(TipDialogTest, AMissingFileSaysSoAndOffersNoNextTip)
{
    TipDialog dialog(folder.path("none.txt"));
    EXPECT_EQ(dialog.TipText(), "Tips file does not exist in the prescribed directory");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("nextTip")->isEnabled());
}

// Runs in the shell fixture, whose program folder holds the tips file. The script reads the label
// and closes the dialog that the Help command opens.
TEST_F(ShellTest, TheHelpMenuItemShowsATipWhateverTheSetting)
{
    folder.writeFile("tips.txt", "Only tip\r\n");
    QString text;
    ModalScript tip([&](QDialog& dialog) {
        text = dialog.findChild<QLabel*>("tipText")->text();
        dialog.reject();
    });
    Frame().RouteCommand(cmd::TipOfTheDay);
    EXPECT_EQ(text, "Only tip");
}
