#pragma once

#include <QString>
#include <QStringList>

#include "generators/webapplication.h"

namespace kib {

class CKibDoc;

// What a generation command wrote: the kind of application and its files, the main one first.
struct GeneratedFiles {
    QString application; // "Palm application", "Pocket PC application", "web application"
    QStringList files;   // empty when cancelled or failed (the user has been told why)
};

// Generate Palm Application (GeneratePalm), Generate Pocket PC Application (GeneratePocketPc)
// and Generate Web Application (GenerateWeb) on the project: each asks for its file or folder
// (the web application through `askWeb`) and writes the application.
GeneratedFiles RunGenerationCommand(CKibDoc& document, int commandId, const WebGenerationQuestion& askWeb);

// "The Palm application was written: ..." with the files' full paths, for a message box,
// and the short form with the files' names, for the status bar.
QString GeneratedMessage(const GeneratedFiles& generated);
QString GeneratedStatus(const GeneratedFiles& generated);

} // namespace kib
