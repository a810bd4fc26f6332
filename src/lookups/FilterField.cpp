/*
 * Creates the QLineEdit filter fields the searches use, each named after its control, plus a
 * caption layout and the hint label. digits, upperCase and masked each start from text and then
 * add a validator, an input mask or a width limit.
 */
#include "FilterField.h"

#include "UpperCaseValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kivo::FilterField {

QLineEdit *text(QWidget *parent, const QString &name, int length)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    if (length > 0)
        field->setMaxLength(length);
    return field;
}

QLineEdit *digits(QWidget *parent, const QString &name, int digits)
{
    QLineEdit *field = text(parent, name, digits);
    // Accepts from zero up to `digits` digits, so an empty field is valid. For example, 6 gives
    // \d{0,6}.
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), field));
    // The width of `digits` plus three zeros leaves room for the text and the frame.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(digits + 3, QLatin1Char('0'))));
    return field;
}

QLineEdit *upperCase(QWidget *parent, const QString &name, int length)
{
    QLineEdit *field = text(parent, name, length);
    field->setValidator(new UpperCaseValidator(field));
    return field;
}

QLineEdit *masked(QWidget *parent, const QString &name, const QString &mask)
{
    QLineEdit *field = text(parent, name);
    // The "; " suffix makes unfilled positions spaces, which DEVOLVECOMTRACO later turns into "_"
    // wildcards.
    field->setInputMask(mask + QStringLiteral("; "));
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(mask.size() + 3, QLatin1Char('0'))));
    return field;
}

QVBoxLayout *captioned(QWidget *parent, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, parent);
    // The buddy lets a mnemonic in the caption move focus to the field.
    label->setBuddy(field);
    auto *box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(label);
    box->addWidget(field);
    return box;
}

QLabel *searchHint(QWidget *parent)
{
    auto *hint = new QLabel(QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU CLIQUE NO"
                                           " BOTÃO <PROCURAR>"),
                            parent);
    hint->setObjectName(QStringLiteral("lblDica"));
    hint->setStyleSheet(QStringLiteral("QLabel { color: #336273; font-weight: bold; }"));
    return hint;
}

} // namespace kivo::FilterField
