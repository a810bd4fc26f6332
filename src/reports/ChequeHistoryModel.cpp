/*
 * Presents a list of cheque events as a flat, read-only table with one row per event and one
 * column per title. setEvents replaces the whole list inside a model reset, so attached views
 * reload everything.
 */
#include "ChequeHistoryModel.h"

namespace kivo {

namespace {
// The column order here must match the switch in data, and the array's length sets columnCount.
const char *const titles[] = {"Data e Hora", "Evento", "Descrição", "Usuário do Banco", "Usuário do Sistema", "Estação"};
} // namespace

void ChequeHistoryModel::setEvents(QList<ChequeHistory::Event> events)
{
    beginResetModel();
    m_events = std::move(events);
    endResetModel();
}

int ChequeHistoryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a row's child, and this table has none.
    return parent.isValid() ? 0 : int(m_events.size());
}

int ChequeHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(titles));
}

QVariant ChequeHistoryModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_events.size())
        return {};
    const ChequeHistory::Event &event = m_events[index.row()];
    switch (index.column()) {
    // Day, month, year, then time to the second in 24-hour form.
    case 0: return event.at.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case 1: return ChequeHistory::eventText(event.event);
    case 2: return event.description;
    case 3: return event.databaseUser;
    case 4: return event.systemUser;
    case 5: return event.station;
    }
    return {};
}

QVariant ChequeHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Everything except horizontal display titles falls back to the base class, which gives row
    // numbers for vertical headers.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(titles[section]);
}

} // namespace kivo
