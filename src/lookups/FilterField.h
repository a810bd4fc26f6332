#pragma once

#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace kivo {

// Filter fields of the searches, named as their controls.
namespace FilterField {

// A field of at most `digits` digits.
QLineEdit *digits(QWidget *parent, const QString &name, int digits);
// A field shown and kept in capitals, of at most `length` characters (0: no limit).
QLineEdit *upperCase(QWidget *parent, const QString &name, int length = 0);
// A field of the given input mask whose unfilled positions show as spaces.
QLineEdit *masked(QWidget *parent, const QString &name, const QString &mask);
// A plain field of at most `length` characters (0: no limit).
QLineEdit *text(QWidget *parent, const QString &name, int length = 0);

// The field with its caption above it.
QVBoxLayout *captioned(QWidget *parent, const QString &caption, QWidget *field);
// The line of the search dialogs that says how to search.
QLabel *searchHint(QWidget *parent);

} // namespace FilterField

} // namespace kivo
