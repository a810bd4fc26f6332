#pragma once

#include "CachedTableModel.h"

#include <QStringList>

namespace kivo {

// The grid of the printed-cheques list: the register's columns in the screen's order, amounts
// as money, dates as dd/mm/yyyy, and the alternating row colours.
class ChequeListModel : public CachedTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        int width;      // pixels
        QString sample; // the widest usual value, when the width cannot show it
    };

    explicit ChequeListModel(CachedTable *table, QObject *parent = nullptr);

    // Columns in grid order; FAVORECIDOORIG is the one shown only for inconsistencies.
    static const QList<Column> &gridColumns();
    static constexpr int originalPayeeColumn = 8;

    // VALOR is stored as a double; it holds cents exactly once rounded.
    static qint64 cents(const QVariant &valor);
    // The text of a grid cell: money "1.234,56", dates dd/mm/yyyy, texts as stored.
    static QString cellText(const QString &field, const QVariant &value);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace kivo
