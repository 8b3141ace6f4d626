#pragma once

#include <QStringList>

namespace converter {

// tesrconv /pull URL FILE.pdb [DATABASE]: reads the records of one of the application's
// databases from its CouchDB server database into a Palm database, which the utility then
// converts as any other. DATABASE defaults to the one FILE is named after, or to the only one.
// Messages go to standard error; the exit status is 0 when every record arrived, 1 otherwise
// (the file then holds those that could be read), 2 for a command line that cannot be used.
int RunPull(const QStringList& arguments);

} // namespace converter
