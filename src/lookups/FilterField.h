#pragma once

#include <QString>

class QLineEdit;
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

} // namespace FilterField

} // namespace kivo
