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
};

} // namespace converter
