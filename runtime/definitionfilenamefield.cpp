#include "definitionfilenamefield.h"

#include <QByteArray>

#include <cstddef>

namespace tesr {

// The designer finds this field in a copy of the program by its text and writes the
// definition file's name and a NUL over it. So it lives once, whole, in the program's
// initialised writable data, and is read byte by byte at run time: nothing may fold the
// text into a constant.
char DefinitionFileNameField[83] = "THIS_IS_THE_LOCATION_OF_THE_PDR_FILE_THAT_TESSELVANE_USES_FOR_RESOURCE_DEFINITIONS";
static_assert(sizeof DefinitionFileNameField == 83);

QString DefinitionFileName()
{
    const volatile char* field = DefinitionFileNameField;
    QByteArray name;
    for (std::size_t i = 0; i < sizeof DefinitionFileNameField && field[i] != '\0'; ++i)
        name.append(field[i]);
    return QString::fromLatin1(name);
}

} // namespace tesr
