/*
 * Puts into the user's words what the Pocket PC application drops from a form's objects.
 * PocketPcOmission first looks the object's kind up in a table of kinds that have no control.
 * Failing that, it looks for options the definition file cannot carry: default-on for checkable
 * objects, and read-only and now-always for fields. PocketPcOmissionNotice gathers the per-form
 * lists into one message with a closing explanation.
 */
#include "pocketpcomissions.h"

#include <map>

#include "designer/objects/checkableobject.h"
#include "designer/objects/fieldobject.h"
#include "framework/windows1252.h"

namespace kib {

namespace {

// The kinds that have no Pocket PC control, as the user calls them.
const std::map<ObjectKind, const char*> kLeftOut{
    {ObjectKind::PopupList, "popup list"},
    {ObjectKind::Bitmap, "picture"},
    {ObjectKind::Table, "table"},
    {ObjectKind::DigitalInk, "digital ink area"},
    {ObjectKind::GraffitiIndicator, "graffiti indicator"},
    {ObjectKind::CalculatedField, "calculated field"},
    {ObjectKind::CalculatedDateField, "calculated date field"},
    {ObjectKind::CalculatedTimeField, "calculated time field"},
    {ObjectKind::TableSumField, "table sum field"},
    {ObjectKind::TableAverageField, "table average field"},
    {ObjectKind::AlarmField, "alarm field"},
    {ObjectKind::TimeAlarmField, "alarm field"},
    {ObjectKind::TimeNowAlarmField, "alarm field"},
    {ObjectKind::CalculatedTimeAlarmField, "calculated alarm field"},
};

// Only these two kinds can carry the "Now ALWAYs" option.
bool isNowField(ObjectKind kind) { return kind == ObjectKind::DateNowField || kind == ObjectKind::TimeNowField; }

// The object as the user knows it: its kind and its ID, or its text when it has no ID.
QString named(const char* kind, const FormObject& object)
{
    // Prefers the ID and falls back to the text. An ID of "NAME" gives field "NAME", and with both
    // empty the result is just the kind word.
    const std::string& name = object.objectId.empty() ? object.text : object.objectId;
    return name.empty() ? QString::fromLatin1(kind)
                        : QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), framework::FromWindows1252(name));
}

QStringList unusedOptions(const FormObject& object)
{
    QStringList options;
    // The checkable test comes first, so an object matching both casts reports only its default-on
    // option.
    if (const auto* checkable = dynamic_cast<const CheckableObject*>(&object)) {
        if (checkable->flags & CheckableObject::kDefaultOn)
            options << QStringLiteral("\"Default Value: ON\"");
    } else if (const auto* field = dynamic_cast<const FieldObject*>(&object)) {
        // A field lacking the kEditable bit counts as read-only.
        if (!(field->fieldAttributes & FieldObject::kEditable))
            options << QStringLiteral("\"Read Only\"");
        if (isNowField(object.GetKind()) && (field->fieldAttributes & FieldObject::kNowAlways))
            options << QStringLiteral("\"Now ALWAYs\"");
    }
    return options;
}

} // namespace

QString PocketPcOmission(const FormObject& object)
{
    const ObjectKind kind = object.GetKind();
    // A left-out kind returns here, so its options are never reported as well.
    if (const auto leftOut = kLeftOut.find(kind); leftOut != kLeftOut.end())
        return named(leftOut->second, object) + QStringLiteral(" left out");
    const QStringList options = unusedOptions(object);
    if (options.isEmpty())
        return {};
    // Options come only from fields or checkable objects, so a non-field object that is not a
    // radio button is called a check box.
    const char* what = dynamic_cast<const FieldObject*>(&object)  ? "field"
                       : kind == ObjectKind::RadioButton          ? "radio button"
                                                                  : "check box";
    // For example: "Read Only" and "Now ALWAYs" of field "TIME" not applied.
    return options.join(QStringLiteral(" and ")) + QStringLiteral(" of ") + named(what, object) +
           QStringLiteral(" not applied");
}

QString PocketPcOmissionNotice(const std::vector<std::pair<QString, QStringList>>& forms)
{
    QString lines;
    // Forms with an empty list are skipped. A line reads, for example: Form "Main": popup list
    // "LIST" left out; "Read Only" of field "NAME" not applied.
    for (const auto& [form, omissions] : forms)
        if (!omissions.isEmpty())
            lines += QStringLiteral("\nForm \"%1\": %2.").arg(form, omissions.join(QStringLiteral("; ")));
    // No form left anything out, so there is no notice.
    if (lines.isEmpty())
        return {};
    return QStringLiteral("The Pocket PC application shows some objects of this project differently from the Palm "
                          "and web applications:\n") +
           lines +
           QStringLiteral("\n\nPopup lists, tables, pictures, digital ink areas, graffiti indicators, calculated and "
                          "alarm fields have no Pocket PC control, and its definition file carries no \"Read Only\", "
                          "\"Default Value: ON\" or \"Now ALWAYs\": those belong to the Palm and web applications.");
}

} // namespace kib
