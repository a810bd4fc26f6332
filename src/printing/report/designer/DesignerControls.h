#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace kivo {

// The edit controls of the property panels, made alike: named for tests, committing a
// value when the user finishes typing it rather than on every keystroke.
class DesignerControls {
public:
    static QDoubleSpinBox *millimetres(const char *objectName, double minimum, QWidget *parent);
    static QComboBox *choice(const char *objectName, bool editable, QWidget *parent);
    static QCheckBox *flag(const char *objectName, const QString &caption, QWidget *parent);
    // Shows a value without the change being taken for an edit of the user.
    static void show(QDoubleSpinBox *box, double value);
    static void show(QComboBox *box, const QString &text);
    static void show(QCheckBox *box, bool checked);
};

} // namespace kivo
