#include "generationcommands.h"

#include "appcaption.h"
#include "commandids.h"
#include "framework/messageservice.h"

namespace kib {

bool RunGenerationCommand(CKibDoc&, int commandId)
{
    const QString kind = commandId == cmd::GeneratePalm ? QStringLiteral("Palm") : QStringLiteral("Pocket PC");
    framework::ShowMessage(QStringLiteral("Generating %1 applications is not available in this build yet.").arg(kind),
                           QString::fromLatin1(kAppCaption), framework::MessageIcon::Information);
    return false;
}

} // namespace kib
