/*
 * Keeps the converter window's state in `controls` and a transfer definition, and runs conversions
 * for its buttons and for a command line. FormLoad reads the line and, for a batch run, fills the
 * boxes, sets BatchMode and calls CmdConvertClick as the Convert button would. CmdConvertClick
 * lets convertChecksPass veto the run, then calls ExportFile for text to Palm or ImportFile for
 * Palm to text. Both report steps through setStatus and problems through tell, which remembers
 * whether any warning or error was shown. An interactive conversion ends in ResetForm, which
 * clears everything but the status line and the UTF-8 choice.
 */
#include "form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "commandline.h"
#include "fieldtype.h"
#include "framework/filedialogservice.h"
#include "framework/safefile.h"
#include "outputfile.h"
#include "palmtotext.h"
#include "pathnames.h"

namespace converter {

using framework::MessageAnswer;
using framework::MessageButtons;
using framework::MessageIcon;

namespace {

// The caption of the conversion and definition messages.
const QString kTitle = QStringLiteral("TesrConv");
const QString kCrLf = QStringLiteral("\r\n");

QString shown(const QByteArray& fourCharacters) { return QString::fromLatin1(ShownName(fourCharacters)); }

// Asks for a file, starting from the path in `box`; a chosen path replaces it. False on cancel.
bool chooseFile(QString& box, const QString& caption, const QString& filter)
{
    framework::FileDialogRequest request;
    request.caption = caption;
    request.initialPath = box;
    request.filter = filter;
    const std::optional<QString> path = framework::AskFileName(request);
    if (!path)
        return false;
    box = *path;
    return true;
}

QString fieldListing(const Form1Controls& c, const TransferDefinition& d)
{
    QString text = QStringLiteral("Database: ") + c.LabDBName + kCrLf + QStringLiteral("Type: ") + c.LabType
        + QStringLiteral("  Creator: ") + c.LabCreatorID + kCrLf + kCrLf + QStringLiteral("----Field #/Name/Type----")
        + kCrLf;
    // Two digits at least ("01"), and all of them from 100 on: the last two alone would give
    // fields 1 and 101 the same number.
    for (int i = 0; i < d.FieldCount(); ++i)
        text += QStringLiteral("%1 %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(shown(d.FieldNames[i]), -6)
            + QString::fromLatin1(FieldTypeName(d.FieldTypes[i])) + kCrLf;
    return text;
}

} // namespace

MessageAnswer Form1::tell(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons,
                          std::optional<MessageAnswer> defaultAnswer)
{
    // Any warning or error marks the run as having reported a problem; nothing here clears the
    // mark.
    if (icon == MessageIcon::Warning || icon == MessageIcon::Error)
        failureReported_ = true;
    return framework::ShowMessage({text, caption, icon, buttons, defaultAnswer});
}

TextEncoding Form1::textEncoding() const
{
    return controls.Utf8Text ? TextEncoding::Utf8 : TextEncoding::SingleByte;
}

void Form1::setStatus(const QString& status, qint64 done, qint64 total)
{
    controls.LabStatus = status;
    emit statusChanged(status, done, total);
}

void Form1::selectDirection(bool textToPalm)
{
    // Both options are set so that exactly one of them holds.
    controls.OptTextToPalm = textToPalm;
    controls.OptPalmToText = !textToPalm;
}

bool Form1::FormLoad(const QString& commandLine)
{
    // Cleared first, so a line that only opens the window leaves no definition loaded and the form
    // interactive.
    transferDefinition.Loaded = false;
    BatchMode = false;
    const CommandLine line = ParseCommandLine(commandLine);
    // Set for every action, the invalid one included, before any conversion reads it.
    controls.Utf8Text = line.utf8;
    switch (line.action) {
    case CommandLine::Action::ShowWindow:
        // The only case that returns true; each other action falls through to false.
        return true;
    case CommandLine::Action::ConvertDatabase:
        selectDirection(false);
        controls.PDBFileName = line.argument;
        DeriveTextFileName();
        // BatchMode is set before the convert, so ImportFile skips its success message, the offer
        // to write a definition and the reset.
        BatchMode = true;
        CmdConvertClick();
        break;
    case CommandLine::Action::ConvertWithDefinition:
        // Only a switch that starts the line chooses the direction.
        if (line.pi == 1)
            selectDirection(false);
        // When the switch does not start the line, neither call runs and the direction stays as
        // the controls held it.
        if (line.pe == 1)
            selectDirection(true);
        controls.XDFFileName = line.argument;
        // A definition that fails to load resets the form before the convert below runs.
        LoadTransferDefinition();
        BatchMode = true;
        CmdConvertClick();
        break;
    case CommandLine::Action::Help: // printed by the program before any form is made
        break;
    case CommandLine::Action::Invalid:
        tell(QStringLiteral("TESRCONV called with Invalid Command Line Parameters!") + kCrLf
                 + QStringLiteral("Must be   /i [xdf file]") + kCrLf + QStringLiteral("or            /e [xdf file]"),
             QStringLiteral("Tesselvane Conversion"), MessageIcon::Warning);
        break;
    }
    return false;
}

void Form1::CmdSetXDFFileClick()
{
    // A cancelled dialog keeps the old path and reloads nothing.
    if (!chooseFile(controls.XDFFileName, QStringLiteral("Select Transfer Def. File"),
                    QStringLiteral("Transfer Definition Files (*.xdf)")))
        return;
    // Loading replaces the text and database boxes with the files the definition names.
    LoadTransferDefinition();
    emit controlsChanged();
}

void Form1::CmdSetPDBFileClick()
{
    if (!chooseFile(controls.PDBFileName, QStringLiteral("Set PALM Database Name"),
                    QStringLiteral("PALM Database Files (*.pdb)")))
        return;
    DeriveTextFileName();
    emit controlsChanged();
}

void Form1::CmdSetTextFileClick()
{
    const QString text = QStringLiteral("Text Files (*.txt)");
    const QString csv = QStringLiteral("CSV Files (*.csv)");
    // The dialog starts with the first filter: the one that fits the current name.
    const bool isCsv = SplitPath(controls.TextFileName).extension.compare(QStringLiteral(".CSV"), Qt::CaseInsensitive) == 0;
    const QString filter = isCsv ? csv + QStringLiteral(";;") + text : text + QStringLiteral(";;") + csv;
    if (chooseFile(controls.TextFileName, QStringLiteral("Set Text File Name"), filter))
        emit controlsChanged();
}

void Form1::CmdListFieldsClick()
{
    if (!transferDefinition.Loaded) {
        tell(QStringLiteral("A valid XDF file has not been selected!"), QStringLiteral("Can't show Fields"),
             MessageIcon::Warning);
        return;
    }
    tell(fieldListing(controls, transferDefinition), QStringLiteral("Field list for .XDF file"));
}

bool Form1::convertChecksPass()
{
    QString problem;
    // Only the first failing check is reported, in this order.
    if (!controls.OptTextToPalm && !controls.OptPalmToText)
        problem = QStringLiteral("Cannot convert file because Conversion Mode (Palm to Text or Text to Palm) not selected!");
    else if (controls.PDBFileName.isEmpty())
        problem = QStringLiteral("Cannot convert file (no Palm Database selected)");
    else if (controls.TextFileName.isEmpty())
        problem = QStringLiteral("Cannot convert file (no Text File selected)");
    else if (controls.OptTextToPalm && !transferDefinition.Loaded)
        problem = QStringLiteral("Cannot convert from Text to PDB without selecting a valid Transfer Definition (XDF) file.");
    // One conversion reads the file the other writes: the same file for both would be
    // overwritten with nothing to convert.
    else if (SameFile(controls.TextFileName, controls.PDBFileName))
        problem = QStringLiteral("Cannot convert file: %1 is named both as the Text File and as the Palm Database. "
                                 "Choose another name for one of them.")
                      .arg(WholePath(controls.PDBFileName));
    if (problem.isEmpty())
        return true;
    tell(problem, QStringLiteral("Conversion Error"), MessageIcon::Warning);
    return false;
}

void Form1::CmdConvertClick()
{
    if (!convertChecksPass())
        return;
    // The checks above leave at least one option set, so a false OptTextToPalm means Palm to text.
    if (controls.OptTextToPalm)
        ExportFile();
    else
        ImportFile();
    // Emitted after either conversion, whether it succeeded or not, but not when the checks
    // failed.
    emit controlsChanged();
}

void Form1::LoadTransferDefinition()
{
    QByteArray file;
    std::optional<palmdb::Result<TransferDefinitionFile>> parsed;
    // An unreadable file leaves `parsed` empty and gets the same message as one that does not
    // parse.
    if (framework::ReadWholeFile(controls.XDFFileName, file))
        parsed = ParseTransferDefinition(file);
    if (!parsed || !*parsed) {
        tell(controls.XDFFileName + QStringLiteral(" is not a valid XDF file"), QStringLiteral("File Error"),
             MessageIcon::Warning);
        controls.XDFFileName.clear();
        ResetForm();
        return;
    }
    transferDefinition = parsed->value().definition;
    // The definition names its files as seen from its own folder, wherever the utility runs.
    const QString folder = QFileInfo(controls.XDFFileName).absolutePath();
    controls.TextFileName = ResolveAgainst(QFile::decodeName(parsed->value().textFileName), folder);
    controls.PDBFileName = ResolveAgainst(QFile::decodeName(parsed->value().pdbFileName), folder);
    showDefinition();
}

void Form1::showDefinition()
{
    controls.LabDBName = shown(transferDefinition.DatabaseName);
    controls.LabType = shown(transferDefinition.TypeCode);
    controls.LabCreatorID = shown(transferDefinition.CreatorCode);
    controls.LabFields = QStringLiteral(" %1").arg(transferDefinition.FieldCount());
}

void Form1::WriteTransferDefinition(const QString& path)
{
    const MessageAnswer answer =
        tell(QStringLiteral("A transfer definition file (") + path + QStringLiteral(") will be nessessary to convert ")
                 + controls.TextFileName
                 + QStringLiteral(" back to a Palm Database.  Would you like for this file to be created now (Y/N)"),
             kTitle, MessageIcon::None, MessageButtons::YesNo,
             // Enter keeps a definition already there, which Yes would replace.
             QFileInfo::exists(path) ? std::optional(MessageAnswer::No) : std::nullopt);
    // No, or a dialog closed without an answer, writes nothing.
    if (answer != MessageAnswer::Yes)
        return;
    // A relative name in a box is seen from the working folder, one in a definition from the
    // definition's folder: the file gets the whole path where the box holds a relative one.
    const auto named = [](const QString& box) {
        return QFile::encodeName(box.isEmpty() || QDir::isAbsolutePath(box) ? box : WholePath(box));
    };
    // The definition is built from the boxes as they stand, so this must run before ResetForm
    // clears them.
    const QByteArray file = FormatTransferDefinition(named(controls.TextFileName), named(controls.PDBFileName),
                                                     transferDefinition);
    QString error;
    if (!WriteOutputFile(path, file, error)) {
        // WriteOutputFile's error text becomes the message, with a full stop added.
        tell(error + QLatin1Char('.'), kTitle, MessageIcon::Error);
        return;
    }
    tell(QStringLiteral("Transfer Definition file (") + path + QStringLiteral(") created successfully."), kTitle);
}

void Form1::ResetForm()
{
    transferDefinition = TransferDefinition{};
    // Only the status line and the UTF-8 choice survive a reset; every other box goes back to its
    // default.
    const Form1Controls kept = controls;
    controls = Form1Controls{};
    controls.LabStatus = kept.LabStatus;
    controls.Utf8Text = kept.Utf8Text;
    controls.LabDBName.clear();
    controls.LabCreatorID.clear();
    controls.LabType.clear();
    controls.LabFields.clear();
    emit controlsChanged();
}

void Form1::DeriveTextFileName()
{
    // A text name already chosen survives picking another database; only a blank box is filled.
    if (!controls.TextFileName.trimmed().isEmpty())
        return;
    // The text file goes beside the database with .txt, and Palm to text is chosen unless text to
    // Palm already is.
    controls.TextFileName = WithExtension(controls.PDBFileName, QStringLiteral(".txt"));
    if (!controls.OptTextToPalm)
        controls.OptPalmToText = true;
}

void Form1::ImportFile()
{
    // Each step the conversion reports updates the status box and emits statusChanged.
    const auto progress = [this](const QString& status, qint64 done, qint64 total) { setStatus(status, done, total); };
    const auto count =
        ConvertPalmToText(controls.PDBFileName, controls.TextFileName, transferDefinition, progress, textEncoding());
    // A failed count carries the reason as a sentence, shown below the file name.
    if (!count) {
        setStatus(QStringLiteral("Conversion Failed"));
        tell(QStringLiteral("Cannot convert %1 to text.\n").arg(controls.PDBFileName) + QString::fromStdString(count.error()),
             kTitle, MessageIcon::Error);
        return;
    }
    // A batch run ends here and leaves the form as it is: no success message, no definition prompt
    // and no reset.
    if (BatchMode)
        return;
    tell(QStringLiteral("Palm Database") + controls.PDBFileName + QStringLiteral(" sucessfully converted. ")
             + QStringLiteral(" %1").arg(count.value()) + QStringLiteral(" records imported into ") + controls.TextFileName,
         kTitle);
    // A database converted without a definition gets the offer to write one beside it, named after
    // it with .XDF.
    if (!transferDefinition.Loaded)
        WriteTransferDefinition(ExistingNameIgnoringCase(WithExtension(controls.PDBFileName, QStringLiteral(".XDF"))));
    // The reset comes after the prompt, which reads the text box and the definition.
    ResetForm();
}

void Form1::ExportFile()
{
    const auto progress = [this](const QString& status, qint64 done, qint64 total) { setStatus(status, done, total); };
    const TextToPalmOutcome outcome =
        ConvertTextToPalm(controls.TextFileName, controls.PDBFileName, transferDefinition, progress, textEncoding());
    // A non-empty error is shown alone, without the stop or the record count.
    if (!outcome.error.isEmpty()) {
        setStatus(QStringLiteral("Conversion Failed"));
        tell(QStringLiteral("Cannot convert %1 to a Palm database.\n").arg(controls.TextFileName) + outcome.error, kTitle,
             MessageIcon::Error);
        return;
    }
    // A stop is reported in batch runs too, and as a warning it marks the run as having a problem.
    if (outcome.stop)
        reportStop(outcome);
    else if (!BatchMode)
        tell(QStringLiteral("File Export Complete!  ") + QStringLiteral(" %1").arg(outcome.records)
                 + QStringLiteral(" records exported into ") + controls.PDBFileName,
             kTitle);
    // An interactive run resets even after a stop; a batch run keeps the boxes.
    if (!BatchMode)
        ResetForm();
}

// Reading stopped before the end of the text: say where and why instead of "complete".
void Form1::reportStop(const TextToPalmOutcome& outcome)
{
    const ReadingStop& stop = *outcome.stop;
    QString where = QStringLiteral("Reading %1 stopped at record %2").arg(controls.TextFileName).arg(stop.record);
    // A field number of 0 leaves out the field part, naming only the record and the line.
    if (stop.field > 0)
        where += QStringLiteral(", field %1 (%2)").arg(stop.field).arg(QString::fromLatin1(stop.fieldName));
    where += QStringLiteral(", on line %1.").arg(stop.line);
    QString written;
    // The wording follows how many records were written before the stop: none, one or more.
    if (outcome.records == 0)
        written = QStringLiteral("No records were exported; %1 holds none.").arg(controls.PDBFileName);
    else if (outcome.records == 1)
        written = QStringLiteral("The record before it was exported into %1.").arg(controls.PDBFileName);
    else
        written = QStringLiteral("The %1 records before it were exported into %2.").arg(outcome.records).arg(controls.PDBFileName);
    tell(where + QLatin1Char('\n') + stop.reason + QLatin1Char('\n') + written, kTitle, MessageIcon::Warning);
}

} // namespace converter
