/*
 * Reads, in one read-only transaction, the connected user, the role, the database owner and the
 * last upgrade step recorded. It then words the Portuguese messages shown when the database is
 * behind or lacks the ledger. The outdated message names the user, the command to run and, when
 * the user may not change the schema, the owner who must run it.
 */
#include "SchemaCheck.h"

#include "DatabaseError.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "register/RegisterFailures.h"

namespace kivo {

SchemaCheck SchemaCheck::read(fb::Attachment &attachment)
{
    SchemaCheck check;
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    // TRIM drops trailing blanks so the values compare equal to plain names such as SYSDBA below.
    const QVariantList who = fb::queryRows(transaction,
                                           QStringLiteral("SELECT TRIM(CURRENT_USER), TRIM(CURRENT_ROLE), TRIM(MON$OWNER) "
                                                          "FROM MON$DATABASE"))
                                 .front();
    check.user = who[0].toString();
    check.owner = who[2].toString();
    // The role, read at index 1, is used only for this test and is not kept.
    check.mayChangeSchema = check.user == check.owner || check.user == u"SYSDBA" || who[1].toString() == u"RDB$ADMIN";
    try {
        // isUpToDate and hasLedger compare this against LatestStep and LedgerStep, both 6; a
        // database at step 5 is outdated and has no ledger.
        check.appliedStep = fb::queryValue(transaction, QStringLiteral("SELECT MAX(PASSO) FROM CHEQUE_ATUALIZACAO")).toInt();
    } catch (const DatabaseError &error) {
        // A database never upgraded has no record of the steps.
        if (!isMissingObject(error))
            throw;
    }
    transaction.commit();
    return check;
}

QString SchemaCheck::outdatedMessage(const QString &database) const
{
    // %1 is the database, %2 the applied step, %3 the latest, giving for example "é o 4 de 6".
    const QString behind =
        QStringLiteral("A base de dados %1 não está atualizada para o módulo de cheques: o último passo de "
                       "atualização registrado nela é o %2 de %3.\r\n")
            .arg(database)
            .arg(appliedStep)
            .arg(LatestStep);
    const QString command = QStringLiteral("upgrade-database.sh %1").arg(database);
    const QString meanwhile = QStringLiteral("\r\nAté lá os cheques continuam sendo impressos e gravados na lista de "
                                             "cheques impressos.");
    // A user who may change the schema is told to run the command personally; anyone else is told
    // to ask the administrator, and the owner's name is filled into %2.
    if (mayChangeSchema)
        return behind
            + QStringLiteral("O seu usuário (%1) pode alterar a base de dados: feche o programa nas estações e execute "
                             "a atualização que acompanha o programa, como %1:\r\n    %2")
                  .arg(user, command)
            + meanwhile;
    return behind
        + QStringLiteral("O seu usuário (%1) não pode alterar a base de dados. Peça ao administrador do banco de "
                         "dados que execute a atualização que acompanha o programa, como dono da base de dados (%2) "
                         "ou SYSDBA:\r\n    %3")
              .arg(user, owner, command)
        + meanwhile;
}

// Needs no database read, so screens can show it without a connection.
QString SchemaCheck::ledgerMissingMessage()
{
    return QStringLiteral("O controle de talões de cheques ainda não existe nesta base de dados. Para usá-lo, a base "
                          "de dados deve ser atualizada com upgrade-database.sh pelo dono da base de dados ou pelo "
                          "SYSDBA. Até lá os cheques continuam sendo impressos e gravados como antes.");
}

} // namespace kivo
