#pragma once

#include "SqlCondition.h"

#include <QString>
#include <QStringList>

namespace kivo {

// The condition builders of the search dialogs. Column names are the dialogs' own;
// every typed text becomes a bound value, LIKE patterns included.

// A masked field's text with every space (an unfilled position of the mask) turned into
// the one-character wildcard "_", for use as a LIKE prefix.
QString DEVOLVECOMTRACO(const QString &maskedText);

// `column` LIKE prefix: the masked text through DEVOLVECOMTRACO followed by "%".
// Characters other than the filled positions are matched literally.
SqlCondition maskedPrefix(const QString &column, const QString &maskedText);

// The word rule: the text split at ";" into trimmed words; the first (upper-cased) must
// begin the upper-cased column, every further one must occur in it; all joined with AND.
// "%" and "_" typed by the user are matched as themselves. Blank text gives no condition.
SqlCondition PESQUISA(const QString &column, const QString &text);

// One "column = item" per checked item ("column IS NULL" for an empty item), joined with
// OR in parentheses; no checked item gives no condition.
SqlCondition DEVOLVE_FILTRO_OU(const QStringList &checkedItems, const QString &column);

// A LIKE pattern matching `text` literally (with the escape character "\").
QString likeLiteral(const QString &text);

} // namespace kivo
