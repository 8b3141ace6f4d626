#include "designer/appcaption.h"
#include "designer/objects/bitmapobject.h"
#include "framework/messageservice.h"
#include "palmbitmap.h"
#include "palmdb/fourcharcode.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"

namespace kib {

namespace {

constexpr std::uint16_t kUsable = 0x8000;

void ReportFailure(ColourReductionFailure failure)
{
    if (failure == ColourReductionFailure::Conversion)
        framework::ShowMessage(
            QStringLiteral("There is an error converting your bitmap for palm export. Please report this error!"),
            QStringLiteral("Can't Import Bitmap"), framework::MessageIcon::Error);
    else
        framework::ShowMessage(QStringLiteral("There was an error in the Bitmap Generation Process Please Report "
                                              "this error Note:What screen resolution you are using"),
                               QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
}

// The picture as a "Tbmp" resource; none (after telling the user) when it cannot be made.
std::optional<std::vector<std::uint8_t>> PalmPicture(const BitmapPicture& picture)
{
    if (picture.bitsPerPixel == 1 && picture.IsUsable())
        return PalmMonochromeBitmap(picture);
    auto reduced = ReduceTo256Colours(picture);
    if (const auto* failure = std::get_if<ColourReductionFailure>(&reduced)) {
        ReportFailure(*failure);
        return std::nullopt;
    }
    return PalmBitmapFamily(picture, std::get<IndexedPicture>(reduced));
}

} // namespace

// The form object names the bitmap resource by the object's ID; the form object is added
// even when the picture cannot be exported.
void BitmapObject::ExportPalm(PalmExportTarget& target) const
{
    const int id = PalmObjectId();
    palmdb::ByteWriter out = PalmWriter();
    out.writeU16(kUsable);
    WritePalmPosition(out, bounds);
    WritePalmWord(out, id);
    target.AddFormObject(static_cast<int>(PalmObjectKind::Bitmap), out.bytes());
    if (!picture)
        return;
    if (const auto resource = PalmPicture(*picture))
        target.AddResource(palmdb::FourCharCode("Tbmp"), id, *resource);
}

} // namespace kib
