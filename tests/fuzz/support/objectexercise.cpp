/*
 * Runs loaded objects through storing, drawing and Palm export. The table is first saved to a form
 * image. Then each occupied slot draws onto an offscreen surface and exports into a target that
 * only counts bytes.
 */
#include "objectexercise.h"

#include <QImage>
#include <QPainter>

#include "designer/objects/objecttable.h"
#include "designer/objects/palm/palmexporttarget.h"

namespace {

// Only adds up byte counts, so export runs in full without keeping anything.
class DiscardingTarget : public kib::PalmExportTarget {
public:
    void AddFormObject(int, std::span<const std::uint8_t> bytes) override { total += bytes.size(); }
    void AddResource(std::uint32_t, int, std::span<const std::uint8_t> bytes) override { total += bytes.size(); }
    std::size_t total = 0;
};

} // namespace

void ExerciseObjects(const kib::ObjectTable& table)
{
    (void)table.SaveFormImage();
    QImage surface(240, 270, QImage::Format_RGB32);
    QPainter painter(&surface);
    DiscardingTarget target;
    for (int slot = 0; slot < kib::ObjectTable::kSlotCount; ++slot)
        if (const kib::FormObject* object = table.At(slot)) {
            object->Draw(painter);
            object->ExportPalm(target);
        }
}
