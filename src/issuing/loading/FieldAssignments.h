#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kivo {

// The texts a load writes into the issuing screen's controls, by objectName, in the order
// the load writes them. A name that is no control ("payeeCode") is a member of the screen.
class FieldAssignments {
public:
    void set(const QString &name, const QString &text) { m_items.append({name, text}); }
    void clear(const QStringList &names);
    void append(const FieldAssignments &other) { m_items += other.m_items; }

    const QList<QPair<QString, QString>> &items() const { return m_items; }
    // The last text given to the name; empty when it was not given one.
    QString value(const QString &name) const;
    bool contains(const QString &name) const;

private:
    QList<QPair<QString, QString>> m_items;
};

// A database value as the screen shows it: money with thousands separator and two
// decimals, dates as dd/mm/yyyy, anything else as text; null is empty.
QString moneyText(const QVariant &value);
QString displayText(const QVariant &value);

} // namespace kivo
