#include "generationcommands.h"

#include "commandids.h"
#include "generators/palmapplication.h"
#include "generators/pocketpcgenerator.h"
#include "generators/webapplication.h"

namespace kib {

bool RunGenerationCommand(CKibDoc& document, int commandId)
{
    switch (commandId) {
    case cmd::GeneratePalm: return GeneratePalmApplication(document);
    case cmd::GenerateWeb: return GenerateWebApplication(document);
    default: return GeneratePocketPcApplication(document);
    }
}

} // namespace kib
