/*
 * Turns one form slot into the seven texts of a row of the form list, in kFormListColumns order.
 * `slot` is not checked; it must index an existing form.
 */
#include "formlisttexts.h"

#include "designer/objects/palm/palmids.h"
#include "designertext.h"

namespace kib {

QStringList FormListTexts(const ProjectData& data, int slot)
{
    const FormSlot& form = data.forms[static_cast<std::size_t>(slot)];
    // Only the value 1 counts as primary; the Dflt column shows "--" for other forms.
    const bool primary = form.primaryDatabaseForm == 1;
    const QString yes = QStringLiteral("Y");
    const QString no = QStringLiteral("N");
    // A primary database form must not name its database after the application.
    const bool clash = primary && form.databaseName == data.appName;
    return {
        FromDesignerText(form.name),
        QString::number(PalmFormId(slot)),
        primary ? yes : no,
        primary ? (form.useDefaultValues == 1 ? yes : no) : QStringLiteral("--"),
        FromDesignerText(form.databaseType),
        FromDesignerText(form.databaseCreator),
        clash ? QString::fromLatin1(kIllegalDatabaseName) : FromDesignerText(form.databaseName),
    };
}

} // namespace kib
