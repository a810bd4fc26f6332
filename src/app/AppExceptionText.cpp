/*
 * Turns the facts of an error no screen caught into the Portuguese message to show.
 * appExceptionText picks a path by the error's kind. Database errors first look their status codes
 * up in two code tables and one special code, then match the driver's English text, and last fall
 * back to a missing-column or generic message. Dataset errors try the same text matching and
 * otherwise show their own text. plain, information and structure fix caption and icon, and the
 * name helpers cut field, table and column names out of driver texts by fixed offsets and markers.
 */
#include "AppExceptionText.h"

#include <QHash>

namespace kivo {

namespace {

const QString Title = QStringLiteral("Cheque");
const QString StructureCaption = QStringLiteral("ERRO DE ESTRUTURA");
const QString UpdateHint = QStringLiteral("Atualize a estrutura dos arquivos!!!");
const QString WhereToUpdate = QStringLiteral(
    "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
const QString WhereToCorrect = QStringLiteral(
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
    "\"Correção da Estrutura\"!!!");

// The three download hints differ only in wording. A, which names the table file, follows a
// missing field. B follows a changed field type. C, which also offers the automatic updater,
// follows a column the server reports as unknown. Each ends with the site from the installation's
// SupportContacts.
QString downloadHintA(const SupportContacts &s)
{
    return QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                          "tabelas\"-\"TABDEF\" pela internet no site \"")
        + s.site + QStringLiteral("\" - \"Downloads\".");
}

QString downloadHintB(const SupportContacts &s)
{
    return QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                          "tabelas\" pela internet no site \"")
        + s.site + QStringLiteral("\" - \"Downloads\".");
}

QString downloadHintC(const SupportContacts &s)
{
    return QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                          "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                          "internet\" ou pelo site \"")
        + s.site + QStringLiteral("\" - \"Downloads\".");
}

// The three builders differ only in caption and icon: plain has no icon, information has the
// information icon, and structure has the same icon under StructureCaption.
PromptMessage plain(const QString &text)
{
    return {Title, text, PromptIcon::None, Ok, Ok};
}

PromptMessage information(const QString &text)
{
    return {Title, text, PromptIcon::Information, Ok, Ok};
}

PromptMessage structure(const QString &text)
{
    return {StructureCaption, text, PromptIcon::Information, Ok, Ok};
}

// A name taken from `from` on: it ends at a closing quote, a line feed or the end of the text.
QString nameFrom(const QString &text, qsizetype from)
{
    // A negative start, or one at or past the end, yields an empty name, so a marker found at the
    // very end of the text reads nothing beyond it.
    if (from < 0 || from >= text.size())
        return {};
    qsizetype end = from;
    // Both quote kinds end the name, so 'NOME' and "NOME" are cut alike; with no terminator the
    // name runs to the end of the text.
    while (end < text.size() && text[end] != QLatin1Char('\'') && text[end] != QLatin1Char('"')
           && text[end] != QLatin1Char('\n'))
        ++end;
    return text.mid(from, end - from);
}

// The text after a marker and one blank, up to the end of the name.
QString nameAfter(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    // The +1 skips the blank after the marker: "Field: NOME" gives NOME. An absent marker gives an
    // empty name.
    return at < 0 ? QString() : nameFrom(text, at + marker.size() + 1);
}

// "cdsX: Field 'NOME' ..." -> the field is past "Field", its blank and its opening quote.
QString quotedFieldName(const QString &m)
{
    // The 7 skips "Field", its blank and the opening quote. In "cdsX: Field 'NOME' not found",
    // Field is at 6, so the name starts at 13 and ends at the closing quote, giving NOME. Only
    // called on texts that contain "Field".
    return nameFrom(m, m.indexOf(QLatin1String("Field")) + 7);
}

// "V is not a valid value for field 'F'. The allowed range is A to B"
QString rangeText(const QString &m)
{
    const QString phrase = QStringLiteral("is not a valid value for field");
    const qsizetype at = m.indexOf(phrase);
    // The offending value is everything before the phrase, e.g. "150" in "150 is not a valid value
    // for field 'PercConsumo'. The allowed range is 0 to 100".
    const QString value = m.left(at).trimmed();
    // The field starts after the first single quote past the phrase and stops at the closing one.
    QString field = nameFrom(m, m.indexOf(QLatin1Char('\''), at) + 1).trimmed();
    const QString rangeMarker = QStringLiteral("The allowed range is");
    const qsizetype rangeAt = m.indexOf(rangeMarker, at);
    QString low, high;
    // Without the range sentence both limits stay empty; without " to " the whole rest becomes the
    // lower limit. For the example above, low is "0" and high is "100".
    if (rangeAt >= 0) {
        const QString range = m.mid(rangeAt + rangeMarker.size());
        const qsizetype to = range.indexOf(QLatin1String(" to "));
        low = (to < 0 ? range : range.left(to)).trimmed();
        high = to < 0 ? QString() : range.mid(to + 4).trimmed();
    }
    // Two field names get Portuguese labels; any other name is shown as the driver gave it.
    if (field == QLatin1String("PercConsumo"))
        field = QStringLiteral("Percentual de Consumo");
    else if (field == QLatin1String("PercPerda"))
        field = QStringLiteral("Percentual da Perda");
    // The value and the upper limit are each followed by a percent sign, so the example reads
    // <150%> and <100%>, with the field shown as Percentual de Consumo.
    return QStringLiteral("O Valor Informado de: <") + value + QStringLiteral("%> é Inválido!!  O Valor do Campo  <")
        + field + QStringLiteral(">  deve estar entre  <") + low + QStringLiteral(">  e  <") + high
        + QStringLiteral("%>");
}

