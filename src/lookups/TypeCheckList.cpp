/*
 * Lists the distinct values a query returns as checkable items, keeping each raw value in the
 * item's user role so an empty value can show a placeholder caption yet still be reported and
 * matched as empty text. Filling runs with signals blocked, so loading the list never emits
 * checkedChanged; later check changes reach it through itemChanged, whether the user or setChecked
 * makes them.
 */
#include "TypeCheckList.h"

#include "module/TDM.h"

namespace kivo {

namespace {
const int storedRole = Qt::UserRole;
}

TypeCheckList::TypeCheckList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, &TypeCheckList::checkedChanged);
}

void TypeCheckList::fill(TDM &dm, const QString &distinctQuery)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const QVariantList &row : dm.queryRows(distinctQuery)) {
        const QString type = row.value(0).toString();
        auto *item = new QListWidgetItem(type.isEmpty() ? QStringLiteral("(sem tipo)") : type, this);
        item->setData(storedRole, type);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList TypeCheckList::checkedItems() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            out << item(i)->data(storedRole).toString();
    return out;
}

void TypeCheckList::setChecked(const QString &type, bool checked)
{
    // Matches on the stored raw value rather than the caption, so the empty type is addressed by
    // empty text, and every item holding that value is changed.
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(storedRole).toString() == type)
            item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace kivo
