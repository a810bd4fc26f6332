#pragma once

#include "CachedTable.h"

#include <QDateTime>

namespace kivo {

// The templates of one report in RB_RELATORIOS, identified by the pair (screen, report),
// both in capitals; ordered by name. New rows are sent with CODIGO 0 and numbered by the
// database.
class ReportTemplateTable : public CachedTable {
    Q_OBJECT
public:
    ReportTemplateTable(const QString &screenName, const QString &reportName, QObject *parent = nullptr);

    // Only the default templates of the pair.
    void onlyDefaults();

    const QString &screenName() const { return m_screen; }
    const QString &reportName() const { return m_report; }

    // Appends and fills a new row of the pair: PASTA 0, CODIGO 0, TIPO 1, PADRAO "N",
    // MODIFICADO = now.
    void appendTemplate(const QString &name, const QByteArray &layout, const QDateTime &now);
    bool isSupplied() const; // CHAVE_KORVANE set: may only be copied

    // MODIFICADO is stored as days since 30/12/1899, as the suite's other modules write it.
    static double toStoredTime(const QDateTime &time);
    static QDateTime fromStoredTime(double days);

private:
    QString m_screen;
    QString m_report;
};

} // namespace kivo
