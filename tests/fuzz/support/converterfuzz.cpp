#include "converterfuzz.h"

#include <QTemporaryDir>

QString ScratchFile(const QString& name)
{
    static QTemporaryDir folder;
    return folder.filePath(name);
}

converter::TransferDefinition EveryFieldType()
{
    converter::TransferDefinition d;
    d.Loaded = true;
    d.DatabaseName = "Fuzz";
    d.TypeCode = "DATA";
    d.CreatorCode = "FzTr";
    const std::pair<const char*, std::int16_t> fields[] = {{"TASK", 0}, {"DONE", 1}, {"DUE", 2}, {"AT", 3},
                                                            {"WAKE", 6}, {"PRIO", 4}, {"SIGN", 5}};
    for (const auto& [name, type] : fields) {
        d.FieldNames.push_back(converter::FourCharacters(name));
        d.FieldTypes.push_back(type);
    }
    return d;
}

void IgnoreProgress(const QString&, qint64, qint64) {}
