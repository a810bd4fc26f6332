#pragma once

#include <QString>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kivo {

class LookupGrid;

// Pieces every lookup dialog is built from.
namespace DialogParts {

// A button named as its control; Enter in a field never presses it.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption);
// `left` at the left edge, `right` at the right edge.
QHBoxLayout *buttonRow(std::initializer_list<QWidget *> left, std::initializer_list<QWidget *> right);
// A double click or Enter on the grid and `ok` close the dialog with OK, `cancel` with Cancel.
void closeWith(QDialog &dialog, LookupGrid &grid, QPushButton &ok, QPushButton &cancel);

} // namespace DialogParts

} // namespace kivo
