#include "databasename.h"

namespace tesr {

namespace {

constexpr qsizetype kMaxBase = 26;
constexpr qsizetype kExtension = 4; // ".pdr"
constexpr qsizetype kMaxName = 31;

// A four-character code as text: up to its first zero byte.
QString codeText(const QByteArray& code)
{
    const qsizetype nul = code.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? code : code.left(nul));
}

// The part of the name that comes from the definition file: without its extension, and, for
// long names, the first 26 characters up to the last dot among them.
QString baseName(const QString& definitionFileName)
{
    if (definitionFileName.size() <= kMaxBase)
        return definitionFileName.chopped(std::min(kExtension, definitionFileName.size()));
    QString base = definitionFileName.left(kMaxBase);
    if (const qsizetype dot = base.lastIndexOf(QLatin1Char('.')); dot >= 0)
        base.truncate(dot);
    return base;
}

} // namespace

QString DatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator)
{
    const QString codes = codeText(type) + QLatin1Char('_') + codeText(creator);
    return baseName(definitionFileName).left(kMaxName - codes.size()) + codes;
}

QString EarlierDatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator)
{
    return (baseName(definitionFileName) + codeText(type) + QLatin1Char('_') + codeText(creator)).left(kMaxName);
}

} // namespace tesr
