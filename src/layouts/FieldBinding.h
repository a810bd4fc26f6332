#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

namespace kivo {

class CachedTable;

// Keeps edit boxes showing the current row of a table and writes what the user types into
// that row, putting it into edit mode first. Numbers are shown and typed with the decimal
// comma; an empty box is a null value.
class FieldBinding : public QObject {
    Q_OBJECT
public:
    explicit FieldBinding(CachedTable &table, QObject *parent = nullptr);

    // The box accepts only what the column can hold (digits for numbers, its size for text).
    void bind(QLineEdit *edit, const QString &column);
    // A fixed list; choosing an item stores its text.
    void bind(QComboBox *combo, const QString &column);

    // Shows the current row (blank boxes when the table is closed or empty).
    void refresh();

signals:
    // The user changed a value; the row is being edited or inserted.
    void edited();

private:
    struct Field {
        QObject *control;
        QString column;
    };
    void store(const QString &column, const QString &text);
    void show(const Field &field);
    QString displayText(const QString &column) const;

    CachedTable &m_table;
    QList<Field> m_fields;
    bool m_storing = false;
    bool m_showing = false; // a value shown is not a value chosen
};

} // namespace kivo
