/*
 * Sets up the payment-order cheque lookup as data. The Definition carries the caption, the number
 * and cheque columns, the default SQL over CHEQORD, the starting sort and a grid set-up callback,
 * and is handed to the LookupListDialog base at construction.
 */
#include "TLocalizaCheq.h"

#include "LookupGrid.h"

namespace kivo {

namespace {
LookupListDialog::Definition definition()
{
    LookupListDialog::Definition d;
    d.caption = QStringLiteral("Localizar O.P./Cheque");
    d.numberLabel = QStringLiteral("Ordem de Pagto.");
    // The number filter works on ORDPG and keeps the default match mode; the refund list sets
    // Contains.
    d.numberColumn = QStringLiteral("ORDPG");
    d.chequeColumn = QStringLiteral("CHEQN");
    // Lines still without a cheque number are listed too; only deductions are left out.
    d.defaultQuery = {QStringLiteral("SELECT ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR FROM CHEQORD"
                                     " WHERE CHEQN IS DISTINCT FROM 'DESCON'"),
                      {}};
    // Rows start sorted by order number, then by cheque within one order.
    d.initialOrder = {QStringLiteral("ORDPG"), QStringLiteral("CHEQN")};
    d.setUpGrid = [](LookupGrid &grid) {
        // Only five of the six selected columns are shown: CHEQORD is queried but gets no grid
        // column.
        grid.setColumns({QStringLiteral("ORDPG"), QStringLiteral("CONTA"), QStringLiteral("CHEQN"),
                         QStringLiteral("DTLAN"), QStringLiteral("VALOR")});
        grid.setColumnWidth(QStringLiteral("CHEQN"), 58);
        grid.setColumnWidth(QStringLiteral("DTLAN"), 70);
        grid.setColumnWidth(QStringLiteral("VALOR"), 96);
        grid.setDisplayFormat(QStringLiteral("DTLAN"), QStringLiteral("dd/mm/yyyy hh:nn"));
        grid.setDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,0.00"));
    };
    return d;
}
} // namespace

TLocalizaCheq::TLocalizaCheq(AppContext &context, TDM &dm, QWidget *parent)
    : LookupListDialog(context, dm, definition(), parent)
{
    setObjectName(QStringLiteral("LocalizaCheq"));
}

} // namespace kivo
