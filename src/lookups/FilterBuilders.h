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

// `column` LIKE the typed text followed by "%", every character matched as itself.
SqlCondition likePrefix(const QString &column, const QString &text);

// The word rule: the text split at ";" into trimmed words; the first (upper-cased) must
// begin the upper-cased column, every further one must occur in it; all joined with AND.
// "%" and "_" typed by the user are matched as themselves. Blank text gives no condition.
SqlCondition PESQUISA(const QString &column, const QString &text);

// One "column = item" per checked item ("column IS NULL" for an empty item), joined with
// OR in parentheses; no checked item gives no condition.
SqlCondition DEVOLVE_FILTRO_OU(const QStringList &checkedItems, const QString &column);

// `column` = the trimmed typed text; blank text gives no condition.
SqlCondition textEquals(const QString &column, const QString &text);

// True when a masked text has no filled position.
bool isBlankMask(const QString &maskedText);

// `column` = the typed whole number; blank text gives no condition, text that is no number
// gives none and sets `error`.
SqlCondition numberEquals(const QString &column, const QString &text, QString &error);

// `column` = the date of a "dd/mm/yyyy" masked text; a blank mask gives no condition, a
// date that does not exist gives none and sets `error`.
SqlCondition dateEquals(const QString &column, const QString &maskedText, QString &error);

// A LIKE pattern matching `text` literally (with the escape character "\").
QString likeLiteral(const QString &text);

} // namespace kivo
