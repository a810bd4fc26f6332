/*
 * Builds the register row of a printed cheque, either from the issuing screen or from a marked row
 * of a grouped payment. Both paths share one helper for the columns taken from the composed texts,
 * then each sets its own date, payee, printer, city and, for the screen, the commitment columns.
 * textColumns gives one ordered table of column names and members, so a writer can list the INSERT
 * columns and their values in the same order.
 */
#include "RegisterEntry.h"

#include "TextRoutines.h"

namespace kivo {

namespace {

// The columns every recorded cheque takes from its composed texts.
RegisterEntry entryFromTexts(const ChequeData &data, const ChequeTexts &texts)
{
    RegisterEntry entry;
    entry.bankCode = data.bankCode;
    entry.agency = data.agency;
    entry.account = data.account;
    entry.chequeNumber = texts.chequeNumber;
    entry.amount = texts.amount.toDouble();
    entry.fullAccount = texts.fullAccount;
    entry.amountLine1 = texts.amountLine1;
    entry.amountLine2 = texts.amountLine2;
    entry.day = texts.day;
    entry.monthName = texts.monthName;
    entry.year = texts.year;
    entry.history = data.history;
    entry.reference = texts.reference;
    entry.referenceType = texts.referenceType;
    entry.referenceKey1 = texts.referenceKey1;
    entry.referenceKey2 = texts.referenceKey2;
    return entry;
}

} // namespace

RegisterEntry RegisterEntry::forCheque(const ChequeData &data, const ChequeTexts &texts,
                                       const QString &printer, const QDate &today)
{
    RegisterEntry entry = entryFromTexts(data, texts);
    entry.date = today;
    // The payee passes through both SemAcentos and Maiusculas, while originalPayee passes through
    // SemAcentos alone.
    entry.payee = Maiusculas(SemAcentos(data.payee));
    entry.originalPayee = SemAcentos(data.originalPayee);
    entry.printer = printer;
    // Here the city goes through Maiusculas only; forQueueRow also applies SemAcentos to it.
    entry.city = Maiusculas(data.city);
    // The three commitment columns are copied only for a commitment with a non-blank number;
    // otherwise they stay empty, and the writer stores empty ones as null.
    if (data.sourceKind == SourceKind::Commitment && !data.commitmentNumber.trimmed().isEmpty()) {
        entry.functionalProgramme = data.functionalProgramme;
        entry.economicCategory = data.economicCategory;
        entry.localCode = data.localCode;
    }
    return entry;
}

RegisterEntry RegisterEntry::forQueueRow(const ChequeData &screen, const QueueCheque &row)
{
    // Composes the texts itself; callers that already hold the texts as printed use the
    // three-argument overload instead.
    return forQueueRow(screen, row, composeQueueCheque(screen, row));
}

RegisterEntry RegisterEntry::forQueueRow(const ChequeData &screen, const QueueCheque &row, const ChequeTexts &texts)
{
    // The screen and the row are merged into one ChequeData first, so entryFromTexts and the city
    // read the row's values where it has them.
    const ChequeData data = chequeOfQueueRow(screen, row);
    RegisterEntry entry = entryFromTexts(data, texts);
    entry.date = row.paymentDate;
    // A queue row has a single payee, so both columns get the same value.
    entry.payee = entry.originalPayee = Maiusculas(SemAcentos(row.payee));
    entry.printer = matrixPrinterText;
    entry.city = Maiusculas(SemAcentos(data.city));
    // Overrides the amount parsed from the texts with the row's own amount.
    entry.amount = row.amount.toDouble();
    return entry;
}

const QList<RegisterEntry::TextColumn> &RegisterEntry::textColumns()
{
    // Built once, on first call. After NUMERO, EMPRESA, DATA and VALOR, this order is the order of
    // the INSERT's columns.
    static const QList<TextColumn> columns = {
        {"BANCO", &RegisterEntry::bankCode},
        {"AGENCIA", &RegisterEntry::agency},
        {"CONTA", &RegisterEntry::account},
        {"CHEQUE", &RegisterEntry::chequeNumber},
        {"FAVORECIDO", &RegisterEntry::payee},
        {"FAVORECIDOORIG", &RegisterEntry::originalPayee},
        {"IMPRESSORA", &RegisterEntry::printer},
        {"CONTA_COMPLETA", &RegisterEntry::fullAccount},
        {"EXTENSO_LINHA1", &RegisterEntry::amountLine1},
        {"EXTENSO_LINHA2", &RegisterEntry::amountLine2},
        {"CIDADE", &RegisterEntry::city},
        {"DIA", &RegisterEntry::day},
        {"MES", &RegisterEntry::monthName},
        {"ANO", &RegisterEntry::year},
        {"HISTORICO", &RegisterEntry::history},
        {"REFERENCIA", &RegisterEntry::reference},
        {"CFPRO", &RegisterEntry::functionalProgramme},
        {"CATEC", &RegisterEntry::economicCategory},
        {"CODLO", &RegisterEntry::localCode},
        {"REF_TIPO", &RegisterEntry::referenceType},
        {"REF_CHAVE1", &RegisterEntry::referenceKey1},
        {"REF_CHAVE2", &RegisterEntry::referenceKey2},
    };
    return columns;
}

} // namespace kivo
