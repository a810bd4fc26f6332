/*
 * Builds and drives the payment-order queue panel on the issuing screen: the filter fields, the
 * grid over the screen's cdsOrdPag table, its mark menu, and the buttons that show and hide the
 * panel. A search checks the filters, builds the grouped statement in searchQuery and reopens
 * cdsOrdPag with it. Every row comes back marked. The print command reads the marked rows through
 * request, checks noneMarked, and unmarks the printed rows through unmark, all by row position.
 * The panel is placed by hand over the screen on each resize.
 */
#include "PaymentOrderQueue.h"

#include "DateText.h"
#include "Error.h"
#include "Named.h"
#include "QueueModel.h"
#include "RowColourDelegate.h"
#include "TFListConta.h"
#include "TImpCheque.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <cmath>

namespace kivo {

namespace {

// The line conditions shared by the rows and the orders they are restricted to.
QString lineConditions(const QString &line)
{
    // Each use takes one parameter, the account pattern, and searchQuery uses it twice. Lines
    // whose cheque number is NULL, 'DESCON', '0' or empty are never queued.
    return QStringLiteral("%1.CHEQN IS NOT NULL AND %1.CHEQN NOT IN ('DESCON', '0', '') AND %1.CONTA LIKE ?")
        .arg(line);
}

std::optional<QDate> dateOf(const QLineEdit *field)
{
    try {
        // Text that parseDateText rejects with ConversionError reads as no date; any other
        // exception passes through.
        return parseDateText(field->text());
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

bool blankDate(const QLineEdit *field)
{
    // text() still holds the mask's slashes, so a field is blank when it has no digit, not when it
    // is empty.
    for (QChar c : field->text())
        if (c.isDigit())
            return false;
    return true;
}

} // namespace

PaymentOrderQueue::PaymentOrderQueue(TImpCheque &screen, AppContext &context, TDM &dm, std::function<void()> print)
    : QObject(&screen), m_screen(screen), m_context(context), m_dm(dm), m_print(std::move(print))
{
    buildControls();
    // Watching the screen lets each resize place the panel again.
    screen.installEventFilter(this);
}

void PaymentOrderQueue::buildControls()
{
    QGroupBox *panel = m_screen.grupoListaOrdem;
    auto *grid = new QGridLayout(panel);
    auto caption = [panel](const QString &text) { return new QLabel(text, panel); };

    dtPagINI = named(new QLineEdit(panel), "dtPagINI");
    dtPagFIM = named(new QLineEdit(panel), "dtPagFIM");
    for (QLineEdit *date : {dtPagINI, dtPagFIM}) {
        date->setInputMask(QStringLiteral("99/99/9999"));
        date->setMaximumWidth(110);
    }
    edOrdemINI = named(new QLineEdit(panel), "edOrdemINI");
    edOrdemFIM = named(new QLineEdit(panel), "edOrdemFIM");
    for (QLineEdit *order : {edOrdemINI, edOrdemFIM}) {
        // The validator keeps order text to digits no greater than 999999999, which the search
        // reads with toLongLong.
        order->setValidator(new QIntValidator(0, 999999999, order));
        order->setMaximumWidth(110);
    }
    edContaFilter = named(new QLineEdit(panel), "edContaFilter");
    edContaFilter->setMaximumWidth(140);
    // Its focus-out, caught in eventFilter, refreshes lblConta with the account's RECUR.
    edContaFilter->installEventFilter(this);
    spConta = named(new QToolButton(panel), "spConta");
    spConta->setText(QStringLiteral("..."));
    lblConta = named(new QLabel(panel), "lblConta");
    btnPesqOrdem = named(new QPushButton(QStringLiteral("Pesquisar Ordens"), panel), "btnPesqOrdem");
    btnLista = named(new QPushButton(QStringLiteral("&Imprime Cheque"), panel), "btnLista");
    RzBitBtn1 = named(new QPushButton(QStringLiteral("Voltar"), panel), "RzBitBtn1");

    grid->addWidget(caption(QStringLiteral("Período Data")), 0, 0);
    grid->addWidget(dtPagINI, 0, 1);
    grid->addWidget(caption(QStringLiteral("até")), 0, 2);
    grid->addWidget(dtPagFIM, 0, 3);
    grid->addWidget(caption(QStringLiteral("Sequência de OPs")), 1, 0);
    grid->addWidget(edOrdemINI, 1, 1);
    grid->addWidget(caption(QStringLiteral("até")), 1, 2);
    grid->addWidget(edOrdemFIM, 1, 3);
    grid->addWidget(caption(QStringLiteral("Seleciona Conta")), 2, 0);
    grid->addWidget(edContaFilter, 2, 1);
    grid->addWidget(spConta, 2, 2);
    grid->addWidget(lblConta, 2, 3, 1, 2);
    grid->addWidget(btnPesqOrdem, 0, 5);
    grid->addWidget(btnLista, 1, 5);
    grid->addWidget(RzBitBtn1, 2, 5);
    grid->setColumnStretch(4, 1);

    grid->addWidget(caption(QStringLiteral("  Lista de Cheques [Marque/Desmarque para Imprimir]")), 3, 0, 1, 6);
    wwDBGrid1 = named(new QTableView(panel), "wwDBGrid1");
    m_model = new QueueModel(&m_screen.cdsOrdPag, wwDBGrid1);
    wwDBGrid1->setModel(m_model);
    wwDBGrid1->setItemDelegate(
        new RowColourDelegate(QColor(218, 218, 197), QColor(249, 249, 247), QColor(255, 182, 108), wwDBGrid1));
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    wwDBGrid1->verticalHeader()->hide();
    wwDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Widths are counted in average characters plus 12 pixels, and never go under 40. With a
    // 7-pixel average, column 0 gets 4 × 7 + 12 = 40 and column 1 gets 10 × 7 + 12 = 82.
    const QList<int> widths = {4, 10, 11, 64, 15};
    const int charWidth = wwDBGrid1->fontMetrics().averageCharWidth();
    for (int column = 0; column < widths.size(); ++column)
        wwDBGrid1->setColumnWidth(column, std::max(widths[column] * charWidth + 12, 40));
    // The name takes the free width; the value keeps its own, next to it.
    wwDBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    grid->addWidget(wwDBGrid1, 4, 0, 1, 6);
    grid->setRowStretch(4, 1);
    statusOP = named(new QLabel(panel), "statusOP");
    statusOP->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(statusOP, 5, 0, 1, 6);

    popOP = named(new QMenu(wwDBGrid1), "popOP");
    MarcarTodos1 = named(popOP->addAction(QStringLiteral("Marcar Todos")), "MarcarTodos1");
    DesmarcarTodos1 = named(popOP->addAction(QStringLiteral("Desmarcar Todos")), "DesmarcarTodos1");

    connect(m_screen.btnOrdemMais, &QPushButton::clicked, this, &PaymentOrderQueue::btnOrdemMaisClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &PaymentOrderQueue::RzBitBtn1Click);
    connect(spConta, &QToolButton::clicked, this, &PaymentOrderQueue::spContaClick);
    connect(btnPesqOrdem, &QPushButton::clicked, this, &PaymentOrderQueue::btnPesqOrdemClick);
    connect(btnLista, &QPushButton::clicked, this, [this] { m_print(); });
    connect(MarcarTodos1, &QAction::triggered, this, &PaymentOrderQueue::MarcarTodos1Click);
    connect(DesmarcarTodos1, &QAction::triggered, this, &PaymentOrderQueue::DesmarcarTodos1Click);
    // The point arrives in the viewport's coordinates, so the viewport maps it to global
    // coordinates for the menu.
    connect(wwDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popOP->popup(wwDBGrid1->viewport()->mapToGlobal(at)); });
}

bool PaymentOrderQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edContaFilter && event->type() == QEvent::FocusOut)
        edContaFilterExit();
    if (watched == &m_screen && event->type() == QEvent::Resize)
        placePanel();
    // Neither event is consumed: the field still loses focus and the screen still resizes as
    // usual.
    return QObject::eventFilter(watched, event);
}

