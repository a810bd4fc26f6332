/*
 * Shows the clerk one or more error boxes explaining a database error message. The message is
 * upper-cased for ASCII letters only, keeping its length, so positions found in the upper text
 * also index the original. It is then tested against independent rules, each of which may show its
 * own box. The maintenance-lock rule opens a separate connection to read the lock from CADCLI. A
 * general box follows when no rule matched or the lock could not be read.
 */
#include "ShowConstraintError.h"

#include "context/Prompt.h"
#include "firebird/Statement.h"
#include "settings/InstallSettings.h"
#include "settings/ResolveInstallPath.h"

namespace kivo {

namespace {

// Only a to z change: the database's accented letters stay as written.
QString asciiUpper(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

// '"' + the text from the word up to and including the next double quote.
QString quotedName(const QString &message, qsizetype at)
{
    // With no closing quote the rest of the message is taken. Example: at the position of 'FK_X"'
    // in 'constraint "FK_X" on' it returns '"FK_X"'.
    const qsizetype close = message.indexOf(QLatin1Char('"'), at);
    return QLatin1Char('"') + message.mid(at, close < 0 ? -1 : close - at + 1);
}

// The maintenance lock over a connection of its own; nothing when it is not on.
// Raises whatever the connection or the query raise.
std::optional<QString> maintenanceLockText(const Environment &environment, const QString &message)
{
    // A new attachment is built from the install settings and the 'B' install path. It is
    // committed and closed before the text is built, so the caller's connection is not used.
    const InstallSettings settings = InstallSettings::read(environment);
    fb::Attachment attachment = fb::Attachment::connect(settings.connectionParams(
        ResolveInstallPath(environment, QStringLiteral("B")) + settings.databaseFileName()));
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const auto rows =
        fb::queryRows(transaction, QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
    transaction.commit();
    attachment.close();
    // The lock counts as on only when the first CADCLI row has BLOQBANCO exactly 'S'.
    if (rows.empty() || rows.front().value(0).toString() != QLatin1String("S"))
        return std::nullopt;
    const QVariantList &lock = rows.front();
    return QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!"
                          "\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ")
        + lock.value(1).toString() + QStringLiteral("\rMensagem do usuário: ") + lock.value(2).toString()
        + QStringLiteral("\r\rErro:") + message;
}

} // namespace

bool ShowConstraintError(Prompt &prompt, const Environment &environment, const QString &message)
{
    // The rules are not exclusive: a message matching several of them shows several boxes in turn.
    const QString upper = asciiUpper(message);
    bool shown = false;
    bool lockReadFailed = false;
    const auto show = [&](const QString &text) {
        prompt.show(QStringLiteral("Erro"), text, PromptIcon::Error);
        shown = true;
    };

    if (const qsizetype at = upper.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); at >= 0)
        show(QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                            "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r "
                            "Checagem:")
             + quotedName(message, at));
    if (const qsizetype at = upper.indexOf(QLatin1String("FK_")); at >= 0)
        show(QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está "
                            "tentando alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave "
                            "estrangeira:")
             + quotedName(message, at));
    // This box shows the upper-cased message instead of the original.
    if (upper.contains(QLatin1String("UNIQUE INDEX")) || upper.contains(QLatin1String("PK_")))
        show(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA "
                            "Operação será cancelada.\r")
             + upper);
    if (upper.contains(QLatin1String("MUST HAVE A VALUE")))
        show(QStringLiteral("Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor"));
    // The accented letters of these texts stay lowercase because asciiUpper changes only a to z,
    // so the search texts must keep them as written.
    if (upper.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || upper.contains(QStringLiteral("FALHA CATASTRóFICA"))) {
        try {
            // When the lock is not on, the original message is shown as it is.
            show(maintenanceLockText(environment, message).value_or(message));
        } catch (...) {
            // The lock could not be read: the general text below explains the error, even
            // when an earlier rule already showed a box.
            lockReadFailed = true;
        }
    }
    if (!shown || lockReadFailed)
        show(QStringLiteral("Ocorreram Problemas...\r") + message);
    // The result is always true, whatever was shown.
    return true;
}

} // namespace kivo
