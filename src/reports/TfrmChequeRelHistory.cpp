/*
 * Builds the history group under the grid and refreshes it whenever CDSLocaliza's current row
 * changes or its rows are reset. Events are read for the current row's NUMERO only when the table
 * is open, not empty and the ledger exists; otherwise the history is cleared. Whether the ledger
 * exists is read from the schema once and kept in m_hasLedger.
 */
#include "TfrmChequeRel.h"

#include "ChequeHistoryModel.h"
#include "Named.h"
#include "module/TDM.h"
#include "schema/SchemaCheck.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// The register screen's history of the selected cheque: who printed, reprinted, deleted,
// restored or voided it, on which station and when.

namespace kivo {

QWidget *TfrmChequeRel::buildHistory()
{
    auto *box = named(new QGroupBox(QStringLiteral(" Histórico do Cheque Selecionado "), this), "gbHistorico");
    auto *layout = new QVBoxLayout(box);
    DBGHistorico = named(new QTableView(box), "DBGHistorico");
    m_history = new ChequeHistoryModel(this);
    DBGHistorico->setModel(m_history);
    DBGHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGHistorico->verticalHeader()->hide();
    DBGHistorico->verticalHeader()->setDefaultSectionSize(DBGHistorico->fontMetrics().height() + 6);
    DBGHistorico->horizontalHeader()->setStretchLastSection(true);
    // Five column widths, with the last column also stretching. The fixed height fits exactly five
    // rows, plus the header and 4 px.
    const int widths[] = {140, 90, 260, 130, 130};
    for (int column = 0; column < int(std::size(widths)); ++column)
        DBGHistorico->setColumnWidth(column, widths[column]);
    DBGHistorico->setFixedHeight(DBGHistorico->verticalHeader()->defaultSectionSize() * 5
                                 + DBGHistorico->horizontalHeader()->sizeHint().height() + 4);
    lblHistorico = named(new QLabel(box), "lblHistorico");
    lblHistorico->setWordWrap(true);
    lblHistorico->hide();
    layout->addWidget(DBGHistorico);
    layout->addWidget(lblHistorico);
    connect(&CDSLocaliza, &CachedTable::currentRowChanged, this, [this] { showHistory(); });
    connect(&CDSLocaliza, &CachedTable::rowsReset, this, [this] { showHistory(); });
    return box;
}

void TfrmChequeRel::showHistory()
{
    QList<ChequeHistory::Event> events;
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty() && hasLedger())
        events = ChequeHistory::of(m_dm.Conexao(), CDSLocaliza.value(QStringLiteral("NUMERO")).toInt());
    // An empty list clears the history when there is no current cheque or no ledger.
    m_history->setEvents(std::move(events));
}

bool TfrmChequeRel::hasLedger()
{
    // A database not yet upgraded keeps no events: the screen says what to run instead.
    if (!m_hasLedger) {
        // Decided on the first call only: the grid is swapped for the message label when the
        // ledger is missing. Later calls return the kept value, so an upgrade made while the
        // dialog is open is not seen.
        m_hasLedger = SchemaCheck::read(m_dm.Conexao()).hasLedger();
        lblHistorico->setText(*m_hasLedger ? QString() : SchemaCheck::ledgerMissingMessage());
        lblHistorico->setVisible(!*m_hasLedger);
        DBGHistorico->setVisible(*m_hasLedger);
    }
    return *m_hasLedger;
}

} // namespace kivo
