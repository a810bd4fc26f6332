/*
 * Runs the register screen's search. currentFilter reads the screen's fields into a filter, and
 * ChequeSearch::build turns it into SQL and parameters or names the date field to fix. CDSLocaliza
 * is then reopened with that SQL under a busy cursor. After a successful load, the filter is kept
 * in m_lastFilter, the grid's payee columns are shown or hidden, the value columns are widened,
 * the totals label is refreshed and the grid's current cell follows the dataset's current row. The
 * navigation handlers and refuseEmptyList act on CDSLocaliza and do nothing, or warn, when it is
 * closed or empty.
 */
#include "TfrmChequeRel.h"

#include "ChequeListModel.h"
#include "ChequeListTotals.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// The register screen's search: the filter its fields make, the list it loads, the totals
// and moving along the list.

namespace kivo {

namespace {

const QString atencao = QStringLiteral("ATENÇÃO");

// The busy cursor while the search runs, put back however it ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Restores the cursor on scope exit, also when opening the dataset throws, so the cursor never
    // stays busy.
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so that one instance sets and restores the override cursor exactly once.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

ChequeSearchFilter TfrmChequeRel::currentFilter() const
{
    ChequeSearchFilter filter;
    filter.recordedFrom = EvDateEdit1->displayText();
    filter.recordedTo = EvDateEdit2->displayText();
    filter.chequeFrom = evDatDataNoChDe->displayText();
    filter.chequeTo = evDatDataNoChAte->displayText();
    filter.kind = static_cast<ChequeSearchFilter::Kind>(RGLocalizaItems->checkedId());
    filter.text = MkEdtLocaliza->text();
    filter.inconsistencies = chInc->isChecked();
    // checkedId() is -1 when no order button is checked; qMax turns that into the first order (0).
    filter.order = static_cast<ChequeSearchFilter::Order>(qMax(0, RadioOrdemItems->checkedId()));
    // Grouping by account holds only when the button with id 1 is checked; any other id, or none,
    // means no grouping.
    filter.byAccount = rbAgruparItems->checkedId() == 1;
    return filter;
}

QLineEdit *TfrmChequeRel::dateField(ChequeSearch::Field field) const
{
    switch (field) {
    case ChequeSearch::Field::RecordedFrom: return EvDateEdit1;
    case ChequeSearch::Field::RecordedTo: return EvDateEdit2;
    case ChequeSearch::Field::ChequeFrom: return evDatDataNoChDe;
    case ChequeSearch::Field::ChequeTo: return evDatDataNoChAte;
    // None has no field, so the caller gets nullptr.
    case ChequeSearch::Field::None: break;
    }
    return nullptr;
}

void TfrmChequeRel::frm_Cheque_RelClick()
{
    const ChequeSearchFilter filter = currentFilter();
    const ChequeSearch::Result search = ChequeSearch::build(filter);
    if (!search.ok()) {
        m_context.prompt->show(atencao, search.message, PromptIcon::Information);
        dateField(search.invalid)->setFocus();
        return;
    }
    {
        // The cursor's scope ends right after the open, so the column and totals work below runs
        // with the normal cursor.
        BusyCursor busy;
        CDSLocaliza.close();
        CDSLocaliza.setSql(search.sql);
        CDSLocaliza.setParams(search.params);
        m_dm.open(CDSLocaliza);
    }
    // Kept only after the open succeeded, so it always describes the list on screen.
    m_lastFilter = filter;
    showPayeeColumns();
    fitValueColumns();
    showTotals();
    followCurrentRow(CDSLocaliza.currentRow());
}

void TfrmChequeRel::showPayeeColumns()
{
    const bool inconsistencies = chInc->isChecked();
    DBGCheques->setColumnHidden(ChequeListModel::originalPayeeColumn, !inconsistencies);
    // With inconsistencies, the payee column shrinks from 298 to 179 to make room for the original
    // payee beside it, also at 179.
    DBGCheques->setColumnWidth(ChequeListModel::originalPayeeColumn - 1, inconsistencies ? 179 : 298);
    DBGCheques->setColumnWidth(ChequeListModel::originalPayeeColumn, 179);
}

void TfrmChequeRel::fitValueColumns()
{
    // The payee columns keep their widths: a long name is cut rather than pushing the rest away.
    const QAbstractItemView *view = DBGCheques;
    // Only the columns left of the payee column are fitted; qMax widens a column to its content
    // but never narrows it.
    for (int column = 0; column < ChequeListModel::originalPayeeColumn - 1; ++column)
        DBGCheques->setColumnWidth(column, qMax(DBGCheques->columnWidth(column), view->sizeHintForColumn(column)));
}

void TfrmChequeRel::showTotals()
{
    lblTotais->setText(ChequeListTotals::of(CDSLocaliza).summary());
}

void TfrmChequeRel::followCurrentRow(int row)
{
    // Rows outside the model, such as -1 on an empty result, are ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex current = DBGCheques->currentIndex();
    // The current column is kept; with no current cell, the first column is used.
    if (!current.isValid() || current.row() != row)
        DBGCheques->setCurrentIndex(m_model->index(row, current.isValid() ? current.column() : 0));
}

void TfrmChequeRel::BBPrimeiro_RegistroClick()
{
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        CDSLocaliza.setCurrentRow(0);
}

void TfrmChequeRel::BBRegistro_AnteriorClick()
{
    if (CDSLocaliza.isOpen() && CDSLocaliza.currentRow() > 0)
        CDSLocaliza.setCurrentRow(CDSLocaliza.currentRow() - 1);
}

void TfrmChequeRel::BBProximo_RegistroClick()
{
    if (CDSLocaliza.isOpen() && CDSLocaliza.currentRow() + 1 < CDSLocaliza.rowCount())
        CDSLocaliza.setCurrentRow(CDSLocaliza.currentRow() + 1);
}

void TfrmChequeRel::BBUltimo_RegistroClick()
{
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        CDSLocaliza.setCurrentRow(CDSLocaliza.rowCount() - 1);
}

bool TfrmChequeRel::refuseEmptyList(const QString &text)
{
    // Returns true, after the warning, when the list is closed or empty, so callers stop there.
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        return false;
    m_context.prompt->show(atencao, text, PromptIcon::Information);
    return true;
}

} // namespace kivo
