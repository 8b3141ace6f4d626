#pragma once

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "designer/commandids.h"
#include "designer/document/kibdoc.h"
#include "designer/shell/childframe.h"
#include "designer/shell/documentmanager.h"
#include "designer/shell/kibapp.h"
#include "designer/shell/mainframe.h"
#include "designer/shell/projectwindows.h"
#include "framework/filedialogservice.h"
#include "framework/messagerecorder.h"
#include "framework/settings.h"
#include "support/programfolderguard.h"

// The main window's action of that object name.
inline QAction* FrameAction(QWidget& frame, const char* name)
{
    return frame.findChild<QAction*>(QString::fromLatin1(name));
}

// Readable failures for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Works the next modal dialog with `script` as soon as it is shown, then closes it if the
// script left it open, so that a test never waits for a person.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::function<void(QDialog&)> script) : script_(std::move(script))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (--attemptsLeft_ == 0)
                    timer_.stop();
                return;
            }
            timer_.stop();
            ran_ = true;
            script_(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        timer_.start(5);
    }
    bool ran() const { return ran_; }

private:
    std::function<void(QDialog&)> script_;
    QTimer timer_;
    int attemptsLeft_ = 400;
    bool ran_ = false;
};

// A started designer (no splash, no tip) with its program folder in a temporary folder,
// messages and file questions scripted.
class ShellTest : public ::testing::Test {
protected:
    // Settings as on a fresh machine, the tip of the day switched off; before the designer reads them.
    struct FreshSettings {
        FreshSettings()
        {
            framework::OpenSettings()->clear();
            framework::OpenSettings()->setValue("Tip/StartUp", 1);
        }
    };

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({"kib", "--no-splash", "--program-folder", folder.path("")}));
    }

    kib::CMainFrame& Frame() { return app.MainFrame(); }
    kib::ProjectWindows& NewProject()
    {
        EXPECT_TRUE(Frame().RouteCommand(kib::cmd::FileNew));
        return *app.Documents().Projects().back();
    }
    // Lets posted commands run and closed windows go.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FreshSettings settings;
    ProgramFolderGuard folder;
    framework::ScopedMessageRecorder messages;
    framework::ScopedFileDialogs fileDialogs;
    kib::CKibApp app;
};
