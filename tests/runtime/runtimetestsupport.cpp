/*
 * Builds a sample two-form resource definition through the designer's writer, and parses
 * definition bytes into the runtime's type, for the runtime tests. `SampleDefinitionFile` feeds
 * table rows to `kib::ResourceDefinitionWriter` and serialises them. `ParseDefinition` reads such
 * bytes back with `tesr::ResourceDefinition::Parse`. Both helpers report trouble as non-fatal
 * gtest failures, so a test keeps running with whatever was built, or with an empty definition.
 */
#include "runtimetestsupport.h"

#include <gtest/gtest.h>

#include "designer/generators/resourcedefinitionwriter.h"

namespace testsupport {

namespace {

// One control row. The order is id, kind, action, position, size, then extra and text. `extra`
// carries either a `DataFieldExtraWord` value or, on some buttons, a form ID such as `kNotesForm`.
struct Control {
    std::int32_t id;
    std::uint16_t kind, action;
    std::int32_t left, top, width, height;
    std::uint32_t extra;
    const char* text;
};

} // namespace

// Adds both forms, then each table's controls in array order, then serialises. A refused add is
// only recorded as a failure, and the file is returned without that item.
QByteArray SampleDefinitionFile()
{
    using kib::DataFieldExtraWord;
    // Positions as the designer keeps them: Palm pixels plus 20.
    const Control shop[] = {
        {kNameLabel, 2, 0, 22, 22, 36, 12, 0, "Name:"},
        {kName, 3, 0, 60, 21, 96, 14, DataFieldExtraWord("NAME"), ""},
        {kQuantity, 12, 0, 60, 38, 40, 14, DataFieldExtraWord("QTY"), ""},
        {kPaid, 6, 0, 104, 38, 52, 14, DataFieldExtraWord("PAID"), "Paid"},
        {kCash, 5, 0, 22, 56, 56, 14, DataFieldExtraWord("CASH"), "Cash"},
        {kCard, 5, 0, 90, 56, 56, 14, DataFieldExtraWord("CARD"), "Card"},
        {kDate, 10, 0, 22, 74, 96, 16, DataFieldExtraWord("DATE"), ""},
        {kTime, 11, 0, 22, 94, 96, 16, DataFieldExtraWord("TIME"), ""},
        {kNew, 4, 7, 22, 120, 36, 14, 0, "New"},
        {kPrevious, 4, 6, 62, 120, 36, 14, 0, "<"},
        {kNext, 4, 5, 102, 120, 36, 14, 0, ">"},
        {kFirst, 4, 8, 142, 120, 36, 14, 0, "|<"},
        {kLast, 4, 9, 22, 138, 36, 14, 0, ">|"},
        {kDelete, 4, 1, 62, 138, 36, 14, 0, "Del"},
        {kDuplicate, 4, 11, 102, 138, 36, 14, 0, "Dup"},
        {kClear, 4, 2, 142, 138, 36, 14, 0, "Clear"},
        {kGoToNotes, 4, 3, 22, 160, 60, 14, kNotesForm, "Notes"},
    };
    const Control notes[] = {
        {kNotesLabel, 2, 0, 22, 22, 136, 12, 0, "Notes without records"},
        {kNote, 3, 0, 22, 40, 136, 14, DataFieldExtraWord("NOTE"), "initial"},
        {kBack, 4, 3, 22, 160, 40, 14, kShopForm, "Back"},
        {kNotesNext, 4, 5, 66, 160, 40, 14, 0, ">"},
        {kNewShopRecord, 4, 4, 110, 160, 60, 14, kShopForm, "New shop"},
        {kNowField, 0x8000, 0, 22, 60, 96, 16, DataFieldExtraWord("NOW"), ""},
    };
    kib::ResourceDefinitionWriter writer;
    EXPECT_TRUE(writer.AddFormDefinition(kShopForm, "DATA", "SHOP", 1, 0, "Shop"));
    EXPECT_TRUE(writer.AddFormDefinition(kNotesForm, "0000", "0000", 0, 0, "Notes"));
    // `AddControlDefinition` takes width and height before left and top, the reverse of the
    // `Control` field order. Checking each add inside the lambda reports the failing call in
    // place.
    const auto add = [&](std::int32_t form, const Control& c) {
        EXPECT_TRUE(writer.AddControlDefinition(form, c.id, kib::KindAndAction(c.kind, c.action), c.width, c.height,
                                                c.left, c.top, c.extra, c.text));
    };
    for (const Control& c : shop)
        add(kShopForm, c);
    for (const Control& c : notes)
        add(kNotesForm, c);
    return writer.Serialise();
}

tesr::ResourceDefinition ParseDefinition(const QByteArray& file, const QString& definitionFileName)
{
    // The span views the `QByteArray`'s bytes as unsigned bytes, with the size converted from Qt's
    // signed count.
    auto parsed = tesr::ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())),
        definitionFileName);
    // On failure the parser's error text goes into the gtest message.
    EXPECT_TRUE(parsed) << parsed.error();
    // A failed parse still yields a value: a default-constructed definition, so callers need no
    // check of their own.
    return parsed ? std::move(parsed).value() : tesr::ResourceDefinition{};
}

} // namespace testsupport
