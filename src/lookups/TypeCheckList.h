#pragma once

#include <QListWidget>
#include <QStringList>

namespace kivo {

class TDM;

// The list of types a search can be restricted to, each with a check box; an empty type
// (accounts or transfers without one) is shown as "(sem tipo)".
class TypeCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TypeCheckList(QWidget *parent = nullptr);

    // Fills the list with the distinct values of the first column the query returns.
    void fill(TDM &dm, const QString &distinctQuery);
    // The checked types, as stored (empty text for the empty type).
    QStringList checkedItems() const;
    void setChecked(const QString &type, bool checked);

signals:
    void checkedChanged();
};

} // namespace kivo
