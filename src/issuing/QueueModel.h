#pragma once

#include "CachedTableModel.h"

namespace kivo {

// The payment-order queue's grid: the mark ITEM as a check box the user clicks ("S" checked,
// "N" not) and the value as "###,##0.00" (empty when null).
class QueueModel : public CachedTableModel {
    Q_OBJECT
public:
    explicit QueueModel(CachedTable *table, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static QString valueText(const QVariant &value);

private:
    bool isColumn(const QModelIndex &index, const char *column) const;

    CachedTable *m_queue;
};

} // namespace kivo
