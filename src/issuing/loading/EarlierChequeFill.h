#pragma once

#include "FieldAssignments.h"

#include <QVariantMap>
#include <functional>
#include <optional>

namespace kivo {

// A document printed before lends its cheque's bank, account, agency and number to the fields
// the user left empty (blanks count as empty); fields the user filled are kept. With no earlier
// cheque the empty fields are cleared.
class EarlierChequeFill {
public:
    // `current` gives a field's text by objectName.
    static FieldAssignments fill(const std::function<QString(const QString &)> &current,
                                 const std::optional<QVariantMap> &earlier);
};

} // namespace kivo
