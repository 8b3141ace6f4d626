/*
 * Checks the file name question service two ways: through the scriptable replacement that tests
 * install, and through the real Qt dialog driven as a user would drive it. The scripted service
 * answers in queue order and records every request it sees. The Qt test answers from a zero-delay
 * timer, which fires inside the modal dialog's own event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "framework/filedialogservice.h"
#include "framework/qtfiledialogservice.h"

using namespace framework;

TEST(FileDialogService, WithoutAScriptEveryQuestionIsCancelled)
{
    // With no ScopedFileDialogs installed, AskFileName returns no answer instead of showing
    // anything.
    EXPECT_FALSE(AskFileName({FileDialogRequest::Mode::Open, "Open", "", "", ""}).has_value());
}

TEST(FileDialogService, ScriptAnswersInOrderThenCancels)
{
    // Answers are queued before the questions. std::nullopt queues an explicit cancel, and once
    // the queue is empty every further question is cancelled as well.
    ScopedFileDialogs dialogs;
    dialogs->scriptAnswer(QStringLiteral("/tmp/a.pfa"));
    dialogs->scriptAnswer(std::nullopt);
    const FileDialogRequest save{FileDialogRequest::Mode::Save, "Save As", "Untitled", "Tesselvane App (*.pfa)", "pfa"};
    EXPECT_EQ(AskFileName(save), QStringLiteral("/tmp/a.pfa"));
    EXPECT_FALSE(AskFileName(save).has_value());
    EXPECT_FALSE(AskFileName(save).has_value());
    // All three requests are recorded, the cancelled ones included, with their fields as passed.
    ASSERT_EQ(dialogs->requests().size(), 3u);
    EXPECT_EQ(dialogs->requests()[0].filter, "Tesselvane App (*.pfa)");
}

TEST(QtFileDialogService, AFolderQuestionTakesTheNameOfAFolderNotMadeYet)
{
    QTemporaryDir root;
    QtFileDialogService dialogs;
    // Types into the dialog once it shows, as the user does, and presses the default button.
    const auto answerWith = [](const QString& typed) {
        // The timer only fires once ask's modal loop runs, so answerWith must be called just
        // before each ask.
        QTimer::singleShot(0, [typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            // Relies on the non-native QFileDialog's child line edit called "fileNameEdit".
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            static_cast<QDialog*>(dialog)->accept(); // as the default button does
        });
    };
    const FileDialogRequest folder{FileDialogRequest::Mode::Folder, "Folder", root.path(), "", ""};
    answerWith("new web app");
    EXPECT_EQ(dialogs.ask(folder), root.filePath("new web app"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("new web app"))); // made by whoever asked
    answerWith("two/new");
    EXPECT_EQ(dialogs.ask(folder), root.filePath("two/new"));
}
