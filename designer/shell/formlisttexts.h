#pragma once

#include <QString>
#include <QStringList>

#include "designer/document/projectdata.h"

namespace kib {

// The columns of the Application Properties form list: title, width in pixels, centred.
struct FormListColumn {
    const char* title;
    int width;
    bool centred;
};
inline constexpr FormListColumn kFormListColumns[] = {
    {"Form Name", 160, false}, {"ID", 50, false},   {"Pri", 30, true},      {"Dflt", 30, true},
    {"Type", 50, false},       {"CrID", 50, false}, {"DB Name", 160, false},
};

inline constexpr char kIllegalDatabaseName[] = "ILLEGAL DB NAME!!";

// The row of the form in `slot`, one text per column.
QStringList FormListTexts(const ProjectData& data, int slot);

} // namespace kib
