#pragma once

#include <QString>

namespace converter {

// What the conversion window's text boxes, option buttons and labels hold. The window shows
// it and writes the user's edits back; the handlers of Form1 work on it.
struct Form1Controls {
    QString XDFFileName;
    QString TextFileName;
    QString PDBFileName;
    // At most one is set; both may be clear.
    bool OptTextToPalm = false;
    bool OptPalmToText = false;
    QString LabDBName = QStringLiteral(" ");
    QString LabCreatorID = QStringLiteral(" ");
    QString LabType = QStringLiteral(" ");
    QString LabFields = QStringLiteral(" ");
    QString LabStatus;
    // The text file is UTF-8 rather than the Palm's own single bytes. A choice of how the
    // user's files are made, so a reset keeps it.
    bool Utf8Text = false;
};

} // namespace converter
