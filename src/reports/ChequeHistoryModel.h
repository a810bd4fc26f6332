#pragma once

#include "ChequeHistory.h"

#include <QAbstractTableModel>

namespace kivo {

// The history of the selected cheque on the register screen, one event a line.
class ChequeHistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setEvents(QList<ChequeHistory::Event> events);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ChequeHistory::Event> m_events;
};

} // namespace kivo
