#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "designer/shell/webgenerationdialog.h"
#include "framework/filedialogservice.h"

namespace {

using kib::WebGenerationDialog;

struct DialogParts {
    explicit DialogParts(WebGenerationDialog& dialog)
        : folder(dialog.findChild<QLineEdit*>(QStringLiteral("folder"))),
          syncUrl(dialog.findChild<QLineEdit*>(QStringLiteral("syncUrl"))),
          problem(dialog.findChild<QLabel*>(QStringLiteral("problem"))),
          browse(dialog.findChild<QPushButton*>(QStringLiteral("browse"))),
          ok(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok))
    {
    }
    QLineEdit* folder;
    QLineEdit* syncUrl;
    QLabel* problem;
    QPushButton* browse;
    QPushButton* ok;
};

TEST(WebGenerationDialog, OkTakesAFolderAndAnAddressThatCanBeUsed)
{
    WebGenerationDialog dialog({QStringLiteral("/home/eve/shop-web"), QStringLiteral("https://couch.example.org/shop")});
    dialog.show();
    DialogParts parts(dialog);
    EXPECT_EQ(parts.folder->text(), QStringLiteral("/home/eve/shop-web"));
    EXPECT_EQ(parts.syncUrl->text(), QStringLiteral("https://couch.example.org/shop"));
    EXPECT_TRUE(parts.ok->isEnabled());
    parts.folder->clear();
    EXPECT_FALSE(parts.ok->isEnabled()) << "no folder, nothing to generate into";

    framework::ScopedFileDialogs dialogs;
    dialogs->scriptAnswer(QStringLiteral("/home/eve/chosen"));
    QTest::mouseClick(parts.browse, Qt::LeftButton);
    EXPECT_EQ(parts.folder->text(), QStringLiteral("/home/eve/chosen"));
    EXPECT_EQ(dialogs->requests().at(0).mode, framework::FileDialogRequest::Mode::Folder);

    parts.syncUrl->setText(QStringLiteral("https://eve:secret@couch.example.org/shop"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_TRUE(parts.problem->isVisible());
    EXPECT_TRUE(parts.problem->text().contains(QStringLiteral("user name or password")));
    EXPECT_EQ(dialog.focusWidget(), parts.syncUrl);
    QTest::keyClick(parts.syncUrl, Qt::Key_Backspace);
    EXPECT_FALSE(parts.problem->isVisible()) << "the explanation goes once the address changes";

    parts.syncUrl->setText(QStringLiteral("  http://127.0.0.1:5984/shop "));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Choice().folder, QStringLiteral("/home/eve/chosen"));
    EXPECT_EQ(dialog.Choice().syncUrl, QStringLiteral("http://127.0.0.1:5984/shop"));
}

TEST(WebGenerationDialog, AnEmptyAddressMeansNoSync)
{
    WebGenerationDialog dialog({QStringLiteral("/home/eve/shop-web"), QString()});
    dialog.show();
    QTest::mouseClick(DialogParts(dialog).ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Choice().syncUrl.isEmpty());
}

} // namespace
