#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "designer/view/designersettings.h"
#include "designer/document/kibdoc.h"
#include "designer/view/kibview.h"
#include "designer/objects/objectfactory.h"
#include "framework/messagerecorder.h"

// One project with one form open in a shown designer view, the display settings as the
// program starts with them, and every message recorded.
class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        kib::DesignerSettings::Instance().Set({});
        EXPECT_EQ(doc.InsertForm(), 0);
        doc.SetModifiedFlag(false); // saved with its form
        OpenView();
    }
    ~ViewTest() override { kib::DesignerSettings::Instance().Set({}); }

    void OpenView()
    {
        view = std::make_unique<kib::CKibView>(doc, 0);
        view->resize(240, 270);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        status = std::make_unique<QSignalSpy>(view.get(), &kib::CKibView::statusMessage);
    }
    void CloseView()
    {
        status.reset();
        view.reset();
    }

    kib::ObjectTable& objects() { return view->Objects(); }
    kib::FormObject& at(int slot) { return *objects().At(slot); }

    // An object of the kind with the given rectangle, in the lowest free slot, shown. The
    // form is built outside the history, as a project opened with it would be.
    int place(kib::ObjectKind kind, const kib::Bounds& bounds)
    {
        const auto slot = objects().Insert(kib::CreateNewObject(kind));
        EXPECT_TRUE(slot);
        at(*slot).bounds = bounds;
        view->RefreshForm();
        return *slot;
    }
    int place(const kib::Bounds& bounds) { return place(kib::ObjectKind::TextField, bounds); }
    void select(std::initializer_list<int> chosen)
    {
        kib::SlotSet selection = view->Selected().Slots();
        for (int slot : chosen)
            selection.set(static_cast<std::size_t>(slot));
        view->Select(selection);
    }
    bool selected(int slot) { return view->Selected().Contains(slot); }

    void press(QPoint p, Qt::KeyboardModifiers keys = {}) { QTest::mousePress(view.get(), Qt::LeftButton, keys, p); }
    void release(QPoint p, Qt::KeyboardModifiers keys = {}) { QTest::mouseRelease(view.get(), Qt::LeftButton, keys, p); }
    void click(QPoint p, Qt::KeyboardModifiers keys = {}) { QTest::mouseClick(view.get(), Qt::LeftButton, keys, p); }
    // Button down at `from`, moved in two steps, released at `to`.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        press(from, keys);
        QTest::mouseMove(view.get(), (from + to) / 2);
        QTest::mouseMove(view.get(), to);
        release(to, keys);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(view.get(), k, keys); }
    QString lastStatus() const { return status->isEmpty() ? QString() : status->last().at(0).toString(); }

    framework::ScopedMessageRecorder messages;
    kib::CKibDoc doc;
    std::unique_ptr<kib::CKibView> view;
    std::unique_ptr<QSignalSpy> status;
};
