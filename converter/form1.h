#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "form1controls.h"
#include "framework/messageservice.h"
#include "texttopalm.h"
#include "transferdefinition.h"

namespace converter {

// The conversion window without its widgets: its state and its handlers. The window (or a
// command line run, or a test) sets the controls, calls a handler and shows the result.
// Everything the user is told goes through the message service; files are chosen through
// the file dialog service.
class Form1 : public QObject {
    Q_OBJECT

public:
    explicit Form1(QObject* parent = nullptr) : QObject(parent) {}

    Form1Controls controls;
    TransferDefinition transferDefinition;
    // Started from the command line: conversions end without their closing message.
    bool BatchMode = false;

    // Handles the command line; true when the window is to be shown for interactive use.
    bool FormLoad(const QString& commandLine);

    void CmdSetXDFFileClick();
    void CmdSetPDBFileClick();
    void CmdSetTextFileClick();
    void CmdListFieldsClick();
    void CmdConvertClick();

    void LoadTransferDefinition();
    void WriteTransferDefinition(const QString& path);
    void ResetForm();
    void DeriveTextFileName();
    // The names read from the handheld's side: ImportFile turns the Palm database into text,
    // ExportFile the text into a Palm database.
    void ImportFile();
    void ExportFile();

    // A message reported a failure (a warning or an error) since the form was made.
    bool failureReported() const { return failureReported_; }

signals:
    // A handler changed the controls.
    void controlsChanged();
    // LabStatus changed during a conversion: show it at once. `done` of `total`, 0 when unknown.
    void statusChanged(const QString& status, qint64 done, qint64 total);

private:
    framework::MessageAnswer tell(const QString& text, const QString& caption,
                                  framework::MessageIcon icon = framework::MessageIcon::None,
                                  framework::MessageButtons buttons = framework::MessageButtons::Ok,
                                  std::optional<framework::MessageAnswer> defaultAnswer = {});
    bool convertChecksPass();
    TextEncoding textEncoding() const;
    void selectDirection(bool textToPalm);
    void setStatus(const QString& status, qint64 done = 0, qint64 total = 0);
    void showDefinition();
    void reportStop(const TextToPalmOutcome& outcome);

    bool failureReported_ = false;
};

} // namespace converter
