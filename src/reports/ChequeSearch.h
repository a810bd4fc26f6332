#pragma once

#include <QString>
#include <QVariantList>

namespace kivo {

// What the register screen's controls ask of a search.
struct ChequeSearchFilter {
    enum class Kind { None = -1, Conta, Banco, Impressora, Cheque }; // RGLocaliza's items
    enum class Order { Data, Cheque, Conta, Valor };                 // RadioOrdem's items

    QString recordedFrom, recordedTo; // recording-date period, as typed
    QString chequeFrom, chequeTo;     // cheque-date period, as typed
    Kind kind = Kind::None;
    QString text;                     // compared exactly with the chosen column
    bool inconsistencies = false;     // only rows whose payee differs from the one loaded
    Order order = Order::Data;
    bool byAccount = false;           // "por Banco e Conta"
};

// Builds the statement of the printed-cheques list: live rows of CHEQUE_CONTROLE, their key
// and grid columns, the bank's name (NULL for a bank the register of banks does not hold: the
// cheque is listed all the same) and the date written on the cheque (DATANOCHEQUE), every
// value a parameter.
class ChequeSearch {
public:
    enum class Field { None, RecordedFrom, RecordedTo, ChequeFrom, ChequeTo };

    struct Result {
        Field invalid = Field::None; // the field to fix, with its message
        QString message;
        QString sql;
        QVariantList params;
        bool ok() const { return invalid == Field::None; }
    };

    static Result build(const ChequeSearchFilter &filter);

    // "dd/mm/yyyy" from DIA, the month number of MES ("00" for a name that is not a month)
    // and ANO.
    static QString chequeDateSql();
    // The sortable "yyyymmdd" of the date written on the cheque, NULL when MES is not a
    // month name. The index IDX_CHEQUE_CONTROLE_DATACHEQUE is on this expression.
    static QString chequeDateKeySql();

    // Blank date field: its text without spaces is empty or "//".
    static bool isBlankDate(const QString &text);
};

} // namespace kivo
