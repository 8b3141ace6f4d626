// How long the designer takes to repaint a full form of 64 objects at each zoom factor, to
// follow a drag in a scrolled window at factor 8, and to undo a paste of 64 objects. Run
// build-test/tests/view_benchmark by hand for the figures (a frame at factor 8, and a drag's
// step, should stay well below 16 ms); CTest only checks that it runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUndoStack>
#include <QWindow>

#include <memory>

#include "designer/commandids.h"
#include "designer/document/kibdoc.h"
#include "designer/objects/objectfactory.h"
#include "designer/view/formcanvas.h"
#include "designer/view/kibview.h"

namespace {

constexpr kib::ObjectKind kKinds[] = {kib::ObjectKind::Label,     kib::ObjectKind::TextField, kib::ObjectKind::PushButton,
                                      kib::ObjectKind::CheckBox,  kib::ObjectKind::PopupList, kib::ObjectKind::Table,
                                      kib::ObjectKind::RadioButton, kib::ObjectKind::DigitalInk};

// A form filled with 64 objects of every kind, a few of them selected.
void Fill(kib::CKibView& view)
{
    kib::SlotSet selected;
    for (int i = 0; i < kib::ObjectTable::kSlotCount; ++i) {
        const auto slot = view.Objects().Insert(kib::CreateNewObject(kKinds[i % std::size(kKinds)]));
        kib::FormObject* object = view.Objects().At(*slot);
        const int x = 20 + (i % 8) * 20;
        const int y = 36 + (i / 8) * 18;
        object->bounds = {x, y, x + 19, y + 14};
        selected.set(static_cast<std::size_t>(*slot), i % 5 == 0);
    }
    view.Select(selected);
}

void BM_RepaintFullForm(benchmark::State& state)
{
    kib::CKibDoc document;
    document.InsertForm();
    kib::CKibView view(document, 0);
    Fill(view);
    view.SetZoom(static_cast<int>(state.range(0)));
    view.resize(view.sizeHint());
    QImage target(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintFullForm)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void SendMouse(QWidget& target, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, target.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Each step moves the selection by a Palm pixel and paints what is in sight, as a drag does.
void BM_DragInAScrolledWindowAtFactor8(benchmark::State& state)
{
    kib::CKibDoc document;
    document.InsertForm();
    kib::FormCanvas canvas(std::make_unique<kib::CKibView>(document, 0));
    kib::CKibView& view = canvas.View();
    Fill(view);
    canvas.resize(1024, 768);
    canvas.show();
    // Painting starts once the window system shows the window.
    for (int wait = 0; wait < 1000 && !canvas.windowHandle()->isExposed(); ++wait)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    view.SetZoom(8);
    // In sight: the middle of the Palm screen.
    canvas.horizontalScrollBar()->setValue(100 * 8 - 512);
    canvas.verticalScrollBar()->setValue(100 * 8 - 384);
    const QPoint grab = QPoint(100 + 5, 90 + 5) * 8; // on an object in the middle
    SendMouse(view, QEvent::MouseButtonPress, grab);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 32;
        SendMouse(view, QEvent::MouseMove, grab + QPoint(step, step / 2) * 8);
        view.repaint();
    }
    SendMouse(view, QEvent::MouseButtonRelease, grab);
    if (document.UndoStack().undoText() != QStringLiteral("Move"))
        state.SkipWithError("the drag moved nothing");
}
BENCHMARK(BM_DragInAScrolledWindowAtFactor8)->Unit(benchmark::kMillisecond);

void BM_UndoPasteOf64Objects(benchmark::State& state)
{
    kib::CKibDoc document;
    document.InsertForm();
    kib::CKibView view(document, 0);
    Fill(view);
    view.OnCommand(kib::cmd::EditSelectAll);
    view.OnCommand(kib::cmd::EditCopy);
    view.OnCommand(kib::cmd::Delete);
    view.OnCommand(kib::cmd::EditPaste);
    for (auto _ : state) {
        document.UndoStack().undo();
        document.UndoStack().redo();
    }
}
BENCHMARK(BM_UndoPasteOf64Objects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
