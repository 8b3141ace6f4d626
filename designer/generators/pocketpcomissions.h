#pragma once

#include <QString>
#include <QStringList>

namespace kib {

class FormObject;

// What a Pocket PC application cannot show of an object, in the user's words: the object when
// its kind has no Pocket PC control ("popup list "LIST""), or the options its definition file
// does not carry ("Read Only" of field "NAME"); empty when it shows as designed.
QString PocketPcOmission(const FormObject& object);

// The notice that names, form by form, what the Pocket PC application leaves out; empty when it
// leaves out nothing. Each entry is a form's name and its objects' omissions.
QString PocketPcOmissionNotice(const std::vector<std::pair<QString, QStringList>>& forms);

} // namespace kib
