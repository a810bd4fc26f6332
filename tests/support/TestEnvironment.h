/*
 * Answers every environment query in tests from in-memory fields that the test sets beforehand,
 * without looking at the real system. Values written through setUserValue stay in this object and
 * are read back by userValue, so one test's settings never reach another instance.
 */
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
    // An unset variable gives an empty QString and an unknown user value gives an invalid
    // QVariant, because QHash::value returns a default-constructed value for a missing key.
    QString variable(const QString &name) const override { return m_variables.value(name); }
    QVariant userValue(const QString &name) const override { return m_userValues.value(name); }
    void setUserValue(const QString &name, const QVariant &value) override { m_userValues[name] = value; }
    QString systemUser() const override { return m_systemUser; }
    QString stationName() const override { return m_stationName; }

    void setProgramFolder(QString folder) { m_programFolder = std::move(folder); }
    void setArguments(QStringList arguments) { m_arguments = std::move(arguments); }
    void setVariable(const QString &name, const QString &value) { m_variables[name] = value; }
    void setStation(QString systemUser, QString stationName)
    {
        m_systemUser = std::move(systemUser);
        m_stationName = std::move(stationName);
    }

private:
    QString m_programFolder;
    QStringList m_arguments;
    QHash<QString, QString> m_variables;
    QHash<QString, QVariant> m_userValues;
    // The station user and name have non-empty defaults, so tests that never call setStation still
    // get values.
    QString m_systemUser = QStringLiteral("ana.souza");
    QString m_stationName = QStringLiteral("TESOURARIA-01");
};

} // namespace kivo::test
