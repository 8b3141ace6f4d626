#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "designer/document/kibdoc.h"
#include "designer/objects/objectfactory.h"
#include "designer/view/designersettings.h"
#include "designer/view/formcanvas.h"
#include "designer/view/kibview.h"
#include "framework/messagerecorder.h"

// One form in its scrolling window inside a work area of 1024 by 768 pixels, opened as the
// designer opens it, with a field at the bottom right of the Palm screen.
class CanvasTest : public ::testing::Test {
protected:
    static constexpr QSize kWorkArea{1024, 768};
    // The field's rectangle in view pixels: its bottom-right pixel is the Palm screen's.
    static constexpr int kCornerLeft = 160;
    static constexpr int kCornerTop = 165;

    CanvasTest()
    {
        kib::DesignerSettings::Instance().Set({});
        EXPECT_EQ(doc.InsertForm(), 0);
        const auto slot = doc.Objects(0).Insert(kib::CreateNewObject(kib::ObjectKind::TextField));
        doc.Objects(0).At(*slot)->bounds = {kCornerLeft, kCornerTop, 180, 180};
        doc.SetModifiedFlag(false);

        area.resize(kWorkArea);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        auto made = std::make_unique<kib::FormCanvas>(std::make_unique<kib::CKibView>(doc, 0));
        canvas = made.get();
        view = &canvas->View();
        frame = area.addSubWindow(made.release());
        frame->show();
        canvas->FitInto(area.viewport()->size() - (frame->size() - canvas->size()));
    }
    ~CanvasTest() override { kib::DesignerSettings::Instance().Set({}); }

    QScrollBar& across() const { return *canvas->horizontalScrollBar(); }
    QScrollBar& down() const { return *canvas->verticalScrollBar(); }
    QPoint offset() const { return {across().value(), down().value()}; }
    void scrollTo(QPoint to)
    {
        across().setValue(to.x());
        down().setValue(to.y());
    }
    // The view's point under a point of the visible part.
    QPoint inView(QPoint shown) const { return view->mapFrom(canvas->viewport(), shown); }
    // The point of the visible part over a point of the view.
    QPoint shownAt(QPoint inView) const { return view->mapTo(canvas->viewport(), inView); }
    // The Palm view pixel under a point of the visible part.
    QPoint palmAt(QPoint shown) const { return view->ToView(inView(shown)); }
    // The frame lies wholly in the work area.
    bool frameInArea() const { return QRect(QPoint(0, 0), area.viewport()->size()).contains(frame->geometry()); }

    void wheel(QPoint shown, QPoint turn, Qt::KeyboardModifiers keys = {})
    {
        const QPoint at = inView(shown);
        QWheelEvent event(at, view->mapToGlobal(at), {}, turn, Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    framework::ScopedMessageRecorder messages;
    kib::CKibDoc doc;
    QMdiArea area;
    kib::FormCanvas* canvas = nullptr;
    kib::CKibView* view = nullptr;
    QMdiSubWindow* frame = nullptr;
};
