/*
 * Binds line edits and combo boxes to columns of the current row of a CachedTable, in both
 * directions. Table signals call refresh(), which writes each control from displayText(). The
 * user's edits go through store(), which converts the text by the column's type and puts the row
 * into edit mode. Two flags keep the directions apart: m_storing stops the row's own change from
 * redrawing the box being typed in, and m_showing stops a combo set by refresh() from being stored
 * back.
 */
#include "FieldBinding.h"

#include "CachedTable.h"
#include "firebird/Statement.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace kivo {

namespace {

// These are the column types typed as digits. Only double takes a decimal part.
bool isNumeric(QMetaType type)
{
    return type == QMetaType::fromType<double>() || type == QMetaType::fromType<int>()
        || type == QMetaType::fromType<qint64>() || type == QMetaType::fromType<short>();
}

QMetaType columnType(const CachedTable &table, const QString &column)
{
    const int index = table.columnIndex(column);
    // An unknown column gives an invalid type, which parsed() stores as plain text.
    return index < 0 ? QMetaType() : fb::valueType(table.columns()[std::size_t(index)]);
}

// Either separator is taken as the decimal one: millimetres never have thousands.
QVariant parsed(QMetaType type, const QString &text)
{
    const QString trimmed = text.trimmed();
    // A blank box stores a null of the column's type.
    if (trimmed.isEmpty())
        return QVariant(type);
    if (type == QMetaType::fromType<double>())
        return QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // Text that is not an integer becomes 0.
    if (isNumeric(type))
        return trimmed.toLongLong();
    return text;
}

} // namespace

FieldBinding::FieldBinding(CachedTable &table, QObject *parent) : QObject(parent), m_table(table)
{
    connect(&m_table, &CachedTable::rowsReset, this, &FieldBinding::refresh);
    connect(&m_table, &CachedTable::currentRowChanged, this, &FieldBinding::refresh);
    // A row change caused by store() is skipped, so the box keeps its cursor. Changes from
    // elsewhere redraw every control.
    connect(&m_table, &CachedTable::rowChanged, this, [this] {
        if (!m_storing)
            refresh();
    });
}

void FieldBinding::bind(QLineEdit *edit, const QString &column)
{
    m_fields.append({edit, column});
    // textEdited fires only on user input; setText in show() does not fire it, so refresh does not
    // store.
    connect(edit, &QLineEdit::textEdited, this, [this, column](const QString &text) { store(column, text); });
}

void FieldBinding::bind(QComboBox *combo, const QString &column)
{
    m_fields.append({combo, column});
    // currentIndexChanged also fires when show() sets the index, which is why m_showing is
    // checked.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, column](int) {
        if (!m_showing)
            store(column, combo->currentText());
    });
}

void FieldBinding::store(const QString &column, const QString &text)
{
    // With the table closed, typing changes only the box.
    if (!m_table.isOpen())
        return;
    {
        // The box already shows what was typed; redrawing it would move the cursor.
        const QScopedValueRollback storing(m_storing, true);
        m_table.edit();
        m_table.setValue(column, parsed(columnType(m_table, column), text));
    }
    // The signal is sent after m_storing has been reset, so a listener's own changes redraw
    // normally.
    emit edited();
}

void FieldBinding::refresh()
{
    const QScopedValueRollback showing(m_showing, true);
    for (const Field &field : std::as_const(m_fields))
        show(field);
}

void FieldBinding::show(const Field &field)
{
    const QString text = displayText(field.column);
    if (auto *edit = qobject_cast<QLineEdit *>(field.control)) {
        if (m_table.isOpen() && m_table.columnIndex(field.column) >= 0) {
            const QMetaType type = columnType(m_table, field.column);
            // The patterns accept up to 5 digits and 3 decimals for doubles, as in "12345,678",
            // and up to 6 digits for integers.
            const QString pattern = type == QMetaType::fromType<double>() ? QStringLiteral("\\d{0,5}([,.]\\d{0,3})?")
                                  : isNumeric(type) ? QStringLiteral("\\d{0,6}")
                                                    : QString();
            // The validator is added once per box and then kept across refreshes.
            if (!pattern.isEmpty() && !edit->validator())
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
            const int size = m_table.textSize(field.column);
            // A size of 0 or less leaves the length unlimited.
            if (size > 0)
                edit->setMaxLength(size);
        }
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(field.control)) {
        // Text not found in the list gives -1, which clears the selection.
        combo->setCurrentIndex(combo->findText(text));
    }
}

QString FieldBinding::displayText(const QString &column) const
{
    if (!m_table.isOpen() || m_table.currentRow() < 0 || m_table.columnIndex(column) < 0)
        return {};
    const QVariant value = m_table.value(column);
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
    return value.toString();
}

} // namespace kivo
