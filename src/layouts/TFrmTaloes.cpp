/*
 * Runs the cheque-book screen for one bank account at a time. open() checks the schema for the
 * ledger before it builds a dialog. The constructor fills the account list and starts in browse
 * mode. Each account change, save, delete, void or cancel reloads m_books through loadBooks, which
 * refills the grid row for row, so a grid row index is also an index into m_books. setEditing
 * switches between browsing (list, tools and void panel) and editing (only the book panel), and
 * m_editedId holds the id of the book being edited, or 0 after Incluir. BookEntry, ChequeBooks and
 * LeafVoids each return a refusal text: an empty text means success, and any other text is shown
 * by warn.
 */
#include "TFrmTaloes.h"

#include "BookEntry.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "ledger/ChequeBooks.h"
#include "ledger/LeafVoids.h"
#include "ledger/NextLeaf.h"
#include "module/TDM.h"
#include "schema/SchemaCheck.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kivo {

namespace {

const QString caption = QStringLiteral("Talões de Cheques");

// autoDefault is off so that focusing a button never makes it the dialog's default; only btnSalvar
// is made default, by setEditing, while a book is edited.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A width of 0 or less leaves the width to the layout.
QLineEdit *edit(QWidget *parent, const char *name, int width = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

} // namespace

// On a database without the ledger only the warning is shown and no dialog is built; otherwise the
// dialog lives on the stack and is destroyed when exec returns.
void TFrmTaloes::open(AppContext &context, TDM &dm, QWidget *parent)
{
    if (!SchemaCheck::read(dm.Conexao()).hasLedger()) {
        context.prompt->show(QStringLiteral("Atenção"), SchemaCheck::ledgerMissingMessage(), PromptIcon::Warning);
        return;
    }
    TFrmTaloes(context, dm, parent).exec();
}

// The order matters: loadAccounts needs cbConta from buildControls, and setEditing(false) reads
// the current account to decide which controls to enable, so it runs last.
TFrmTaloes::TFrmTaloes(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
    setObjectName(QStringLiteral("FrmTaloes"));
    setWindowTitle(caption);
    buildControls();
    loadAccounts();
    setEditing(false);
}

void TFrmTaloes::buildControls()
{
    auto *main = new QVBoxLayout(this);
    auto *accountRow = new QHBoxLayout;
    cbConta = new QComboBox(this);
    cbConta->setObjectName(QStringLiteral("cbConta"));
    cbConta->setMinimumWidth(420);
    auto *accountLabel = new QLabel(QStringLiteral("C&onta:"), this);
    accountLabel->setBuddy(cbConta);
    accountRow->addWidget(accountLabel);
    accountRow->addWidget(cbConta, 1);
    main->addLayout(accountRow);

    // The six columns match, in order, the six cells that loadBooks writes for each book.
    grdTaloes = new QTableWidget(0, 6, this);
    grdTaloes->setObjectName(QStringLiteral("grdTaloes"));
    grdTaloes->setHorizontalHeaderLabels({QStringLiteral("Primeira"), QStringLiteral("Última"),
                                          QStringLiteral("Folhas"), QStringLiteral("Livres"),
                                          QStringLiteral("Recebido em"), QStringLiteral("Observação")});
    // Rows are read-only and selected whole and one at a time, because selectedBook maps the
    // current row straight to m_books.
    grdTaloes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTaloes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTaloes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTaloes->verticalHeader()->hide();
    grdTaloes->horizontalHeader()->setStretchLastSection(true);
    grdTaloes->setMinimumSize(620, 180);
    main->addWidget(grdTaloes, 1);
    lblProxima = new QLabel(this);
    lblProxima->setObjectName(QStringLiteral("lblProxima"));
    main->addWidget(lblProxima);

    auto *tools = new QHBoxLayout;
    btnIncluir = button(this, "btnIncluir", QStringLiteral("&Incluir"));
    btnAlterar = button(this, "btnAlterar", QStringLiteral("&Alterar"));
    btnExcluir = button(this, "btnExcluir", QStringLiteral("&Excluir"));
    tools->addWidget(btnIncluir);
    tools->addWidget(btnAlterar);
    tools->addWidget(btnExcluir);
    tools->addStretch();
    main->addLayout(tools);

    pnlTalao = new QGroupBox(QStringLiteral(" Talão "), this);
    pnlTalao->setObjectName(QStringLiteral("pnlTalao"));
    auto *bookForm = new QFormLayout(pnlTalao);
    edPrimeira = edit(pnlTalao, "edPrimeira", 100);
    edUltima = edit(pnlTalao, "edUltima", 100);
    edRecebido = edit(pnlTalao, "edRecebido", 100);
    // The mask takes digits only, in the same dd/MM/yyyy shape that Incluir and Alterar write into
    // the field.
    edRecebido->setInputMask(QStringLiteral("99/99/9999"));
    edObs = edit(pnlTalao, "edObs");
    edObs->setMaxLength(200);
    bookForm->addRow(QStringLiteral("&Primeira folha:"), edPrimeira);
    bookForm->addRow(QStringLiteral("Ú&ltima folha:"), edUltima);
    bookForm->addRow(QStringLiteral("&Recebido em:"), edRecebido);
    bookForm->addRow(QStringLiteral("Obser&vação:"), edObs);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    btnSalvar = button(pnlTalao, "btnSalvar", QStringLiteral("&Salvar"));
    btnCancelar = button(pnlTalao, "btnCancelar", QStringLiteral("&Cancelar"));
    saveRow->addWidget(btnSalvar);
    saveRow->addWidget(btnCancelar);
    bookForm->addRow(saveRow);
    main->addWidget(pnlTalao);

    pnlInutilizar = new QGroupBox(QStringLiteral(" Inutilizar folhas não usadas do talão selecionado "), this);
    pnlInutilizar->setObjectName(QStringLiteral("pnlInutilizar"));
    auto *voidForm = new QFormLayout(pnlInutilizar);
    auto *range = new QHBoxLayout;
    edInutDe = edit(pnlInutilizar, "edInutDe", 100);
    edInutAte = edit(pnlInutilizar, "edInutAte", 100);
    range->addWidget(edInutDe);
    range->addWidget(new QLabel(QStringLiteral("até"), pnlInutilizar));
    range->addWidget(edInutAte);
    range->addStretch();
    // A row of two fields gets no buddy from the form: the label names the first one.
    auto *rangeLabel = new QLabel(QStringLiteral("&Da folha:"), pnlInutilizar);
    rangeLabel->setBuddy(edInutDe);
    voidForm->addRow(rangeLabel, range);
    cbMotivo = new QComboBox(pnlInutilizar);
    cbMotivo->setObjectName(QStringLiteral("cbMotivo"));
    // Each item shows the reason's code, a dash and its text, and keeps the code character as item
    // data, which btnInutilizarClick turns back into a Reason.
    for (const LeafVoids::Reason reason : LeafVoids::reasons())
        cbMotivo->addItem(QString(QChar::fromLatin1(char(reason))) + QStringLiteral(" - ")
                              + LeafVoids::reasonText(reason),
                          QChar::fromLatin1(char(reason)));
    cbMotivo->setCurrentIndex(2); // a lost book is what is voided here most
    voidForm->addRow(QStringLiteral("&Motivo:"), cbMotivo);
    edDescricao = edit(pnlInutilizar, "edDescricao");
    edDescricao->setMaxLength(200);
    voidForm->addRow(QStringLiteral("Descri&ção:"), edDescricao);
    btnInutilizar = button(pnlInutilizar, "btnInutilizar", QStringLiteral("I&nutilizar"));
    voidForm->addRow(btnInutilizar);
    main->addWidget(pnlInutilizar);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    btnFechar = button(this, "btnFechar", QStringLiteral("&Fechar"));
    bottom->addWidget(btnFechar);
    main->addLayout(bottom);

    // Connections are made only after every widget exists. A change of account reloads its books.
    connect(cbConta, &QComboBox::currentIndexChanged, this, &TFrmTaloes::cbContaChange);
    connect(btnIncluir, &QPushButton::clicked, this, &TFrmTaloes::btnIncluirClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TFrmTaloes::btnAlterarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TFrmTaloes::btnExcluirClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TFrmTaloes::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmTaloes::btnCancelarClick);
    connect(btnInutilizar, &QPushButton::clicked, this, &TFrmTaloes::btnInutilizarClick);
    // btnFechar goes through reject, so while a book is being edited it cancels the edit instead
    // of closing the screen.
    connect(btnFechar, &QPushButton::clicked, this, &TFrmTaloes::reject);
    // A double-click on a row edits that book, as Alterar does.
    connect(grdTaloes, &QTableWidget::doubleClicked, this, &TFrmTaloes::btnAlterarClick);
}

// Only accounts with a non-blank BANCO are listed; when MultiEntity is set, they are also limited
// to the current EntityCode.
void TFrmTaloes::loadAccounts()
{
    QString sql = QStringLiteral("SELECT CONTA, BANCO, AGENCIA, NOME_COMPLETO FROM DESCON "
                                 "WHERE BANCO IS NOT NULL AND TRIM(BANCO) <> ''");
    QVariantList params;
    if (m_dm.MultiEntity) {
        sql += QStringLiteral(" AND EMPRESA = ?");
        params << m_dm.EntityCode.toInt();
    }
    // The blocker stops currentIndexChanged from reloading books for every item added; loadBooks
    // is called once, directly, at the end.
    const QSignalBlocker quiet(cbConta);
    for (const QVariantList &row : m_dm.queryRows(sql + QStringLiteral(" ORDER BY CONTA"), params)) {
        const QString account = row[0].toString().trimmed();
        const QString bank = row[1].toString().trimmed();
        const QString agency = row[2].toString().trimmed();
        cbConta->addItem(QStringLiteral("%1 - %2 (banco %3, agência %4)")
                             .arg(account, row[3].toString().trimmed(), bank, agency),
                         QStringList{bank, agency, account});
    }
    // The first account is selected, or none when the query returned no rows, which leaves
    // currentAccount empty and the browse controls disabled.
    cbConta->setCurrentIndex(cbConta->count() > 0 ? 0 : -1);
    loadBooks();
}

TFrmTaloes::Account TFrmTaloes::currentAccount() const
{
    // With no item selected, or with data that is not a three-item list, an empty Account is
    // returned, and callers treat an empty account as no account.
    const QStringList key = cbConta->currentData().toStringList();
    if (key.size() != 3)
        return {};
    return {key[0], key[1], key[2]};
}

void TFrmTaloes::cbContaChange()
{
    loadBooks();
}

void TFrmTaloes::loadBooks(int selectId)
{
    const Account account = currentAccount();
    // The grid, m_books and the label are cleared first, so an empty account leaves an empty
    // screen.
    grdTaloes->setRowCount(0);
    m_books.clear();
    lblProxima->clear();
    if (account.account.isEmpty())
        return;
    const AccountLeaves leaves = ChequeBooks(m_dm.Conexao()).leavesOf(account.bank, account.agency, account.account);
    m_books = leaves.books;
    grdTaloes->setRowCount(int(m_books.size()));
    int selectRow = m_books.isEmpty() ? -1 : 0;
    for (int r = 0; r < m_books.size(); ++r) {
        const ChequeBook &book = m_books[r];
        // A book's used leaves are the consumed leaves it holds: if consumed is {101, 105, 130}
        // and the book holds 101 and 105, used is 2 and the Livres column shows size() - 2.
        int used = 0;
        for (const int leaf : leaves.consumed)
            used += book.holds(leaf) ? 1 : 0;
        const QStringList cells{QString::number(book.first), QString::number(book.last), QString::number(book.size()),
                                QString::number(book.size() - used), book.receivedOn.toString(QStringLiteral("dd/MM/yyyy")),
                                book.notes};
        for (int c = 0; c < cells.size(); ++c)
            grdTaloes->setItem(r, c, new QTableWidgetItem(cells[c]));
        // The row of the book whose id is selectId is selected; when no book matches, the first
        // row stays selected.
        if (book.id == selectId)
            selectRow = r;
    }
    if (selectRow >= 0)
        grdTaloes->selectRow(selectRow);
    // With no leaf to offer, the label says so only when the account has books; with no books it
    // stays empty.
    const std::optional<LeafOffer> next = NextLeaf(m_dm.Conexao()).offer(account.bank, account.agency, account.account);
    if (next)
        lblProxima->setText(QStringLiteral("Próxima folha: %1 (%2), %3 folha(s) livre(s) nos talões da conta.")
                                .arg(next->leaf)
                                .arg(NextLeaf::bookText(*next))
                                .arg(next->freeLeaves));
    else if (!m_books.isEmpty())
        lblProxima->setText(QStringLiteral("Nenhuma folha livre nos talões da conta."));
}

std::optional<ChequeBook> TFrmTaloes::selectedBookOrWarn()
{
    const std::optional<ChequeBook> book = selectedBook();
    if (!book)
        warn(QStringLiteral("Selecione um talão na lista."));
    return book;
}

// An empty selection also counts as no book, since the current row can stay set after the
// selection is cleared. The returned book is a copy from m_books.
std::optional<ChequeBook> TFrmTaloes::selectedBook() const
{
    const int row = grdTaloes->currentRow();
    if (row < 0 || row >= m_books.size() || grdTaloes->selectedItems().isEmpty())
        return std::nullopt;
    return m_books[row];
}

void TFrmTaloes::setEditing(bool editing)
{
    m_editing = editing;
    const bool hasAccount = !currentAccount().account.isEmpty();
    // The browse controls also need an account. btnFechar is not in this list and stays enabled
    // while editing.
    for (QWidget *w : std::initializer_list<QWidget *>{cbConta, grdTaloes, btnExcluir, btnAlterar, pnlInutilizar})
        w->setEnabled(!editing && hasAccount);
    btnIncluir->setEnabled(!editing && hasAccount);
    pnlTalao->setEnabled(editing);
    // While editing, Enter in a field of the book panel presses Salvar.
    btnSalvar->setDefault(editing);
}

void TFrmTaloes::warn(const QString &text)
{
    m_context.prompt->show(QStringLiteral("Atenção"), text, PromptIcon::Warning);
}

// The received date starts at the clock's today.
void TFrmTaloes::btnIncluirClick()
{
    m_editedId = 0;
    // The new book usually starts after the last one.
    edPrimeira->setText(m_books.isEmpty() ? QString() : QString::number(m_books.last().last + 1));
    edUltima->clear();
    edRecebido->setText(m_context.clock->today().toString(QStringLiteral("dd/MM/yyyy")));
    edObs->clear();
    setEditing(true);
    edPrimeira->setFocus();
    edPrimeira->selectAll();
}

void TFrmTaloes::btnAlterarClick()
{
    const std::optional<ChequeBook> book = selectedBookOrWarn();
    if (!book)
        return;
    // Remembering the id makes Salvar store this book rather than a new one, and lets Cancelar
    // reselect it.
    m_editedId = book->id;
    edPrimeira->setText(QString::number(book->first));
    edUltima->setText(QString::number(book->last));
    edRecebido->setText(book->receivedOn.toString(QStringLiteral("dd/MM/yyyy")));
    edObs->setText(book->notes);
    setEditing(true);
    edPrimeira->setFocus();
    edPrimeira->selectAll();
}

void TFrmTaloes::btnExcluirClick()
{
    const std::optional<ChequeBook> book = selectedBookOrWarn();
    if (!book)
        return;
    // No is the default answer, so a hasty Enter keeps the book.
    if (!m_context.prompt->confirm(QStringLiteral("Confirma"),
                                   QStringLiteral("Excluir o talão de %1 a %2 da conta %3?")
                                       .arg(book->first)
                                       .arg(book->last)
                                       .arg(book->account),
                                   PromptIcon::Question, No))
        return;
    if (const QString refusal = ChequeBooks(m_dm.Conexao()).remove(*book); !refusal.isEmpty())
        warn(refusal);
    // The grid is reloaded whether or not the delete was refused, and the selection goes back to
    // the first row.
    loadBooks();
}

void TFrmTaloes::btnSalvarClick()
{
    const Account account = currentAccount();
    ChequeBook book;
    book.id = m_editedId;
    book.bank = account.bank;
    book.agency = account.agency;
    book.account = account.account;
    // entity is set only when EntityCode is not empty.
    if (!m_dm.EntityCode.isEmpty())
        book.entity = m_dm.EntityCode.toInt();
    // BookEntry::read parses the four fields into book and returns a refusal text; the book is
    // passed to ChequeBooks only when parsing succeeded.
    QString refusal = BookEntry::read(edPrimeira->text(), edUltima->text(), edRecebido->text(), edObs->text(), book);
    if (refusal.isEmpty())
        refusal = ChequeBooks(m_dm.Conexao()).save(book);
    // On a refusal the screen stays in edit mode with the fields as typed, so they can be
    // corrected.
    if (!refusal.isEmpty()) {
        warn(refusal);
        edPrimeira->setFocus();
        return;
    }
    setEditing(false);
    // The reload selects the book whose id is in book.
    loadBooks(book.id);
    grdTaloes->setFocus();
}

void TFrmTaloes::btnCancelarClick()
{
    setEditing(false);
    // The reload drops what was typed and reselects the book that was being edited, if there was
    // one.
    loadBooks(m_editedId);
    grdTaloes->setFocus();
}

void TFrmTaloes::btnInutilizarClick()
{
    const std::optional<ChequeBook> book = selectedBookOrWarn();
    if (!book)
        return;
    // The reason is rebuilt from the code character stored as the item's data.
    const auto reason = LeafVoids::Reason(cbMotivo->currentData().toChar().toLatin1());
    int first = 0;
    int last = 0;
    // readVoid validates the range, the reason and the description, and returns the leaf range in
    // first and last.
    if (const QString refusal =
            BookEntry::readVoid(edInutDe->text(), edInutAte->text(), reason, edDescricao->text(), first, last);
        !refusal.isEmpty()) {
        warn(refusal);
        edInutDe->setFocus();
        return;
    }
    const Account account = currentAccount();
    // Example: first = last = 45 gives "a folha 45"; 45 and 50 give "as folhas 45 a 50".
    const QString leaves = first == last ? QStringLiteral("a folha %1").arg(first)
                                         : QStringLiteral("as folhas %1 a %2").arg(first).arg(last);
    if (!m_context.prompt->confirm(QStringLiteral("Confirma"),
                                   QStringLiteral("Inutilizar %1 da conta %2 (%3)?\r\nUma folha inutilizada não pode "
                                                  "mais ser usada.")
                                       .arg(leaves, account.account, LeafVoids::reasonText(reason)),
                                   PromptIcon::Question, No))
        return;
    const QString refusal = LeafVoids(m_dm.Conexao(), *m_context.environment)
                                .voidUnused(account.bank, account.agency, account.account, first, last, reason,
                                            edDescricao->text());
    if (!refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    // The void fields are cleared only on success, and the reload keeps the same book selected.
    edInutDe->clear();
    edInutAte->clear();
    edDescricao->clear();
    loadBooks(book->id);
}

void TFrmTaloes::reject()
{
    // In edit mode Esc goes back to browsing instead of closing.
    if (m_editing) {
        btnCancelarClick();
        return;
    }
    QDialog::reject();
}

} // namespace kivo
