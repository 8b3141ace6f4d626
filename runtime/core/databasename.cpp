/*
 * Builds a form's database name from the definition file name, the type and the creator.
 */
#include "databasename.h"

namespace tesr {

namespace {

constexpr qsizetype kMaxBase = 26;
constexpr qsizetype kExtension = 4; // ".pdr"
constexpr qsizetype kMaxName = 31;

// A four-character code as text: up to its first zero byte.
QString codeText(const QByteArray& code)
{
    // For example, a code of "AB" followed by two zero bytes gives "AB".
    const qsizetype nul = code.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? code : code.left(nul));
}

} // namespace

QString DatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator)
{
    QString base;
    // A name of up to 26 characters loses its last four as the extension; a 26-character name
    // keeps 22, and with four-character codes the total is exactly 31.
    if (definitionFileName.size() <= kMaxBase) {
        base = definitionFileName.chopped(std::min(kExtension, definitionFileName.size()));
    } else {
        // A longer name is cut to 26 characters first and then at its last dot.
        base = definitionFileName.left(kMaxBase);
        if (const qsizetype dot = base.lastIndexOf(QLatin1Char('.')); dot >= 0)
            base.truncate(dot);
    }
    return (base + codeText(type) + QLatin1Char('_') + codeText(creator)).left(kMaxName);
}

} // namespace tesr
