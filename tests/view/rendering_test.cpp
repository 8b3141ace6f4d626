#include "support/viewfixture.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "designer/commandids.h"
#include "designer/objects/drawingtools.h"
#include "designer/view/formsurface.h"
#include "designer/view/resizehandles.h"

using namespace kib;

namespace {

class RenderingTest : public ViewTest {
protected:
    QImage Shot() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRgb Colour(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }
    static QRgb Pixel(const QImage& shot, int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; }

    const QRgb window = Colour(view->palette().color(QPalette::Base));
    const QRgb buttonFace = Colour(view->palette().color(QPalette::Button));
    const QRgb screen = Colour(ScreenGreen);
    static constexpr QRgb black = 0;
    static constexpr QRgb handle = ResizeHandles::kFillColour;
};

} // namespace

TEST_F(RenderingTest, TheSurfaceShowsThePalmScreenTitleBarAndGrid)
{
    view->resize(260, 290);
    const QImage shot = Shot();
    EXPECT_EQ(Pixel(shot, 5, 5), window);
    EXPECT_EQ(Pixel(shot, 185, 100), window);
    EXPECT_EQ(Pixel(shot, 20, 20), window); // a rounded corner of the title bar
    EXPECT_EQ(Pixel(shot, 100, 21), black);
    EXPECT_EQ(Pixel(shot, 20, 35), black);
    EXPECT_EQ(Pixel(shot, 179, 35), black);
    EXPECT_EQ(Pixel(shot, 25, 40), black); // a grid dot
    EXPECT_EQ(Pixel(shot, 175, 175), black);
    EXPECT_EQ(Pixel(shot, 26, 40), screen);
    EXPECT_EQ(Pixel(shot, 179, 179), screen);
    EXPECT_EQ(Pixel(shot, 180, 179), window);
    EXPECT_EQ(Pixel(shot, 250, 10), buttonFace);
    EXPECT_EQ(Pixel(shot, 10, 280), buttonFace);
}

TEST_F(RenderingTest, TheDisplayTogglesHideTheGridAndTheScreen)
{
    view->OnCommand(cmd::PalmGridOn);
    QImage shot = Shot();
    EXPECT_EQ(Pixel(shot, 25, 40), screen);
    EXPECT_EQ(Pixel(shot, 100, 21), black);

    view->OnCommand(cmd::PalmGridOn);
    view->OnCommand(cmd::PalmScreenOn); // the grid needs the screen
    shot = Shot();
    EXPECT_EQ(Pixel(shot, 25, 40), window);
    EXPECT_EQ(Pixel(shot, 100, 21), window);
}

TEST_F(RenderingTest, LaterSlotsPaintOverEarlierOnesAndTheSelectedShowTheirHandles)
{
    place({40, 50, 80, 70});
    place({60, 60, 100, 80});
    select({0});
    const QImage shot = Shot();
    EXPECT_EQ(Pixel(shot, 79, 62), screen); // slot 0's right edge lies under slot 1
    EXPECT_EQ(Pixel(shot, 79, 55), black);  // clear of the handles, which are drawn last
    EXPECT_EQ(Pixel(shot, 60, 63), black);  // slot 1's left edge over slot 0
    EXPECT_EQ(Pixel(shot, 77, 67), handle); // the selection's handles lie over every object
    EXPECT_EQ(Pixel(shot, 77, 75), screen); // slot 1 has no handle
    select({1});
    EXPECT_EQ(Pixel(Shot(), 97, 77), handle);
}

TEST_F(RenderingTest, ASelectedObjectShowsEightHandlesButItsPrintedPictureNone)
{
    const int slot = place({40, 50, 100, 80});
    select({slot});
    const QImage shot = Shot();
    const QImage printed = RenderForm(objects(), QSize(kSurfaceWidth, kSurfaceHeight), DesignerSettings::Instance().Current(),
                                      SurfaceColors::FromPalette(view->palette()));
    // Inside each corner and at the middle of each edge.
    const QPoint handles[] = {{42, 52}, {70, 52}, {97, 52}, {97, 65}, {97, 77}, {70, 77}, {42, 77}, {42, 65}};
    for (const QPoint& p : handles) {
        EXPECT_EQ(Pixel(shot, p.x(), p.y()), handle) << p.x() << "," << p.y();
        EXPECT_NE(handle, screen);
        EXPECT_EQ(Pixel(printed, p.x(), p.y()), screen) << p.x() << "," << p.y();
    }
}

