/*
 * Describes the revenue-refund lookup as a Definition handed to the LookupListDialog base:
 * caption, number and cheque columns, default SQL over RECEIT joined to RECDIS, starting order and
 * grid columns with their headers.
 */
#include "TLocalizaReceita.h"

#include "LookupGrid.h"

#include <QPushButton>

namespace kivo {

namespace {
LookupListDialog::Definition definition()
{
    LookupListDialog::Definition d;
    d.caption = QStringLiteral("Localizar Receita de Restituição");
    d.numberLabel = QStringLiteral("Nº Lançamento");
    d.numberColumn = QStringLiteral("NLANC");
    // Unlike the cheque list, the number filter is set to NumberMatch::Contains instead of the
    // default.
    d.numberMatch = LookupListDialog::NumberMatch::Contains;
    d.chequeColumn = QStringLiteral("CHEQUE");
    // Only negative amounts with a positive CODIF, from revenue lines marked EXTRA 'N' whose code
    // does not start with the excluded two-character prefix; the inner join on FICHA drops entries
    // with no RECDIS line.
    d.defaultQuery = {QStringLiteral("SELECT A.NLANC, A.CONTA, A.CHEQUE, A.DTLAN, A.VAREC FROM RECEIT A"
                                     " JOIN RECDIS R ON R.FICHA = A.FICHA"
                                     " WHERE R.EXTRA = 'N' AND SUBSTRING(R.CODRE FROM 1 FOR 2) <> '95'"
                                     " AND A.VAREC < 0 AND A.CODIF > 0"),
                      {}};
    d.initialOrder = {QStringLiteral("NLANC")};
    d.setUpGrid = [](LookupGrid &grid) {
        // The second list holds the headers for the same five columns, pair by pair.
        grid.setColumns({QStringLiteral("NLANC"), QStringLiteral("CONTA"), QStringLiteral("CHEQUE"),
                         QStringLiteral("DTLAN"), QStringLiteral("VAREC")},
                        {QStringLiteral("LANC."), QStringLiteral("CONTA"), QStringLiteral("CHEQUE"),
                         QStringLiteral("DATA "), QStringLiteral("VAREC")});
    };
    return d;
}
} // namespace

TLocalizaReceita::TLocalizaReceita(AppContext &context, TDM &dm, QWidget *parent)
    : LookupListDialog(context, dm, definition(), parent)
{
    setObjectName(QStringLiteral("LocalizaReceita"));
    // OK becomes the default button, so Enter accepts the dialog unless a widget takes the key
    // first.
    btnOK->setDefault(true);
}

} // namespace kivo
