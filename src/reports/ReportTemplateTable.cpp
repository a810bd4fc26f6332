/*
 * Reads and writes the report templates of one (screen, report) pair in RB_RELATORIOS through a
 * CachedTable. The constructor fixes the query, its two parameters and the update settings, and
 * onlyDefaults narrows the query. appendTemplate fills a new row so that the same query reads it
 * back. MODIFICADO is converted to and from the day count the table stores.
 */
#include "ReportTemplateTable.h"

namespace kivo {

namespace {
const QString selectTemplates = QStringLiteral(
    "SELECT PASTA, CODIGO, NOME, TAMANHO, TIPO, MODIFICADO, EXCLUIDO, LAYOUT, FORMULARIO, PADRAO,"
    " COMPONENTE, CHAVE_KORVANE FROM RB_RELATORIOS"
    " WHERE PASTA = 0 AND FORMULARIO = ? AND COMPONENTE = ?");
// Wall-clock time, free of daylight-saving jumps.
const QDateTime storedEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
} // namespace

// Both names are upper-cased once here, so the query parameters and the FORMULARIO/COMPONENTE
// written by appendTemplate always match.
ReportTemplateTable::ReportTemplateTable(const QString &screenName, const QString &reportName, QObject *parent)
    : CachedTable(QStringLiteral("cdsRelatorios"), parent), m_screen(screenName.toUpper()),
      m_report(reportName.toUpper())
{
    setSql(selectTemplates + QStringLiteral(" ORDER BY NOME"));
    setParams({m_screen, m_report});
    setUpdateTable(QStringLiteral("RB_RELATORIOS"));
    setKeyColumns({QStringLiteral("PASTA"), QStringLiteral("CODIGO")});
    // Updates are keyed on PASTA and CODIGO and send only the columns that changed.
    setUpdateRule(UpdateRule::ChangedColumns);
    setRefreshAfterApply(true);
}

void ReportTemplateTable::onlyDefaults()
{
    // Replaces the whole SQL but keeps the same two placeholders, so the parameters still apply.
    // It takes effect only on the next open.
    setSql(selectTemplates + QStringLiteral(" AND PADRAO = 'S' ORDER BY NOME"));
}

void ReportTemplateTable::appendTemplate(const QString &name, const QByteArray &layout, const QDateTime &now)
{
    append();
    // PASTA 0 matches the query's WHERE PASTA = 0, so a reopened table lists the new row.
    setValue(QStringLiteral("PASTA"), 0);
    setValue(QStringLiteral("CODIGO"), 0);
    setValue(QStringLiteral("TIPO"), 1);
    setValue(QStringLiteral("NOME"), name);
    setValue(QStringLiteral("FORMULARIO"), m_screen);
    setValue(QStringLiteral("COMPONENTE"), m_report);
    setValue(QStringLiteral("PADRAO"), QStringLiteral("N"));
    setValue(QStringLiteral("MODIFICADO"), toStoredTime(now));
    setValue(QStringLiteral("LAYOUT"), layout);
}

bool ReportTemplateTable::isSupplied() const
{
    const QVariant key = value(QStringLiteral("CHAVE_KORVANE"));
    return !key.isNull() && key.isValid();
}

double ReportTemplateTable::toStoredTime(const QDateTime &time)
{
    // Keeps the input's date and time fields but reads them as UTC. For example, 31/12/1899 12:00
    // is 36 h after the epoch, which is 129 600 000 ms / 86 400 000 = 1.5 days.
    return storedEpoch.msecsTo(QDateTime(time.date(), time.time(), Qt::UTC)) / 86400000.0;
}

QDateTime ReportTemplateTable::fromStoredTime(double days)
{
    // The reverse conversion: 1.5 days gives 31/12/1899 12:00, returned with the same fields in
    // the default local time spec.
    const QDateTime utc = storedEpoch.addMSecs(qRound64(days * 86400000.0));
    return QDateTime(utc.date(), utc.time());
}

} // namespace kivo
