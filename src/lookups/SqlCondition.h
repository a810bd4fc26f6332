#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kivo {

// A WHERE condition with ? placeholders and the values bound to them, in order. Typed
// text only ever travels in `values`; `text` holds our own column names and operators.
struct SqlCondition {
    QString text;
    QVariantList values;

    bool isEmpty() const { return text.isEmpty(); }
};

// Conditions gathered one by one and joined with AND (empty ones are skipped).
class SqlConditionList {
public:
    void add(const SqlCondition &condition);
    void add(const QString &text, const QVariantList &values = {});
    bool isEmpty() const { return m_parts.isEmpty(); }
    // "a AND b AND c" with every value in order; empty when nothing was added.
    SqlCondition joined(const QString &separator = QStringLiteral(" AND ")) const;
    // " WHERE a AND b", or nothing.
    QString whereClause() const;
    QVariantList values() const;

private:
    QStringList m_parts;
    QVariantList m_values;
};

} // namespace kivo
