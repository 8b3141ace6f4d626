/*
 * Drives the converter's main window through its Qt widgets, which it finds by object name. It
 * checks that edits, option buttons and the UTF-8 box reach the Form1 controls, and that the
 * form's controlsChanged and statusChanged signals update the widgets. It also checks that help
 * opens in the utility's own help window and never through the desktop, that a long listing
 * scrolls inside a box that fits the screen, and that the filled-in window has no clipped or
 * overlapping widgets. Each test gets a fresh fixture, and its recorder collects the reported
 * messages so tests can assert on their texts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QUrl>

#include "converter/form1.h"
#include "converter/form1window.h"
#include "converter/helppage.h"
#include "converter/longmessagebox.h"
#include "converter/scrollingmessageservice.h"
#include "framework/helpbrowser.h"
#include "framework/messagerecorder.h"
#include "framework/programfolder.h"

using namespace converter;

namespace {

// Catches what the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registering a handler for the file scheme sends QDesktopServices::openUrl calls for local
    // files to open() instead of the desktop; the destructor removes it so later tests reach the
    // desktop again.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by the name given at registration, so the two must match.
    void open(const QUrl& url) { opened << url; }
};

// Member order matters: the form is built before the window that takes it, and the window is
// destroyed first, while the recorder is built before both and outlives them.
class Form1WindowTest : public ::testing::Test {
protected:
    template <class W>
    W* child(const char* name)
    {
        // The search is recursive by object name. EXPECT is used because a gtest ASSERT cannot
        // appear in a function that returns a value, so a missing widget is reported by name and
        // the function returns null.
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    framework::ScopedMessageRecorder messages;
    Form1 form;
    Form1Window window{form};
};

// Text that does not fit its widget, or widgets of one parent lying over each other.
QStringList layoutProblems(const QWidget& top)
{
    QStringList problems;
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        // A label or button smaller than its minimum size hint in either direction cannot show all
        // its text.
        if ((label || button) && (w->width() < w->minimumSizeHint().width() || w->height() < w->minimumSizeHint().height()))
            problems << QStringLiteral("%1 \"%2\" is clipped").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                   label ? label->text() : button->text());
        // Comparing pointers with sibling < w reports each overlapping pair once and never
        // compares a widget with itself.
        for (const QWidget* sibling : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling < w && sibling->isVisible() && sibling->geometry().intersects(w->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(w->objectName() + w->metaObject()->className(),
                                                                 sibling->objectName() + sibling->metaObject()->className());
        }
    }
    return problems;
}

} // namespace

TEST_F(Form1WindowTest, EditsAndOptionButtonsReachTheForm)
{
    // Typing through the widget, as a user would, rather than setting the controls, proves the
    // window forwards edits to the form.
    QTest::keyClicks(child<QLineEdit>("TextFileName"), QStringLiteral("/d/list.txt"));
    QTest::keyClicks(child<QLineEdit>("PDBFileName"), QStringLiteral("/d/list.pdb"));
    child<QRadioButton>("OptPalmToText")->click();
    EXPECT_EQ(form.controls.TextFileName, "/d/list.txt");
    EXPECT_EQ(form.controls.PDBFileName, "/d/list.pdb");
    EXPECT_TRUE(form.controls.OptPalmToText);
    // Clicking the other option clears the first one in the form as well as on screen.
    child<QRadioButton>("OptTextToPalm")->click();
    EXPECT_TRUE(form.controls.OptTextToPalm);
    EXPECT_FALSE(form.controls.OptPalmToText);

    // The convert check for the missing definition comes through the button.
    child<QPushButton>("CmdConvert")->click();
    // With no definition file set, converting yields exactly one recorded message.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Cannot convert from Text to PDB"));

    // A reset clears both option buttons, which the user alone could not do.
    form.ResetForm();
    EXPECT_FALSE(child<QRadioButton>("OptTextToPalm")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("OptPalmToText")->isChecked());
    EXPECT_TRUE(child<QLineEdit>("TextFileName")->text().isEmpty());
}

TEST_F(Form1WindowTest, StatusAndProgressFollowTheConversion)
{
    emit form.statusChanged(QStringLiteral("Importing Record 20"), 20, 80);
    EXPECT_EQ(child<QLabel>("LabStatus")->text(), "Importing Record 20");
    EXPECT_EQ(child<QProgressBar>("Progress")->value(), 20);
    EXPECT_EQ(child<QProgressBar>("Progress")->maximum(), 80);
    // Both numbers exceed the range of int, which QProgressBar uses. Only the ratio is checked:
    // 3·2^32 of 6·2^32 must still show as half the bar's maximum.
    emit form.statusChanged(QStringLiteral("Reading Text row 20"), qint64(3) << 32, qint64(6) << 32);
    EXPECT_EQ(child<QProgressBar>("Progress")->value() * 2, child<QProgressBar>("Progress")->maximum());
}

TEST_F(Form1WindowTest, HelpButtonAndF1OpenTheHelpPageInAWindowOfItsOwn)
{
    // A desktop that takes the page (and might start no browser: none installed, or one that
    // refuses to run as root) is not asked.
    UrlCatcher catcher;
    // With an empty temporary folder as the program folder, HelpPagePath() names a file in it, so
    // the test supplies its own page and can recognise it by its heading.
    QTemporaryDir folder;
    framework::SetProgramFolder(folder.path());
    QFile page(HelpPagePath());
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Own help page</h1></body></html>");
    page.close();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    child<QPushButton>("CmdHelp")->click();
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    EXPECT_TRUE(OpenHelpWindow()->Browser().toPlainText().contains("Own help page"));
    OpenHelpWindow()->close();
    // F1 on the main window must open the same help window the button does.
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    // Nothing reached the catcher, so the help page was never handed to the desktop.
    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_TRUE(messages->messages().empty());
    OpenHelpWindow()->close();

    // Without the page, the next click must report a failure.
    page.remove();
    child<QPushButton>("CmdHelp")->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Failed to launch help."));
    // Later tests expect the installed help page, which lives in the build's binary folder.
    framework::SetProgramFolder(QStringLiteral(PROGRAM_BIN_DIR));
}

TEST_F(Form1WindowTest, TheUtf8CheckBoxIsTheFormsChoice)
{
    auto* box = child<QCheckBox>("Utf8Text");
    EXPECT_EQ(box->text(), "UTF-8 text");
    // A fresh window starts with the box clear, but ResetForm checks it, so the reset default is
    // UTF-8 on.
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(form.controls.Utf8Text);
    form.ResetForm();
    EXPECT_TRUE(box->isChecked());
    // Changing a control directly leaves the box alone until controlsChanged is emitted.
    form.controls.Utf8Text = false;
    emit form.controlsChanged();
    EXPECT_FALSE(box->isChecked());
}

TEST_F(Form1WindowTest, ALongFieldListingScrollsInABoxThatFitsTheScreen)
{
    QString listing = QStringLiteral("Database: Many\r\nType: DATA  Creator: MaNy\r\n\r\n----Field #/Name/Type----\r\n");
    // Each field line is padded, e.g. i = 7 gives "07 F7" with F7 left-aligned in four columns,
    // and 255 such lines are far taller than any screen.
    for (int i = 1; i <= 255; ++i)
        listing += QStringLiteral("%1 F%2  AlphaNum\r\n").arg(i, 2, 10, QLatin1Char('0')).arg(i, -4);
    ASSERT_TRUE(ScrollingMessageService::IsTooTall(listing));
    EXPECT_FALSE(ScrollingMessageService::IsTooTall(QStringLiteral("Two\r\nlines")));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QRect screen = window.screen()->availableGeometry();
    QString shownText;
    QRect shownFrame;
    int scrollRange = 0;
    // Looks at the box once it is up and closes it, whatever kind of box it is.
    QTimer watcher;
    // service.show() blocks in a modal loop, so this timer polls every 10 ms for the active modal
    // widget. It records the box's text, frame and scroll range, then closes the box so show()
    // returns. A modal of another kind is closed unrecorded, which leaves the fields empty and
    // fails the checks.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        watcher.stop();
        if (auto* box = qobject_cast<LongMessageBox*>(modal)) {
            shownText = box->textView().toPlainText();
            shownFrame = box->frameGeometry();
            scrollRange = box->textView().verticalScrollBar()->maximum();
        }
        modal->close();
    });
    watcher.start(10);
    ScrollingMessageService service;
    framework::Message message;
    message.text = listing;
    message.caption = QStringLiteral("Field list for .XDF file");
    // Closing the box must count as Ok.
    EXPECT_EQ(service.show(message), framework::MessageAnswer::Ok);
    // The box shows the listing with its carriage returns removed.
    EXPECT_EQ(shownText, QString(listing).remove(QLatin1Char('\r')));
    EXPECT_LE(shownFrame.height(), screen.height());
    EXPECT_LE(shownFrame.width(), screen.width());
    // A positive scroll range proves the text scrolls rather than the box growing to hold it.
    EXPECT_GT(scrollRange, 0);
}

TEST_F(Form1WindowTest, TheInstalledHelpPageOpensInAWindowOfItsOwn)
{
    // The installed page, in the utility's own help window.
    framework::SetProgramFolder(QStringLiteral(PROGRAM_BIN_DIR));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    child<QPushButton>("CmdHelp")->click();
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_TRUE(OpenHelpWindow()->isVisible());
    EXPECT_TRUE(OpenHelpWindow()->Browser().toPlainText().contains("Convert It!"));
    QTest::keyClick(&window, Qt::Key_F1);
    // A second request reuses the open help window, which is a child of the main window.
    EXPECT_EQ(window.findChildren<framework::HelpBrowser*>().size(), 1);
    EXPECT_TRUE(messages->messages().empty());
    OpenHelpWindow()->close();
}

TEST_F(Form1WindowTest, TheInstalledHelpPageIsThere)
{
    framework::SetProgramFolder(QStringLiteral(PROGRAM_BIN_DIR));
    QFile page(HelpPagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    for (const char* topic : {"Convert It!", "/i", "Transfer definition files", "tasks0012.BMP", "<code>/u</code>",
                              "the darker one is ink", "taken from the folder that holds the definition file"})
        EXPECT_TRUE(html.contains(topic)) << topic;
    // The path rule is said once: nothing says a definition's paths follow the working folder.
    EXPECT_FALSE(html.contains("Start TesrConv in that folder"));
}

TEST_F(Form1WindowTest, NothingIsClippedOrOverlapping)
{
    // Long values in every field, with an option chosen, give the layout its hardest case once
    // controlsChanged is emitted.
    form.controls.XDFFileName = QStringLiteral("/home/user/Documents/tasks.xdf");
    form.controls.TextFileName = QStringLiteral("/home/user/Documents/tasks.txt");
    form.controls.PDBFileName = QStringLiteral("/home/user/Documents/tasks.pdb");
    form.controls.OptPalmToText = true;
    form.controls.LabDBName = QStringLiteral("Tasks with a long name 31 chars");
    form.controls.LabCreatorID = QStringLiteral("WWWW");
    form.controls.LabType = QStringLiteral("DATA");
    form.controls.LabFields = QStringLiteral(" 255");
    emit form.controlsChanged();
    emit form.statusChanged(QStringLiteral("Creating Position Marker 29980"), 2, 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Tesselvane  Data Conversion Utility");
    // The second call only builds the failure text.
    EXPECT_TRUE(layoutProblems(window).isEmpty()) << layoutProblems(window).join(QStringLiteral("; ")).toStdString();

    // Kept for looking at: TESRCONV_SCREENSHOT names where the picture goes.
    const QString shot = qEnvironmentVariable("TESRCONV_SCREENSHOT");
    // A screenshot is saved only when the variable names a path.
    if (!shot.isEmpty()) {
        EXPECT_TRUE(window.grab().save(shot));
    }
}

#include "form1window_test.moc"
