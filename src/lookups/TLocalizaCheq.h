#pragma once

#include "LookupListDialog.h"

namespace kivo {

// The payment-order cheque list "Localizar O.P./Cheque": the caller's cheque lines, filtered
// by order number (edtOp, equal) or by cheque (edtCheq, containing) as the user types.
// selectedRow() after OK: ORDPG, CONTA, CHEQN and the other listed columns.
class TLocalizaCheq : public LookupListDialog {
    Q_OBJECT
public:
    // Opens the default list; setQuery replaces it.
    TLocalizaCheq(AppContext &context, TDM &dm, QWidget *parent = nullptr);
};

} // namespace kivo
