/*
 * Builds the property panels' spin boxes, combo boxes and check boxes with a shared setup. It
 * shows values in them with signals blocked, so showing a value never reaches the edit handlers
 * connected to them.
 */
#include "DesignerControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>

namespace kivo {

QDoubleSpinBox *DesignerControls::millimetres(const char *objectName, double minimum, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    // Three decimals match the thousandth that DesignModel::roundMm keeps. With tracking off,
    // valueChanged fires once, when typing ends.
    box->setDecimals(3);
    box->setRange(minimum, 10000);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setKeyboardTracking(false);
    return box;
}

QComboBox *DesignerControls::choice(const char *objectName, bool editable, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setEditable(editable);
    // Text the user types is not added to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QCheckBox *DesignerControls::flag(const char *objectName, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

void DesignerControls::show(QDoubleSpinBox *box, double value)
{
    const QSignalBlocker block(box);
    box->setValue(value);
}

void DesignerControls::show(QComboBox *box, const QString &text)
{
    const QSignalBlocker block(box);
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
}

void DesignerControls::show(QCheckBox *box, bool checked)
{
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

} // namespace kivo
