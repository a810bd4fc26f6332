#include "ChequeRegisterTable.h"

#include "CachedTable.h"
#include "RegisterEntry.h"

namespace kivo {

namespace {

void setText(CachedTable &table, const QString &column, const QString &text)
{
    const int size = table.textSize(column);
    table.setValue(column, size > 0 ? text.left(size) : text);
}

} // namespace

void ChequeRegisterTable::configure(CachedTable &table, std::function<int()> entityCode)
{
    table.setSql(QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO IS NULL"));
    table.setUpdateTable(QStringLiteral("CHEQUE_CONTROLE"));
    table.setKeyColumns({QStringLiteral("NUMERO")});
    table.setUpdateRule(CachedTable::UpdateRule::KeyOnly);
    table.onNewRecord = [entityCode](CachedTable &t) {
        t.setValue(QStringLiteral("NUMERO"), 0);
        t.setValue(QStringLiteral("EMPRESA"), entityCode());
    };
    table.beforeInsertApply = [](CachedTable &t, fb::Transaction &transaction, int row) {
        const QVariant number = fb::queryValue(
            transaction,
            QStringLiteral("select CAST(gen_id(GEN_CHEQUES,1) AS INTEGER)AS CODIGO from RDB$DATABASE"));
        t.setCurrentRow(row);
        t.edit();
        t.setValue(QStringLiteral("NUMERO"), number);
        t.post();
    };
}

void ChequeRegisterTable::append(CachedTable &table, const RegisterEntry &entry)
{
    table.append();
    table.setValue(QStringLiteral("DATA"), entry.date);
    table.setValue(QStringLiteral("VALOR"), entry.amount);
    const std::pair<const char *, const QString *> texts[] = {
        {"BANCO", &entry.bankCode},
        {"AGENCIA", &entry.agency},
        {"CONTA", &entry.account},
        {"CHEQUE", &entry.chequeNumber},
        {"FAVORECIDO", &entry.payee},
        {"FAVORECIDOORIG", &entry.originalPayee},
        {"IMPRESSORA", &entry.printer},
        {"CONTA_COMPLETA", &entry.fullAccount},
        {"EXTENSO_LINHA1", &entry.amountLine1},
        {"EXTENSO_LINHA2", &entry.amountLine2},
        {"CIDADE", &entry.city},
        {"DIA", &entry.day},
        {"MES", &entry.monthName},
        {"ANO", &entry.year},
        {"HISTORICO", &entry.history},
        {"REFERENCIA", &entry.reference},
        {"REF_TIPO", &entry.referenceType},
        {"REF_CHAVE1", &entry.referenceKey1},
        {"REF_CHAVE2", &entry.referenceKey2},
    };
    for (const auto &[column, text] : texts)
        setText(table, QString::fromLatin1(column), *text);
    // Filled for commitments only; other cheques leave them null.
    const std::pair<const char *, const QString *> commitmentTexts[] = {
        {"CFPRO", &entry.functionalProgramme},
        {"CATEC", &entry.economicCategory},
        {"CODLO", &entry.localCode},
    };
    for (const auto &[column, text] : commitmentTexts) {
        if (!text->isEmpty())
            setText(table, QString::fromLatin1(column), *text);
    }
    table.post();
}

} // namespace kivo
