/*
 * Converts text to a database and back to check that both directions agree. The task list in the
 * test data must come back byte for byte, and the definition rebuilt from the records must match
 * the one used. Ink pictures must pass through BMP files into a second database identical to the
 * first. ignoreStatus discards every status message.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "converter/palmtotext.h"
#include "converter/texttopalm.h"
#include "support/conversionfixtures.h"

using namespace converter;
using namespace fixtures;

namespace {

// The test data folder is fixed at build time and ends with a slash, so file names are simply
// appended.
const QString kData = QStringLiteral(TEST_DATA_DIR "/converter/");

void ignoreStatus(const QString&, qint64, qint64) {}

} // namespace

TEST(RoundTrip, ADatabaseMadeFromTextConvertsBackToTheSameText)
{
    QTemporaryDir dir;
    const TransferDefinition d =
        Definition({{"TASK", 0}, {"DONE", 1}, {"DUE", 2}, {"AT", 3}, {"WAKE", 6}, {"PRIO", 4}});
    const QString pdb = dir.filePath(QStringLiteral("tasks.pdb"));
    const QString txt = dir.filePath(QStringLiteral("tasks.txt"));
    const TextToPalmOutcome made = ConvertTextToPalm(kData + QStringLiteral("tasks.txt"), pdb, d, ignoreStatus);
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    ASSERT_FALSE(made.stop) << made.stop->reason.toStdString();
    // The sample text holds four records.
    EXPECT_EQ(made.records, 4);

    TransferDefinition fromRecords;
    ASSERT_TRUE(ConvertPalmToText(pdb, txt, fromRecords, ignoreStatus).ok());
    EXPECT_EQ(ReadFile(txt), ReadFile(kData + QStringLiteral("tasks.txt")));
    // The definition is rebuilt from the records alone and must equal the one the text was read
    // with.
    EXPECT_EQ(fromRecords.FieldNames, d.FieldNames);
    EXPECT_EQ(fromRecords.FieldTypes, d.FieldTypes);
}

TEST(RoundTrip, InkPicturesGoToBmpFilesAndBackIntoTheSameDatabase)
{
    QTemporaryDir dir;
    const TransferDefinition d = Definition({{"NAME", 0}, {"SIGN", 5}});
    const QByteArray bmp = QFile::encodeName(kData + QStringLiteral("signature.bmp"));
    fixtures::WriteFile(dir.filePath(QStringLiteral("in.txt")),
                        QByteArray("\"signed\",\"" + bmp + "\"\r\n\"again\",\"" + bmp + "\"\r\n"));
    const QString first = dir.filePath(QStringLiteral("first.pdb"));
    ASSERT_TRUE(ConvertTextToPalm(dir.filePath(QStringLiteral("in.txt")), first, d, ignoreStatus).error.isEmpty());

    TransferDefinition loaded = d;
    const QString txt = dir.filePath(QStringLiteral("out.txt"));
    // d is const and the converter takes a definition it may change, so a copy is passed.
    ASSERT_TRUE(ConvertPalmToText(first, txt, loaded, ignoreStatus).ok());
    // Each record's picture gets its own numbered file beside out.txt.
    EXPECT_EQ(ReadFile(txt), "\"signed\",\"" + QFile::encodeName(dir.filePath(QStringLiteral("out0001.BMP")))
                                 + "\"\r\n\"again\",\"" + QFile::encodeName(dir.filePath(QStringLiteral("out0002.BMP")))
                                 + "\"\r\n");
    // The pictures written are the source picture in the canonical black-on-white form.
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("out0001.BMP"))), ReadFile(kData + QStringLiteral("signature.bmp")));

    const QString second = dir.filePath(QStringLiteral("second.pdb"));
    ASSERT_TRUE(ConvertTextToPalm(txt, second, d, ignoreStatus).error.isEmpty());
    // The whole second database, header included, must equal the first.
    EXPECT_EQ(ReadFile(second), ReadFile(first));
}