// The queue lies over the screen's top, as a panel of its own, as wide as the screen.
void PaymentOrderQueue::placePanel()
{
    // The panel sits 2 pixels down and is at most 578 high, less on a shorter screen; a 500-high
    // screen gives 498.
    m_screen.grupoListaOrdem->setGeometry(0, 2, m_screen.width(), std::min(578, m_screen.height() - 2));
}

void PaymentOrderQueue::btnOrdemMaisClick()
{
    QGroupBox *panel = m_screen.grupoListaOrdem;
    // The panel leaves the screen's layout first, or the layout would reset the geometry that
    // placePanel sets.
    if (QLayout *layout = m_screen.layout())
        layout->removeWidget(panel);
    placePanel();
    // Filling the background keeps the controls beneath from showing through, and raise puts the
    // panel above them.
    panel->setAutoFillBackground(true);
    panel->show();
    panel->raise();
    edContaFilter->setFocus(Qt::OtherFocusReason);
}

void PaymentOrderQueue::RzBitBtn1Click()
{
    m_screen.grupoListaOrdem->hide();
}

void PaymentOrderQueue::spContaClick()
{
    TFListConta list(m_context, m_dm, {}, &m_screen);
    // Accepting a pick fills the filter and refreshes lblConta the same way leaving the field
    // does. Focus returns to the filter either way.
    if (list.exec() == QDialog::Accepted) {
        edContaFilter->setText(list.conta());
        edContaFilterExit();
    }
    edContaFilter->setFocus(Qt::OtherFocusReason);
}

