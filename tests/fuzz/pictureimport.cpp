// BMP files as Import Image reads them, then exported to the Palm as a bitmap object.
#include <cstddef>
#include <cstdint>

#include <QImage>

#include "designer/objects/bitmapobject.h"
#include "designer/objects/objecttable.h"
#include "designer/view/pictureimport.h"
#include "support/fuzzapp.h"
#include "support/objectexercise.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs that do not decode as a BMP, or that exceed the import limit on either side, are not
    // exercised.
    const QImage image = QImage::fromData(data, int(size), "BMP");
    if (image.isNull() || image.width() > kib::PictureImport::kMaxSide || image.height() > kib::PictureImport::kMaxSide)
        return 0;
    kib::ObjectTable table;
    // The added object is a bitmap, which is what lets the static cast below hold; the picture
    // goes in through the same conversion an imported image takes.
    const int slot = *table.AddNewObject(kib::ObjectKind::Bitmap);
    static_cast<kib::BitmapObject*>(table.At(slot))->SetPicture(kib::PictureImport::FromImage(image));
    ExerciseObjects(table);
    return 0;
}
