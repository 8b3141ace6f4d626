/*
 * Loads the definition, starts a session on the device's object store and enters the event loop; a
 * failed load or a missing first form ends the program at once with status 0 after reporting why.
 */
#include "runtimestartup.h"

#include <QApplication>

#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "runtime/ce/deviceroot.h"
#include "runtime/core/assertionreport.h"
#include "runtime/core/loadresourcedefinition.h"
#include "runtimesession.h"

namespace tesr {

int RunRuntime(const QString& definitionFileName)
{
    const QString root = ce::DeviceRoot();
    const auto definition = LoadResourceDefinition(definitionFileName, framework::ProgramFolder(), root);
    if (!definition) {
        // The load error's own text goes into the report as its message.
        ReportAssertionFailure(QStringLiteral("projects/Tesr/Tesr"), 115,
                               QStringLiteral("resourceDefn.LoadResourceDefinition()"),
                               QString::fromStdString(definition.error()));
        return 0;
    }
    // The store and the session live in this frame, so they last through QApplication::exec and
    // end when it returns.
    ce::ObjectStore store(ce::ObjectStore::FileIn(root));
    RuntimeSession session(definition.value(), store);
    if (!session.Start()) {
        framework::ShowMessage(QStringLiteral("The definition file %1 holds no first form (form %2): there is "
                                              "nothing to show.")
                                   .arg(definitionFileName)
                                   .arg(FormManager::kFirstForm),
                               QString());
        return 0;
    }
    return QApplication::exec();
}

} // namespace tesr
