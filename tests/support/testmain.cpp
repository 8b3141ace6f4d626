#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "framework/settings.h"

int main(int argc, char* argv[])
{
    // Tests never need a real screen, and must never reach the user's own settings.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsFolder;
    framework::SetSettingsFolder(settingsFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
