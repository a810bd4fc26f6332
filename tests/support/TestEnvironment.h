#pragma once

#include "context/Environment.h"

#include <QHash>

namespace kivo::test {

// A station with a given program folder, arguments, variables and user values.
class TestEnvironment final : public Environment {
public:
    explicit TestEnvironment(QString programFolder = {}) : m_programFolder(std::move(programFolder)) {}

    QString programFolder() const override { return m_programFolder; }
    QStringList arguments() const override { return m_arguments; }
    QString variable(const QString &name) const override { return m_variables.value(name); }
    QVariant userValue(const QString &name) const override { return m_userValues.value(name); }
    void setUserValue(const QString &name, const QVariant &value) override { m_userValues[name] = value; }

    void setProgramFolder(QString folder) { m_programFolder = std::move(folder); }
    void setArguments(QStringList arguments) { m_arguments = std::move(arguments); }
    void setVariable(const QString &name, const QString &value) { m_variables[name] = value; }

private:
    QString m_programFolder;
    QStringList m_arguments;
    QHash<QString, QString> m_variables;
    QHash<QString, QVariant> m_userValues;
};

} // namespace kivo::test
