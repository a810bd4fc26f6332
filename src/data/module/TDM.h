#pragma once

#include "CachedTable.h"
#include "UnhandledErrorHandler.h"
#include "firebird/Attachment.h"
#include "firebird/Transaction.h"

#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace kivo {

class ChequeJournal;
class ChequeRegister;
class Clock;
class Environment;
class Prompt;

// The data module: the one database connection, the datasets several screens share, the
// transaction descriptors of every save and the entity the program works for.
class TDM : public QObject {
    Q_OBJECT
public:
    // `appException` becomes the application-wide handler of unhandled errors.
    TDM(Prompt &prompt, const Environment &environment,
        UnhandledErrorHandler::Handler appException = {}, QObject *parent = nullptr);
    ~TDM() override;

    // The connection, opened on first use after ConexaoBeforeConnect; a database the module's
    // upgrade has not reached yet is then told, with what to run and who runs it. A connection lost since
    // (server stopped, network down) is opened again here; while that fails, a DatabaseError
    // with connectionLossMessage is raised and the next call tries again. Each time it opens,
    // the cheques the station's journal keeps are recorded first.
    fb::Attachment &Conexao();
    bool isConnected() const;
    // The station the program runs on, which the ledger's events name.
    const Environment &environment() const { return m_environment; }

    // The register of printed cheques on this connection, for the entity: a cheque printed
    // while the server is out of reach is kept in the station's journal (the program folder),
    // and counts as printed until it is recorded.
    ChequeRegister chequeRegister(Prompt &prompt, const Clock &clock);

    // Descriptors of the saves (TD) and of the bank-enabling command (TDHabilitar), both
    // read committed, waiting on locks.
    fb::TransactionOptions TD;
    fb::TransactionOptions TDHabilitar;
    // The transaction a screen started with one of them, while it is active.
    std::optional<fb::Transaction> activeTransaction;
    // Starts a transaction with the descriptor unless one is active, which is then reused.
    void startTransaction(const fb::TransactionOptions &descriptor);

    // The saving convention of every screen, in activeTransaction (started with TD when none
    // is active): each failed change is explained to the user and everything is rolled back.
    // True when saved.
    bool save(CachedTable &table);
    // The cancelling convention: the pending edit and cached changes are dropped and the
    // active transaction rolled back.
    void cancel(CachedTable &table);

    // Set by the main window when it is shown.
    QString EntityCode;
    bool MultiEntity = false;

    // Shared datasets; open them with open(), which connects when needed.
    CachedTable qrCliente{QStringLiteral("qrCliente")};
    CachedTable cdsCliente{QStringLiteral("cdsCliente")};
    CachedTable qrLogo{QStringLiteral("qrLogo")};
    CachedTable cdsLayoutChq{QStringLiteral("cdsLayoutChq")};
    CachedTable cdsBancos{QStringLiteral("cdsBancos")};
    CachedTable qrEntidade{QStringLiteral("qrEntidade")};
    CachedTable Despes{QStringLiteral("Despes")};
    CachedTable cdsCheqOrd{QStringLiteral("cdsCheqOrd")};
    CachedTable cdsPERS{QStringLiteral("cdsPERS")};
    CachedTable cdsCHEQUE{QStringLiteral("cdsCHEQUE")};

    void open(CachedTable &table);
    // The page layout of one bank (parameter CODIGO; "001" when none is given).
    void openLayout(const QString &bank = QStringLiteral("001"));
    // The cheques of one payment order, without its 'DESCON' lines.
    void openCheqOrd(int order);
    // The commitments of the lookup, restricted by the issuing screen's condition.
    void setDespesCondition(const QString &where, const QVariantList &params);
    // The maintained aggregate of cdsCheqOrd: sum of VALOR.
    QVariant cdsCheqOrdTotal() const;

    // The short statements of qrAtualiza: run inside activeTransaction when one is active,
    // else in a short transaction of their own (committed when it wrote).
    QVariant queryValue(const QString &sql, const QVariantList &params = {});
    std::vector<QVariantList> queryRows(const QString &sql, const QVariantList &params = {});
    qint64 execute(const QString &sql, const QVariantList &params = {});

    // The report data sets "Cliente" (CADCLI) and "Logotipo" (LOGO): one map of column name
    // to value per row. Empty for any other name.
    QList<QVariantMap> reportPipeline(const QString &name);

    // Before the connection opens: the database must answer, or the program ends
    // (ProgramTermination) after telling the user. The connection that answered is returned.
    fb::Attachment ConexaoBeforeConnect();

private:
    // Tells the user why the program cannot go on, and ends it.
    [[noreturn]] void endWith(const QString &text);
    void reconnect();
    void checkSchema();
    void recordKeptCheques();
    void DataModuleCreate(UnhandledErrorHandler::Handler appException);
    template <typename Work> auto inTransaction(bool writes, Work work);

    Prompt &m_prompt;
    const Environment &m_environment;
    fb::ConnectionParams m_params;
    std::optional<fb::Attachment> m_conexao;
    std::unique_ptr<ChequeJournal> m_journal; // of the database connected
    bool m_recordingKept = false;
};

} // namespace kivo
