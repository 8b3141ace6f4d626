#include "viewfixture.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "designer/commandids.h"
#include "designer/objects/drawingtools.h"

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
    EXPECT_EQ(Pixel(shot, 79, 58), black);
    EXPECT_EQ(Pixel(shot, 60, 69), black);  // slot 1's left edge over slot 0
    EXPECT_EQ(Pixel(shot, 77, 67), screen); // slot 0's handle is covered too
    EXPECT_EQ(Pixel(shot, 77, 75), screen); // slot 1 has no handle
    select({1});
    EXPECT_EQ(Pixel(Shot(), 97, 77), black);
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
