/*
 * Reads and writes transfer definition files as sequences of items through ItemReader and
 * ItemWriter. Parsing fills a TransferDefinitionFile in the order the items appear and pads or
 * cuts codes and field names to four bytes. Formatting writes the same items back, dropping
 * trailing spaces from names and codes.
 */
#include "transferdefinition.h"

#include "itemreader.h"
#include "itemwriter.h"

namespace converter {

namespace {

// Only spaces are removed, so "AB  " becomes "AB", while zero characters stay.
QByteArrayView withoutTrailingBlanks(QByteArrayView text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return text.first(length);
}

} // namespace

QByteArray FourCharacters(QByteArrayView text)
{
    // "AB" becomes "AB" followed by two zero characters, and "ABCDE" becomes "ABCD".
    QByteArray code = text.first(qMin<qsizetype>(4, text.size())).toByteArray();
    code.append(4 - code.size(), '\0');
    return code;
}

QByteArray ShownName(const QByteArray& fourCharacters)
{
    // A name with no zero character is shown whole.
    const qsizetype zero = fourCharacters.indexOf('\0');
    return zero < 0 ? fourCharacters : fourCharacters.left(zero);
}

palmdb::Result<TransferDefinitionFile> ParseTransferDefinition(QByteArrayView file)
{
    using R = palmdb::Result<TransferDefinitionFile>;
    ItemReader in(file);
    TransferDefinitionFile result;
    TransferDefinition& d = result.definition;
    const auto ok = ItemReader::Status::Ok;
    // The first five items fill these in this order: the two paths, then the database name, type
    // and creator.
    QByteArray* const texts[] = {&result.textFileName, &result.pdbFileName, &d.DatabaseName, &d.TypeCode, &d.CreatorCode};
    for (QByteArray* text : texts) {
        QByteArrayView item;
        if (in.readText(item) != ok)
            return R::failure("an item of its first lines is missing");
        *text = item.toByteArray();
    }
    std::int16_t count = 0;
    if (in.readInteger(count) != ok)
        return R::failure("its field count is not a number");
    // The count is read as a 16-bit number, so it is checked against 0 to 255 before any field is
    // read.
    if (count < 0 || count > kMaxFieldCount)
        return R::failure("its field count lies outside 0 to 255");
    d.TypeCode = FourCharacters(d.TypeCode);
    d.CreatorCode = FourCharacters(d.CreatorCode);
    QByteArrayView name;
    for (int i = 0; i < count; ++i) {
        std::int16_t code = 0;
        // Each field is a name item followed by an integer type code; a field missing either fails
        // the whole file, with the field counted from 1.
        if (in.readText(name) != ok || in.readInteger(code) != ok)
            return R::failure("field " + std::to_string(i + 1) + " is missing or has no type code");
        d.FieldNames.push_back(FourCharacters(name));
        d.FieldTypes.push_back(code);
    }
    d.Loaded = true;
    return result;
}

// Both paths end a line of their own; name, type, creator and count share the third line, and all
// fields share the fourth.
QByteArray FormatTransferDefinition(QByteArrayView textFileName, QByteArrayView pdbFileName,
                                    const TransferDefinition& definition)
{
    std::string file;
    ItemWriter out(file);
    out.text(textFileName);
    out.endLine();
    out.text(pdbFileName);
    out.endLine();
    out.text(withoutTrailingBlanks(definition.DatabaseName));
    out.text(withoutTrailingBlanks(definition.TypeCode));
    out.text(withoutTrailingBlanks(definition.CreatorCode));
    out.integer(definition.FieldCount());
    out.endLine();
    for (int i = 0; i < definition.FieldCount(); ++i) {
        out.text(withoutTrailingBlanks(definition.FieldNames[i]));
        out.integer(definition.FieldTypes[i]);
    }
    if (definition.FieldCount() > 0)
        out.endLine();
    return QByteArray::fromStdString(file);
}

} // namespace converter
