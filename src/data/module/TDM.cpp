/*
 * Holds the program's single database connection and its cached tables. Each table is defined once
 * at construction with its SQL, update table and keys, and is opened, saved or cancelled through
 * the connection. Conexao connects lazily. On the first call it tests and keeps the connection,
 * creates the cheque journal, checks the schema and replays kept cheques. On later calls it
 * reconnects and replays when the connection is lost. Queries and saves share activeTransaction
 * when one is active, and otherwise run in a transaction of their own that is committed when the
 * work ends.
 */
#include "TDM.h"

#include "register/ChequeJournal.h"
#include "register/ChequeRegister.h"
#include "register/ChequeRegisterTable.h"
#include "register/JournalReplay.h"

#include "ProgramTermination.h"
#include "ShowConstraintError.h"
#include "context/Prompt.h"
#include "DatabaseError.h"
#include "firebird/ConnectionLoss.h"
#include "firebird/Statement.h"
#include "schema/SchemaCheck.h"
#include "settings/InstallSettings.h"
#include "settings/LocateSettingsFolder.h"
#include "settings/ResolveInstallPath.h"
#include "settings/StationAccess.h"
#include "settings/TestDatabaseConnection.h"

#include <QScopeGuard>

namespace kivo {

namespace {

// Null layout measures read as the defaults of a new layout, under their own names so
// that a save writes them like any other column.
const QString LayoutSql = QStringLiteral(
    "SELECT BANCO, NOME, TOP1, LEFT1, TOP2, LEFT2, TOP3, LEFT3, TOP4, LEFT4, TOP5, LEFT5, "
    "TOP6, LEFT6, TOP7, LEFT7, "
    "COALESCE(PAGEH, 69) AS PAGEH, COALESCE(PAGEW, 176) AS PAGEW, "
    "COALESCE(ESPACAOEXTENSO, 5) AS ESPACAOEXTENSO "
    "FROM LAYOUT_CHEQUE WHERE BANCO = ?");

// A cheque line still without a number (CHEQN null) is listed: only 'DESCON' lines are not.
const QString CheqOrdSql = QStringLiteral(
    "SELECT O.ORDPGSEQ, C.ORDPG, C.CHEQORD, C.CONTA, C.CHEQN, C.DTLAN, C.VALOR, C.COMP, "
    "CAST(0 AS NUMERIC(15,2)) AS SALDOCONTA, D.BANCO, C.DTIMP, D.AGENCIA "
    "FROM CHEQORD C "
    "LEFT JOIN ORDPAG O ON O.ORDPG = C.ORDPG "
    "LEFT JOIN DESCON D ON D.CONTA = C.CONTA "
    "WHERE C.ORDPG = ? AND C.CHEQN IS DISTINCT FROM 'DESCON' "
    "ORDER BY C.CHEQORD");

// Without a WHERE clause; setDespesCondition appends one when given.
const QString DespesSql = QStringLiteral(
    "SELECT DESPES.VADEM, DESPES.SUBEM, DESPES.CODIF, DESFOR.NOME, DESPES.DESCO, DESPES.ANULA "
    "FROM DESPES "
    "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
    "JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF");

// With only the SQL given, no update table or keys are set, and the rule defaults to KeyOnly.
void define(CachedTable &table, const QString &sql, const QString &updateTable = {},
            const QStringList &keys = {},
            CachedTable::UpdateRule rule = CachedTable::UpdateRule::KeyOnly)
{
    table.setSql(sql);
    table.setUpdateTable(updateTable);
    table.setKeyColumns(keys);
    table.setUpdateRule(rule);
}

// Each row becomes a map from column name to value, in row order.
QList<QVariantMap> rowsOf(const CachedTable &table)
{
    QList<QVariantMap> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QVariantMap row;
        for (int c = 0; c < int(table.columns().size()); ++c)
            row.insert(table.columns()[std::size_t(c)].name, table.value(r, c));
        rows.append(row);
    }
    return rows;
}

} // namespace

TDM::TDM(Prompt &prompt, const Environment &environment,
         UnhandledErrorHandler::Handler appException, QObject *parent)
    : QObject(parent), m_prompt(prompt), m_environment(environment)
{
    DataModuleCreate(std::move(appException));
}

TDM::~TDM() = default;

