#pragma once

#include <QString>
#include <QStringList>

namespace kib {

// What the designer's command line asks for: `kib [--program-folder DIR] [--no-splash] [FILE]`.
struct StartupOptions {
    QString file;          // a project to open; empty for none
    QString programFolder; // replaces the folder of the program file; empty for none
    bool splash = true;
    QString error;         // set when the line cannot be understood
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
StartupOptions ParseStartupOptions(const QStringList& arguments);

} // namespace kib
