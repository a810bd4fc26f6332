#pragma once

#include "LookupQuery.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kivo {

struct AppContext;
class LookupGrid;
class LookupNavigator;
class TDM;

// A list of the caller's query with two typed filters: a number field and a cheque field.
// The field typed in last decides the filter; an empty field removes it.
class LookupListDialog : public QDialog {
    Q_OBJECT
public:
    enum class NumberMatch { Equal, Contains };
    struct Definition {
        QString caption;
        QString numberLabel;
        QString numberColumn;
        NumberMatch numberMatch = NumberMatch::Equal;
        QString chequeColumn;
        LookupQuery defaultQuery;
        QStringList initialOrder;
        // Columns, titles, widths and formats of the grid, set before the first list.
        std::function<void(LookupGrid &)> setUpGrid;
    };

    ~LookupListDialog() override;

    // Replaces the list's query and reopens it.
    void setQuery(const LookupQuery &query);

    // The chosen row after OK; empty when there is no row.
    QVariantMap selectedRow() const;
    QVariant value(const QString &column) const;

    // Typing here (or setting the text) filters the list by the number column.
    QLineEdit *edtOp;
    // Typing here (or setting the text) filters the list to cheques containing the text.
    QLineEdit *edtCheq;
    LookupGrid *grid;
    LookupNavigator *navigator;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

protected:
    LookupListDialog(AppContext &context, TDM &dm, const Definition &definition, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void filterBy(QLineEdit *field);
    bool moveByArrow(int key);

    TDM &m_dm;
    Definition m_definition;
};

} // namespace kivo
