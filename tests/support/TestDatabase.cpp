/*
 * Copies the template test database into a folder and builds the connection parameters that open
 * such a copy with the fixed test user and password.
 */
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace kivo::test {

QString TestDatabase::createCopy(const QString &folder, const QString &fileName)
{
    const QString templatePath = QStringLiteral(KIVO_TEST_TEMPLATE);
    const QString target = QDir(folder).filePath(fileName);
    QDir().mkpath(folder);
    // Any earlier copy is removed first because QFile::copy fails when the target file already
    // exists.
    QFile::remove(target);
    if (!QFile::copy(templatePath, target))
        throw std::runtime_error("test database not copied to " + target.toStdString());
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

fb::ConnectionParams TestDatabase::params(const QString &path)
{
    fb::ConnectionParams p;
    p.database = path;
    p.user = QLatin1String(User);
    p.password = QLatin1String(Password);
    return p;
}

} // namespace kivo::test
