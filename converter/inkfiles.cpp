/*
 * Moves ink pictures between BMP files on disk and ink values. BMPToDink checks the path and the
 * file's size before reading it, hands the bytes to InkFromBmp and puts the file's name in front
 * of any failure. DinkToBMP works out, from the value's header, how large its BMP file would be,
 * refuses anything over kMaxInkFileSize, and only then builds the file with BmpFromInk and writes
 * it at the path InkFileName gives. Keeping both directions under one limit means that any file
 * written here can be read back.
 */
#include "inkfiles.h"

#include <QFileInfo>

#include "framework/safefile.h"
#include "outputfile.h"

namespace converter {

palmdb::Result<Bytes> BMPToDink(const QString& bmpFileName)
{
    using R = palmdb::Result<Bytes>;
    const QFileInfo info(bmpFileName);
    const QString name = info.fileName();
    // The text names the file: a folder or a device (which could be read forever) is no picture.
    if (info.exists() && !info.isFile())
        return R::failure(QStringLiteral("%1 is not a picture file.").arg(bmpFileName).toStdString());
    // A missing file has a size of 0 and passes this check; ReadWholeFile then reports the error.
    if (info.size() > kMaxInkFileSize)
        return R::failure(
            QStringLiteral("The picture %1 is larger than %2 bytes.").arg(name).arg(kMaxInkFileSize).toStdString());
    QByteArray file;
    QString error;
    if (!framework::ReadWholeFile(bmpFileName, file, &error, kMaxInkFileSize))
        return R::failure((error + QLatin1Char('.')).toStdString());
    auto ink = InkFromBmp(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())));
    if (!ink)
        return R::failure(QStringLiteral("%1: ").arg(name).toStdString() + ink.error());
    return ink;
}

QString InkFileName(const QString& textFileName, int recNum)
{
    // The chop never takes more than the name holds, and the modulo keeps four digits: record
    // 12345 becomes 2345, and -1 becomes 9999.
    return textFileName.chopped(qMin<qsizetype>(4, textFileName.size()))
        + QStringLiteral("%1.BMP").arg((recNum + 10000) % 10000, 4, 10, QLatin1Char('0'));
}

palmdb::Result<QString> DinkToBMP(std::span<const std::uint8_t> dinkString, int recNum, const QString& textFileName)
{
    const InkSize size = InkPictureSize(dinkString);
    // The size is checked before BmpFromInk runs, so a header claiming huge dimensions never
    // causes a buffer that size to be allocated.
    if (BmpFileSize(size) > std::size_t(kMaxInkFileSize))
        return palmdb::Result<QString>::failure(QStringLiteral("The ink picture of record %1 is %2 by %3 pixels, too "
                                                               "large for a picture file of %4 bytes")
                                                    .arg(recNum)
                                                    .arg(size.width)
                                                    .arg(size.height)
                                                    .arg(kMaxInkFileSize)
                                                    .toStdString());
    const QString path = InkFileName(textFileName, recNum);
    const Bytes bmp = BmpFromInk(dinkString);
    QString error;
    if (!WriteOutputFile(path, QByteArray(reinterpret_cast<const char*>(bmp.data()), qsizetype(bmp.size())), error))
        return palmdb::Result<QString>::failure(error.toStdString());
    return path;
}

} // namespace converter
