#pragma once

#include "LookupListDialog.h"

namespace kivo {

// The revenue-refund list "Localizar Receita de Restituição": the caller's refunds, filtered
// by entry number (edtOp, containing) or by cheque (edtCheq, containing) as the user types.
// selectedRow() after OK: NLANC, CHEQUE and the other listed columns.
class TLocalizaReceita : public LookupListDialog {
    Q_OBJECT
public:
    // Opens the default list; setQuery replaces it.
    TLocalizaReceita(AppContext &context, TDM &dm, QWidget *parent = nullptr);
};

} // namespace kivo