void PaymentOrderQueue::edContaFilterExit()
{
    // FIRST 1 takes a single RECUR even when the typed pattern matches several accounts. No match
    // leaves the label empty.
    const QVariant recur =
        m_dm.queryValue(QStringLiteral("SELECT FIRST 1 RECUR FROM DESCON WHERE CONTA LIKE ?"), {edContaFilter->text()});
    lblConta->setText(recur.toString());
}

void PaymentOrderQueue::warn(const QString &text, QLineEdit *field)
{
    m_context.prompt->show(QStringLiteral("Atenção"), text, PromptIcon::Warning);
    field->setFocus(Qt::OtherFocusReason);
}

void PaymentOrderQueue::btnPesqOrdemClick()
{
    const QString suffix = QStringLiteral(", Corrija antes de Pesquisar as Ordens de Pagamento!");
    Filter filter;
    filter.account = edContaFilter->text().trimmed();
    // Checks run in screen order and stop at the first failure, with focus on its field: the
    // account, then the dates, then the order numbers.
    if (filter.account.isEmpty())
        return warn(QStringLiteral("Selecionar uma Conta antes de Pesquisar as Ordens de Pagamento!"), edContaFilter);
    // Dates are checked only when either field has a digit. Then both must parse, so one date
    // alone is refused.
    if (!blankDate(dtPagINI) || !blankDate(dtPagFIM)) {
        const std::optional<QDate> first = dateOf(dtPagINI);
        if (!first)
            return warn(QStringLiteral("Data Inicial Incorreta") + suffix, dtPagINI);
        const std::optional<QDate> last = dateOf(dtPagFIM);
        if (!last)
            return warn(QStringLiteral("Data Final Incorreta") + suffix, dtPagFIM);
        filter.firstDate = *first;
        filter.lastDate = *last;
    }
    const QString firstOrder = edOrdemINI->text().trimmed();
    const QString lastOrder = edOrdemFIM->text().trimmed();
    // Order numbers likewise go both or neither; neither leaves firstOrder null, so the sequence
    // range is left out.
    if (!firstOrder.isEmpty() || !lastOrder.isEmpty()) {
        if (firstOrder.isEmpty())
            return warn(QStringLiteral("OP Inicial não pode ser vázio") + suffix, edOrdemINI);
        if (lastOrder.isEmpty())
            return warn(QStringLiteral("OP Final não pode ser vázio") + suffix, edOrdemFIM);
        filter.firstOrder = firstOrder.toLongLong();
        filter.lastOrder = lastOrder.toLongLong();
    }
    const Query query = searchQuery(filter);
    CachedTable &queue = m_screen.cdsOrdPag;
    // The table is closed before its statement and parameters change, then reopened on the data
    // module's connection.
    queue.close();
    queue.setSql(query.sql);
    queue.setParams(query.params);
    queue.open(m_dm.Conexao());
    cdsOrdPagAfterOpen();
}

