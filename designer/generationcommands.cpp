#include "generationcommands.h"

#include "commandids.h"
#include "generators/palmapplication.h"
#include "generators/pocketpcgenerator.h"

namespace kib {

bool RunGenerationCommand(CKibDoc& document, int commandId)
{
    return commandId == cmd::GeneratePalm ? GeneratePalmApplication(document) : GeneratePocketPcApplication(document);
}

} // namespace kib
