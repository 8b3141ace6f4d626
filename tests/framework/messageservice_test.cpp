/*
 * Checks the message service: the stderr service's output and answers, the default answer for each
 * button set, the recorder that tests install, and display detection from the environment.
 * ShowMessage goes to whichever service is installed at the moment, so each test either installs
 * one for its own duration or uses a scoped recorder.
 */
#include <gtest/gtest.h>

#include "framework/messagerecorder.h"

using namespace framework;

TEST(MessageService, StderrWritesCaptionAndTextAndTakesTheDefault)
{
    // The previous service is kept and put back at the end so later tests see no change.
    auto previous = InstallMessageService(std::make_unique<StderrMessageService>());
    testing::internal::CaptureStderr();
    const auto answer = ShowMessage(QStringLiteral("Failed to open document."), QStringLiteral("Tesselvane"),
                                    MessageIcon::Error, MessageButtons::YesNoCancel);
    // With an empty caption, only the text is printed, without the "caption: " prefix.
    ShowMessage(QStringLiteral("Not enough memory"), QString());
    const std::string printed = testing::internal::GetCapturedStderr();
    InstallMessageService(std::move(previous));
    EXPECT_EQ(printed, "Tesselvane: Failed to open document.\nNot enough memory\n");
    // With no default given, YesNoCancel takes Yes, its first answer.
    EXPECT_EQ(answer, MessageAnswer::Yes);
}

TEST(MessageService, DefaultAnswers)
{
    struct Case {
        MessageButtons buttons;
        std::optional<MessageAnswer> given;
        MessageAnswer expected;
    } cases[] = {
        {MessageButtons::Ok, std::nullopt, MessageAnswer::Ok},
        {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
        {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::RetryCancel, std::nullopt, MessageAnswer::Retry},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
    };
    // The default is the first answer of the button set unless one is given, as the Cancel row
    // shows.
    for (const auto& c : cases)
        EXPECT_EQ((Message{"t", "c", MessageIcon::None, c.buttons, c.given}.effectiveDefault()), c.expected);
}

TEST(MessageService, RecorderKeepsMessagesAndAnswersFromItsScript)
{
    ScopedMessageRecorder recorder;
    recorder->scriptAnswer(MessageAnswer::No);
    EXPECT_EQ(ShowMessage("first", "Tesselvane", MessageIcon::Warning, MessageButtons::YesNo), MessageAnswer::No);
    // The script held only one answer, so the second question falls back to the default, Yes.
    EXPECT_EQ(ShowMessage("second", "TesrConv", MessageIcon::Error, MessageButtons::YesNo), MessageAnswer::Yes);
    ASSERT_EQ(recorder->messages().size(), 2u);
    EXPECT_EQ(recorder->texts(), QStringList({"first", "second"}));
    EXPECT_EQ(recorder->messages()[1].caption, "TesrConv");
    EXPECT_EQ(recorder->messages()[1].icon, MessageIcon::Error);
}

TEST(MessageService, DisplayIsNamedByTheEnvironment)
{
    // Both variables are saved so the real environment can be restored for later tests.
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(HasDisplay());
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(HasDisplay());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":99");
    EXPECT_TRUE(HasDisplay());
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    // A variable that was unset or empty is unset again rather than left set to an empty string.
    if (display.isEmpty())
        qunsetenv("DISPLAY");
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
}