const QHash<qint64, QString> &serverTexts()
{
    // Built once on the first call and shared afterwards; these texts are shown on their own,
    // without the driver's message, and \r separates their lines.
    static const QHash<qint64, QString> texts = {
        {335544321, QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")},
        {335544346, QStringLiteral("Tabelas de Sistema Corrompidas")},
        {335544363, QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")},
        {335544375, QStringLiteral(
             "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
             "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase "
             "Server não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o "
             "serviço INTERBASE SERVER está ativo")},
        {335544451, QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro "
                                   "pode estar sendo atualizado por outro Usuário")},
        {335544466, QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que "
                                   "dependem dele e que não foram excluídos")},
        {335544531, QStringLiteral("Voce não pode entrar com um Registro NULO.")},
        {335544665, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")},
        {335544676, QStringLiteral("Falta de Memória no Servidor Interbase")},
        {335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")},
        {335544741, QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o "
                                   "responsável pela rede na \rlocalidade selecionada ou tente mais tarde.")},
        {335544751, QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")},
        {335544753, QStringLiteral("Usuário Já Existente no Interbase")},
        {335544754, QStringLiteral("Erro Adicionando Usuário")},
        {335544755, QStringLiteral("Erro Modificando dados do Usuário")},
        {335544756, QStringLiteral("Erro deletando Usuário do Servidor Interbase")},
    };
    return texts;
}

// Texts followed by the driver's own message.
const QHash<qint64, QString> &serverTextsWithMessage()
{
    // Each of these texts is followed by ErrorFacts::message, which is why several end with a
    // blank.
    static const QHash<qint64, QString> texts = {
        {335544324, QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa")},
        {335544402, QStringLiteral("Internal ERROR. ")},
        {335544415, QStringLiteral("Internal ERROR. ")},
        {335544472, QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador")},
        {335544517, QStringLiteral("Exceção encontrata no banco de dados. ")},
        {335544706, QStringLiteral("O Nome do Servidor não foi Encontrado ")},
        {335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ")},
        {335544722, QStringLiteral("Erro na Conexão de Rede Local ")},
    };
    return texts;
}

// The first code of the status vector that has a text of its own.
std::optional<QString> serverText(const ErrorFacts &e, const SupportContacts &support)
{
    // Codes are tried in the order of the status vector, and the first one that any table knows
    // wins, even when a later code has a text too; an empty vector gives nothing.
    for (const qint64 code : e.codes) {
        if (const auto it = serverTexts().constFind(code); it != serverTexts().cend())
            return *it;
        if (const auto it = serverTextsWithMessage().constFind(code); it != serverTextsWithMessage().cend())
            return *it + e.message;
        // This one code is followed by SupportContacts::contact instead of the driver's message.
        if (code == 335544404)
            return QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está "
                                  "operando e contate ")
                + support.contact;
    }
    return std::nullopt;
}

std::optional<PromptMessage> datasetText(const QString &m, const SupportContacts &support)
{
    // Only the two field-structure checks ignore case; every other check below matches the
    // driver's English text exactly as written.
    const bool hasField = m.contains(QLatin1String("Field"));
    const QString upper = m.toUpper();
    // The table name is what precedes ": Field": for "cdsX: Field 'NOME' not found", Field is at 6
    // and left(4) gives cdsX. qMax keeps the count at 0 when Field starts the text.
    if (hasField && upper.contains(QLatin1String("NOT FOUND")))
        return structure(QStringLiteral("O Campo \"") + quotedFieldName(m)
                         + QStringLiteral("\" não foi encontrado na tabela ")
                         + m.left(qMax<qsizetype>(0, m.indexOf(QLatin1String("Field")) - 2))
                         + QStringLiteral("!! \r") + UpdateHint + QLatin1Char('\r') + WhereToUpdate
                         + QStringLiteral("\r\r") + downloadHintA(support));
    if (hasField && upper.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE")))
        return structure(QStringLiteral("O Tipo do Campo \"") + quotedFieldName(m)
                         + QStringLiteral("\" foi modificado !!  \r") + UpdateHint + QLatin1Char('\r')
                         + WhereToCorrect + QStringLiteral("\r\r") + downloadHintB(support));
    // The order of checks decides the message: the bare "Key violation" text gets the short
    // message here, while longer texts that contain it reach the later check, which appends the
    // driver's text.
    if (m == QLatin1String("Key violation"))
        return information(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"));
    if (m == QLatin1String("Master has detail records. Cannot delete or modify."))
        return information(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                                          "outro(s) cadastro(s).\r\rVerifique e tente novamente..."));
    if (m.contains(QLatin1String("a valid date")))
        return information(QStringLiteral("Data inválida, favor redigitá-la."));
    // The field name is taken by position: six characters are skipped at the start and the blank
    // before the phrase is dropped, so "Field NOME must have a value" gives NOME (at is 11, mid(6,
    // 4)).
    if (const qsizetype at = m.indexOf(QLatin1String("must have a value")); at >= 0)
        return information(QStringLiteral("O Campo ") + m.mid(6, qMax<qsizetype>(0, at - 7))
                           + QStringLiteral(" deve ser preenchido!!"));
    if (m.contains(QLatin1String("Record locked by another user")))
        return information(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                                          "usuário.\r\rVerifique, ou tente mais tarde."));
    if (m == QLatin1String("Record/Key deleted"))
        return information(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    // The name follows "Field:" and one blank; a text without that marker shows an empty name.
    if (m.contains(QLatin1String("Field value required")))
        return information(QStringLiteral("O Campo ") + nameAfter(m, QStringLiteral("Field:"))
                           + QStringLiteral(" deve ser preenchido!!"));
    if (m == QLatin1String("Cannot perform this operation on a closed dataset"))
        return information(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (m.contains(QLatin1String("There is no default printer currently selected")))
        return information(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (m.contains(QLatin1String("Table does not exist")))
        return information(QStringLiteral("O Arquivo não existe. -> ") + nameAfter(m, QStringLiteral("File:")));
    if (m.contains(QLatin1String("Dataset not in edit or insert mode")))
        return information(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (m.contains(QLatin1String("Cannot focus a disable")))
        return information(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (m.contains(QLatin1String("empty dataset")))
        return information(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (m.contains(QLatin1String("Circular datalinks are not")))
        return information(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (m.contains(QLatin1String("is not a valid floating point")))
        return information(QStringLiteral("Número inválido favor redigitá-lo!"));
    if (m.contains(QLatin1String("Key violation")))
        return information(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m);
    if (m.contains(QLatin1String("Invalid input value.")))
        return information(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                                          "para retornar o conteúdo anterior"));
    // The range text is checked last and rebuilt by rangeText; a text matching none of the checks
    // gives nothing, and the caller chooses the fallback.
    if (m.contains(QLatin1String("is not a valid value for field")))
        return information(rangeText(m));
    return std::nullopt;
}

PromptMessage otherText(const QString &m, const SupportContacts &support)
{
    // The search ignores case, so the server's "Column unknown" line is found whatever its casing;
    // the column itself is on the following line.
    const qsizetype at = m.toUpper().indexOf(QLatin1String("COLUMN UNKNOWN"));
    if (at >= 0) {
        // The server names the column on the next line ("-COLUNA" in its formatted text).
        const qsizetype lineEnd = m.indexOf(QLatin1Char('\n'), at);
        QString column;
        if (lineEnd >= 0) {
            const qsizetype next = m.indexOf(QLatin1Char('\n'), lineEnd + 1);
            // The column runs to the next line feed or to the end of the text, and the dash the
            // server puts before it is dropped; with no line feed after the marker the name stays
            // empty.
            column = m.mid(lineEnd + 1, next < 0 ? -1 : next - lineEnd - 1).trimmed();
            if (column.startsWith(QLatin1Char('-')))
                column.remove(0, 1);
        }
        return structure(QStringLiteral("O Campo \"") + column
                         + QStringLiteral("\" não foi encontrado na tabela !! \r") + UpdateHint
                         + QLatin1Char('\r') + WhereToUpdate + QStringLiteral("\r\r") + downloadHintC(support));
    }
    // Every other text is shown whole after a fixed Portuguese prefix, so otherText always yields
    // a message.
    return plain(QStringLiteral("O seguinte erro ocorreu.\rErro:") + m);
}

} // namespace

std::optional<PromptMessage> appExceptionText(const ErrorFacts &error, const SupportContacts &support)
{
    const QString &m = error.message;
    // The only path that yields nothing is a dataset error whose text is empty and matches no
    // check; database, conversion and other errors always produce a message.
    switch (error.kind) {
    case ErrorFacts::Kind::Database:
        // A known status code wins over any text matching, and its message is plain, without the
        // information icon.
        if (const auto text = serverText(error, support))
            return plain(*text);
        // Codes without a text of their own must not vanish: the texts decide.
        if (auto message = datasetText(m, support))
            return message;
        return otherText(m, support);
    case ErrorFacts::Kind::Dataset:
        if (auto message = datasetText(m, support))
            return message;
        // An unrecognised dataset text is shown as it is, under the information icon.
        return m.isEmpty() ? std::nullopt : std::optional(information(m));
    case ErrorFacts::Kind::Conversion:
        return plain(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro "
                                    "da faixa permitida! O seguinte Erro Ocorreu:")
                     + m);
    // Other errors leave the switch for the same fallback that database errors reach last.
    case ErrorFacts::Kind::Other:
        break;
    }
    return otherText(m, support);
}

} // namespace kivo