PaymentOrderQueue::Query PaymentOrderQueue::searchQuery(const Filter &filter)
{
    Query query;
    // The subquery picks the orders that have a queued line of the account inside the date and
    // sequence ranges. The outer query then takes every queued line of the account in those
    // orders, not only the lines that matched.
    QString orders = QStringLiteral("SELECT O2.ORDPG FROM ORDPAG O2 JOIN CHEQORD C2 ON C2.ORDPG = O2.ORDPG WHERE ")
        + lineConditions(QStringLiteral("C2"));
    QVariantList orderParams = {filter.account};
    if (filter.firstDate.isValid()) {
        orders += QStringLiteral(" AND O2.DTPAG BETWEEN ? AND ?");
        orderParams << filter.firstDate << filter.lastDate;
    }
    if (!filter.firstOrder.isNull()) {
        orders += QStringLiteral(" AND O2.ORDPGSEQ BETWEEN ? AND ?");
        orderParams << filter.firstOrder << filter.lastOrder;
    }
    // Lines with the same date, payee, creditor, bank, account, agency and cheque number add up to
    // one row. VALOR is their total, ORDPGSEQ the lowest sequence, and LINHAS the ORDPG/CHEQORD
    // pairs joined by spaces. HAVING drops rows whose total rounds to zero cents or less, and ITEM
    // starts as 'S'.
    query.sql = QStringLiteral(
                    "SELECT CAST('S' AS VARCHAR(2)) AS ITEM, C.CHEQN, O.DTPAG, F.NOME, "
                    "CAST(SUM(C.VALOR) AS DOUBLE PRECISION) AS VALOR, O.CODIF, D.BANCO, C.CONTA, D.AGENCIA, "
                    "MIN(O.ORDPGSEQ) AS ORDPGSEQ, LIST(C.ORDPG || '/' || C.CHEQORD, ' ') AS LINHAS "
                    "FROM ORDPAG O JOIN CHEQORD C ON C.ORDPG = O.ORDPG "
                    "JOIN DESFOR F ON F.CODIF = O.CODIF JOIN DESCON D ON D.CONTA = C.CONTA WHERE ")
        + lineConditions(QStringLiteral("C")) + QStringLiteral(" AND O.ORDPG IN (") + orders
        + QStringLiteral(") GROUP BY O.DTPAG, F.NOME, O.CODIF, D.BANCO, C.CONTA, C.CHEQN, D.AGENCIA "
                         "HAVING CAST(SUM(C.VALOR) AS NUMERIC(15, 2)) > 0 ORDER BY C.CHEQN");
    // Parameters follow placeholder order, with the outer account first. Account "12%" with both
    // ranges gives {"12%", "12%", first date, last date, first order, last order}.
    query.params = QVariantList{filter.account} + orderParams;
    return query;
}

bool PaymentOrderQueue::noneMarked()
{
    CachedTable &queue = m_screen.cdsOrdPag;
    // A hidden panel, or a closed or empty table, reports false, so only a shown queue with rows
    // can be found unmarked.
    if (m_screen.grupoListaOrdem->isHidden() || !queue.isOpen() || queue.isEmpty())
        return false;
    for (queue.first(); !queue.atEnd(); queue.next())
        if (queue.value(QStringLiteral("ITEM")).toString() == QLatin1String("S"))
            return false;
    return true;
}

