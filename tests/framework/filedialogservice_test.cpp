#include <gtest/gtest.h>

#include "framework/filedialogservice.h"

using namespace framework;

TEST(FileDialogService, WithoutAScriptEveryQuestionIsCancelled)
{
    EXPECT_FALSE(AskFileName({FileDialogRequest::Mode::Open, "Open", "", "", ""}).has_value());
}

TEST(FileDialogService, ScriptAnswersInOrderThenCancels)
{
    ScopedFileDialogs dialogs;
    dialogs->scriptAnswer(QStringLiteral("/tmp/a.pfa"));
    dialogs->scriptAnswer(std::nullopt);
    const FileDialogRequest save{FileDialogRequest::Mode::Save, "Save As", "Untitled", "Tesselvane App (*.pfa)", "pfa"};
    EXPECT_EQ(AskFileName(save), QStringLiteral("/tmp/a.pfa"));
    EXPECT_FALSE(AskFileName(save).has_value());
    EXPECT_FALSE(AskFileName(save).has_value());
    ASSERT_EQ(dialogs->requests().size(), 3u);
    EXPECT_EQ(dialogs->requests()[0].filter, "Tesselvane App (*.pfa)");
}
