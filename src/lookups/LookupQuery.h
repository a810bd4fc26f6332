#pragma once

#include <QString>
#include <QVariantList>

namespace kivo {

// The statement a caller hands to a list dialog: a SELECT with ? placeholders and the
// values bound to them, in order.
struct LookupQuery {
    QString sql;
    QVariantList params;
};

} // namespace kivo