QueueRequest PaymentOrderQueue::request()
{
    CachedTable &queue = m_screen.cdsOrdPag;
    QueueRequest request;
    request.shown = !m_screen.grupoListaOrdem->isHidden();
    request.hasRows = queue.isOpen() && !queue.isEmpty();
    // A hidden panel or an empty table gives a request with no marked rows and no firstBank.
    if (!request.shown || !request.hasRows)
        return request;
    queue.first();
    request.firstBank = queue.value(QStringLiteral("BANCO")).toString();
    // Positions are row indexes into the table as it was opened, the same indexes that unmark
    // takes back later.
    for (int position = 0; position < queue.rowCount(); ++position) {
        queue.setCurrentRow(position);
        if (queue.value(QStringLiteral("ITEM")).toString() != QLatin1String("S"))
            continue;
        QueueRow row;
        row.position = position;
        QueueCheque &cheque = row.cheque;
        cheque.chequeNumber = queue.value(QStringLiteral("CHEQN")).toString();
        cheque.paymentDate = queue.value(QStringLiteral("DTPAG")).toDate();
        cheque.payee = queue.value(QStringLiteral("NOME")).toString();
        // VALOR arrives as a double; rounding to cents, not truncating, keeps 0.29 × 100, which is
        // 28.999999999999996 in double, at 29 cents.
        cheque.amount = Money::fromCents(std::llround(queue.value(QStringLiteral("VALOR")).toDouble() * 100));
        cheque.bankCode = queue.value(QStringLiteral("BANCO")).toString();
        cheque.agency = queue.value(QStringLiteral("AGENCIA")).toString();
        cheque.account = queue.value(QStringLiteral("CONTA")).toString();
        cheque.paymentOrder = queue.value(QStringLiteral("ORDPGSEQ")).toString();
        cheque.creditorCode = queue.value(QStringLiteral("CODIF")).toString();
        row.lines = OrderLineKey::listOf(queue.value(QStringLiteral("LINHAS")).toString());
        request.marked.append(row);
    }
    queue.first();
    return request;
}

void PaymentOrderQueue::unmark(const QList<int> &positions)
{
    mark(positions, QStringLiteral("N"));
}

void PaymentOrderQueue::mark(const QList<int> &positions, const QString &item)
{
    CachedTable &queue = m_screen.cdsOrdPag;
    for (const int position : positions) {
        // Each row is edited and posted on its own. The positions refer to the table's current
        // rows, so they match the rows request read only while no search has reopened it.
        queue.setCurrentRow(position);
        queue.edit();
        queue.setValue(QStringLiteral("ITEM"), item);
        queue.post();
    }
    queue.first();
}

void PaymentOrderQueue::cdsOrdPagAfterOpen()
{
    // The count is of grouped rows, not of the order lines they sum.
    statusOP->setText(QStringLiteral(" Registos ") + QString::number(m_screen.cdsOrdPag.rowCount()));
}

void PaymentOrderQueue::markAll(const QString &item)
{
    CachedTable &queue = m_screen.cdsOrdPag;
    // A closed or empty table marks nothing and says so instead.
    if (!queue.isOpen() || queue.isEmpty()) {
        m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Nenhum Registro Encontrado!"),
                               PromptIcon::Information);
        return;
    }
    QList<int> every;
    for (int position = 0; position < queue.rowCount(); ++position)
        every.append(position);
    mark(every, item);
}

// 'S' marks a row for the run and 'N' unmarks it; request takes only rows whose ITEM is exactly
// 'S'.
void PaymentOrderQueue::MarcarTodos1Click() { markAll(QStringLiteral("S")); }
void PaymentOrderQueue::DesmarcarTodos1Click() { markAll(QStringLiteral("N")); }

} // namespace kivo