void TDM::DataModuleCreate(UnhandledErrorHandler::Handler appException)
{
    // The handler is installed only when one is given; an empty handler leaves the current one in
    // place.
    if (appException)
        UnhandledErrorHandler::install(std::move(appException));
    TD = fb::TransactionOptions::readWrite();
    TDHabilitar = fb::TransactionOptions::readWrite();

    define(qrCliente, QStringLiteral("SELECT * FROM CADCLI"));
    define(cdsCliente, QStringLiteral("SELECT * FROM CADCLI"), QStringLiteral("CADCLI"),
           {QStringLiteral("CGC")});
    define(qrLogo, QStringLiteral("SELECT * FROM LOGO"));
    define(cdsLayoutChq, LayoutSql, QStringLiteral("LAYOUT_CHEQUE"), {QStringLiteral("BANCO")});
    // '001' is the bank used until openLayout names another, the same default openLayout uses for
    // an empty bank.
    cdsLayoutChq.setParams({QStringLiteral("001")});
    cdsLayoutChq.setRefreshAfterApply(true);
    cdsLayoutChq.setWriteAllColumns(true); // null measures read as their defaults are stored on save
    define(cdsBancos, QStringLiteral("SELECT * FROM BANCOS ORDER BY BANCO"), QStringLiteral("BANCOS"),
           {QStringLiteral("BANCO")}, CachedTable::UpdateRule::ChangedColumns);
    define(qrEntidade, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"));
    define(Despes, DespesSql);
    define(cdsCheqOrd, CheqOrdSql, QStringLiteral("CHEQORD"),
           {QStringLiteral("ORDPG"), QStringLiteral("CHEQORD")});
    // These columns come from the joins or are computed in the query, so they are kept out of the
    // CHEQORD writes.
    cdsCheqOrd.setExcludedColumns({QStringLiteral("ORDPGSEQ"), QStringLiteral("SALDOCONTA"),
                                   QStringLiteral("BANCO"), QStringLiteral("AGENCIA")});
    define(cdsPERS,
           QStringLiteral("SELECT P.*, B.NOME FROM CHEQUE_PERSONALIZADO P "
                          "LEFT JOIN BANCOS B ON B.BANCO = P.BANCO ORDER BY P.BANCO"),
           QStringLiteral("CHEQUE_PERSONALIZADO"), {QStringLiteral("BANCO")});
    cdsPERS.setExcludedColumns({QStringLiteral("NOME")});
    cdsPERS.setRefreshAfterApply(true);
    // EntityCode is read each time the lambda runs, not when the table is configured.
    ChequeRegisterTable::configure(cdsCHEQUE, [this] { return EntityCode.toInt(); });
    cdsCHEQUE.setRefreshAfterApply(true);
}

// It never returns normally: the thrown ProgramTermination carries exit code 1.
void TDM::endWith(const QString &text)
{
    m_prompt.show(QStringLiteral("Erro na Base de Dados"), text, PromptIcon::Error);
    throw ProgramTermination(1);
}

fb::Attachment TDM::ConexaoBeforeConnect()
{
    // Settings this user may not read would only show as a database not found.
    const QString unreadable = StationAccess::unreadableSettings(LocateInstallFile(m_environment));
    // Unreadable settings end the program before any connection is tried.
    if (!unreadable.isEmpty())
        endWith(unreadable + QStringLiteral("\rO Sistema será finalizado."));
    const InstallSettings settings = InstallSettings::read(m_environment);
    const QString file = settings.databaseFileName();
    // The tested connection is the one kept: opening the database twice would double the wait
    // at start-up, and an embedded engine would close and reopen the file in between.
    QString reason;
    std::optional<fb::Attachment> tested = OpenDatabaseConnection(m_environment, file, &reason);
    if (!tested) {
        // The engine's reason tells a missing file from one that another program holds or
        // whose lock folder the user may not use.
        const QString lockRefused = settings.serverMode() ? QString() : StationAccess::lockFolderRefused(m_environment);
        if (!lockRefused.isEmpty())
            endWith(lockRefused + QStringLiteral("\rO Sistema será finalizado."));
        QString text = QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
        if (!reason.trimmed().isEmpty())
            text += QLatin1Char('\r') + reason.trimmed();
        endWith(text);
    }
    // The parameters are kept so that reconnect can open the same database again.
    m_params = settings.connectionParams(ResolveInstallPath(m_environment, QStringLiteral("B")) + file);
    return std::move(*tested);
}

fb::Attachment &TDM::Conexao()
{
    // The journal is created before the schema check and the replay, because JournalReplay needs
    // both the connection and the journal.
    if (!m_conexao) {
        m_conexao = ConexaoBeforeConnect();
        m_journal = std::make_unique<ChequeJournal>(programFolderOf(m_environment), m_params.database, m_prompt);
        checkSchema();
        recordKeptCheques();
    } else if (!m_conexao->ping()) {
        reconnect();
        recordKeptCheques();
    }
    return *m_conexao;
}

void TDM::recordKeptCheques()
{
    // Its messages open a loop of their own, in which another action may reach here again.
    if (m_recordingKept)
        return;
    // The scope guard clears the flag even when the replay throws, so a later call can replay
    // again.
    m_recordingKept = true;
    const auto done = qScopeGuard([this] { m_recordingKept = false; });
    JournalReplay(*m_conexao, *m_journal, m_prompt, m_environment, TD).run();
}

ChequeRegister TDM::chequeRegister(Prompt &prompt, const Clock &clock)
{
    if (!m_journal)
        Conexao(); // the journal belongs to the database connected
    // The register receives a lambda, not the connection, so each use goes through Conexao and its
    // reconnect check.
    return ChequeRegister([this]() -> fb::Attachment & { return Conexao(); }, prompt, clock, m_environment,
                          EntityCode.toInt(), TD,
                          m_journal.get());
}

void TDM::checkSchema()
{
    // Told, and the program goes on: recording works on a database not yet upgraded.
    const SchemaCheck check = SchemaCheck::read(*m_conexao);
    if (!check.isUpToDate())
        m_prompt.show(QStringLiteral("Atenção"), check.outdatedMessage(m_params.database), PromptIcon::Warning);
}

void TDM::reconnect()
{
    // A transaction of the lost connection can neither commit nor roll back: its work is gone.
    activeTransaction.reset();
    try {
        // Assigned in place: whoever holds the connection sees the new one.
        *m_conexao = fb::Attachment::connect(m_params);
    } catch (const DatabaseError &error) {
        // Any connect failure is reported as a lost connection carrying the engine's SQL code.
        throw fb::ConnectionLost(error.sqlCode());
    }
}

bool TDM::isConnected() const
{
    return m_conexao && m_conexao->isOpen();
}

void TDM::startTransaction(const fb::TransactionOptions &descriptor)
{
    // An active transaction is reused, ignoring the descriptor; a new one is begun only when none
    // is active.
    if (!activeTransaction || !activeTransaction->isActive())
        activeTransaction = Conexao().begin(descriptor);
}

bool TDM::save(CachedTable &table)
{
    // A zero result counts as saved. Otherwise each apply failure of the table gets its own
    // explanation, and false is returned.
    if (saveCachedChanges(table, Conexao(), activeTransaction, TD) == 0)
        return true;
    for (const CachedTable::ApplyFailure &failure : table.applyFailures())
        ShowConstraintError(m_prompt, m_environment, failure.message);
    return false;
}

void TDM::cancel(CachedTable &table)
{
    cancelCachedChanges(table, activeTransaction);
}

void TDM::open(CachedTable &table)
{
    table.open(Conexao());
}

void TDM::openLayout(const QString &bank)
{
    cdsLayoutChq.setParams({bank.isEmpty() ? QStringLiteral("001") : bank});
    open(cdsLayoutChq);
}

void TDM::openCheqOrd(int order)
{
    cdsCheqOrd.setParams({order});
    open(cdsCheqOrd);
}

void TDM::setDespesCondition(const QString &where, const QVariantList &params)
{
    Despes.setSql(where.isEmpty() ? DespesSql : DespesSql + QStringLiteral(" WHERE ") + where);
    Despes.setParams(params);
}

QVariant TDM::cdsCheqOrdTotal() const
{
    return cdsCheqOrd.sum(QStringLiteral("VALOR"));
}

template <typename Work> auto TDM::inTransaction(bool writes, Work work)
{
    // Inside an active transaction the work joins it and nothing is committed here; the
    // transaction's owner commits.
    if (activeTransaction && activeTransaction->isActive())
        return work(*activeTransaction);
    // Reads use a read-only committed transaction and writes use TD. If the work throws, the own
    // transaction is never committed.
    fb::Transaction own = Conexao().begin(writes ? TD : fb::TransactionOptions::readOnlyCommitted());
    auto result = work(own);
    own.commit();
    return result;
}

QVariant TDM::queryValue(const QString &sql, const QVariantList &params)
{
    return inTransaction(false, [&](fb::Transaction &t) { return fb::queryValue(t, sql, params); });
}

std::vector<QVariantList> TDM::queryRows(const QString &sql, const QVariantList &params)
{
    return inTransaction(false, [&](fb::Transaction &t) { return fb::queryRows(t, sql, params); });
}

qint64 TDM::execute(const QString &sql, const QVariantList &params)
{
    return inTransaction(true, [&](fb::Transaction &t) { return fb::execute(t, sql, params); });
}

QList<QVariantMap> TDM::reportPipeline(const QString &name)
{
    // Only 'Cliente' and 'Logotipo' are served; any other name gives no rows.
    CachedTable *table = name == QLatin1String("Cliente")    ? &cdsCliente
                       : name == QLatin1String("Logotipo") ? &qrLogo
                                                           : nullptr;
    if (!table)
        return {};
    const bool wasOpen = table->isOpen();
    if (!wasOpen)
        open(*table);
    QList<QVariantMap> rows = rowsOf(*table);
    // "Cliente" closes its data source when the report ends.
    if (!wasOpen || table == &cdsCliente)
        table->close();
    return rows;
}

} // namespace kivo