// The form is drawn afresh for every picture, so that an object moved away leaves nothing of
// itself behind, whatever its kind draws outside its bounds.
TEST_F(RenderingTest, EveryKindMovedAwayLeavesNothingBehind)
{
    view->OnCommand(cmd::PalmGridOn); // no grid dots where the object was
    const QRect before(50, 50, 30, 30);
    const auto onlyScreen = [this](const QImage& shot, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Pixel(shot, x, y) != screen)
                    return false;
        return true;
    };
    for (ObjectKind kind : {ObjectKind::Label, ObjectKind::TextField, ObjectKind::PushButton, ObjectKind::RadioButton,
                            ObjectKind::CheckBox, ObjectKind::PopupList, ObjectKind::Table, ObjectKind::DigitalInk,
                            ObjectKind::GraffitiIndicator, ObjectKind::Bitmap}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int slot = place(kind, {60, 60, 70, 70}); // small: the ink squares stick out of it
        EXPECT_FALSE(onlyScreen(Shot(), before));
        drag({61, 61}, {141, 101});
        EXPECT_EQ(at(slot).bounds, (Bounds{140, 100, 150, 110}));
        EXPECT_TRUE(onlyScreen(Shot(), before));
        view->OnCommand(cmd::Delete); // the drag selected it
    }
}

namespace {

// The rows of `image` within `area` that hold a black pixel.
int InkRows(const QImage& image, const QRect& area)
{
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = (image.pixel(x, y) & 0xFFFFFF) == 0;
        rows += ink;
    }
    return rows;
}

// How many rows the text's letters take when nothing cuts them.
int FreeInkRows(const QString& text)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(LabelFont());
    painter.setPen(Qt::black);
    painter.drawText(10, 25, text);
    painter.end();
    return InkRows(image, image.rect());
}

} // namespace

TEST_F(RenderingTest, TextsSitWhollyInsideTheirFrames)
{
    EXPECT_EQ(QFontInfo(LabelFont()).family(), QStringLiteral("Liberation Sans"));
    const struct {
        ObjectKind kind;
        const char* text;
        QRect inside; // between the frame's lines
        const char* shown;
    } cases[] = {
        {ObjectKind::PopupList, "", {41, 51, 58, 10}, "Popup"},
        {ObjectKind::PushButton, "Jump", {44, 51, 52, 10}, "Jump"},
        {ObjectKind::Label, "Typing", {41, 51, 58, 9}, "Typing"},
        {ObjectKind::TextField, "Quay", {41, 51, 58, 10}, "Quay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        objects().Clear();
        const int slot = place(c.kind, {40, 50, 100, c.kind == ObjectKind::Label ? 61 : 62});
        at(slot).text = c.text;
        view->update();
        const QImage shot = Shot();
        EXPECT_EQ(InkRows(shot, c.inside), FreeInkRows(QString::fromLatin1(c.shown))) << "letters cut";
    }
}

TEST_F(RenderingTest, RoundedCornersAndTheTitleBarAreAlikeOnAllSides)
{
    view->OnCommand(cmd::PalmGridOn); // no dots in the cut corners
    const int slot = place(ObjectKind::PushButton, {40, 50, 101, 71});
    at(slot).text.clear();
    const QImage shot = Shot();
    const QImage button = shot.copy(40, 50, 61, 21);
    EXPECT_EQ(button, button.mirrored(true, false));
    EXPECT_EQ(button, button.mirrored(false, true));
    EXPECT_EQ(Pixel(shot, 40, 50), screen); // the corners are cut
    const QImage title = shot.copy(20, 20, 160, 10);
    EXPECT_EQ(title, title.mirrored(true, false));
}

TEST_F(RenderingTest, TheBandInvertsWhatItCrossesUntilTheButtonIsReleased)
{
    press({190, 40});
    QTest::mouseMove(view.get(), {230, 100});
    QImage shot = Shot();
    const QRgb inverted = ~window & 0xFFFFFF;
    EXPECT_EQ(Pixel(shot, 190, 40), inverted);
    EXPECT_EQ(Pixel(shot, 230, 100), inverted);
    EXPECT_EQ(Pixel(shot, 210, 100), inverted);
    EXPECT_EQ(Pixel(shot, 210, 70), window);
    release({230, 100});
    shot = Shot();
    EXPECT_EQ(Pixel(shot, 190, 40), window);
    EXPECT_EQ(Pixel(shot, 230, 100), window);
}

TEST_F(RenderingTest, PrintingPutsThePictureOfTheFormOnAPdfPage)
{
    place({40, 50, 80, 70});
    QTemporaryDir folder;
    const QString path = folder.filePath("form.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    view->Print(printer);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "no picture on the page";
    EXPECT_TRUE(pdf.contains("/Width 240"));
    EXPECT_TRUE(pdf.contains("/Height 270"));
    EXPECT_TRUE(pdf.contains("/Count 1"));
}
