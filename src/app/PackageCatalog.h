#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kivo {

// What the running program is made of: its own libraries (compiled into the program file)
// with their units, and every shared library loaded into the process with the libraries it
// requires.
struct PackageModule {
    QString fileName;
    QStringList units;    // each with its flags, e.g. "main (Main Unit )"
    QStringList requires_;
    QString description;  // empty when the module has none
    bool runOnly = false;
};

QList<PackageModule> loadedPackages();

} // namespace kivo
