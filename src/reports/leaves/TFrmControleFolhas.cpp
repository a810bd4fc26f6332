/*
 * Builds a modal dialog where the user picks one of the accounts read from the connection, then
 * either one of its books or a date period, and turns that choice into leaf-report lines. open
 * first checks that the schema has a ledger, then builds the dialog, preselects an account and
 * book when given, and runs it. Changing the account reloads m_books and refills cbTalao behind a
 * leading all-books item, so combo index i+1 maps to m_books[i]. Both buttons go through prepare,
 * which validates the fields and reads the account's data, and then either print a Report or write
 * CSV to a chosen file.
 */
#include "TFrmControleFolhas.h"

#include "EntityName.h"
#include "Error.h"
#include "LeafReportData.h"
#include "LeafReportRequest.h"
#include "Named.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "files/FileWriter.h"
#include "module/TDM.h"
#include "report/Report.h"
#include "schema/SchemaCheck.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

namespace {

// Caption shared by every information prompt of the screen.
const QString atencao = QStringLiteral("Atenção");

// Creates a named edit that only takes two, two and four digits between slashes. Its width is the
// font's advance of one digit more than the mask, plus 16 pixels, so a whole date fits.
QLineEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setInputMask(QStringLiteral("00/00/0000"));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return edit;
}

// The item text of cbConta. choose finds an account by this exact text, so both must build it the
// same way. For example, bank 001, agency 0123-4 and account 1234-5 give "Banco 001 - Agência
// 0123-4 - Conta 1234-5".
QString accountText(const LeafReport::Account &account)
{
    return QStringLiteral("Banco %1 - Agência %2 - Conta %3").arg(account.bank, account.agency, account.account);
}

} // namespace

void TFrmControleFolhas::open(AppContext &context, TDM &dm, QWidget *parent,
                              const std::optional<LeafReport::Account> &account, std::optional<int> bookId)
{
    // Without the ledger the screen is never built: the prompt is shown and the call returns at
    // once.
    if (!SchemaCheck::read(dm.Conexao()).hasLedger()) {
        context.prompt->show(atencao, SchemaCheck::ledgerMissingMessage(), PromptIcon::Information);
        return;
    }
    // The dialog lives on the stack and exec blocks until it closes, so nothing built here
    // outlives the call.
    TFrmControleFolhas screen(context, dm, parent);
    // Preselection runs before exec, so the combos already show the account and book when the
    // dialog appears.
    if (account)
        screen.choose(*account, bookId);
    screen.exec();
}

TFrmControleFolhas::TFrmControleFolhas(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
    setObjectName(QStringLiteral("FrmControleFolhas"));
    setWindowTitle(QStringLiteral("Controle de Folhas"));
    // Default chooser, a save dialog limited to CSV. A cancel returns an empty string, which
    // btnExportarClick treats as no export.
    chooseExportFile = [this](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar Controle de Folhas"), proposed,
                                            QStringLiteral("Planilha (*.csv)"));
    };

    cbConta = named(new QComboBox(this), "cbConta");
    cbTalao = named(new QComboBox(this), "cbTalao");
    edDataDe = dateEdit(this, "edDataDe");
    edDataAte = dateEdit(this, "edDataAte");
    btnVisualizar = named(new QPushButton(QStringLiteral("&Visualizar"), this), "btnVisualizar");
    btnExportar = named(new QPushButton(QStringLiteral("&Exportar"), this), "btnExportar");
    btnFechar = named(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");

    auto *period = new QHBoxLayout;
    period->addWidget(edDataDe);
    period->addWidget(new QLabel(QStringLiteral("até"), this));
    period->addWidget(edDataAte);
    period->addStretch();
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Conta:"), cbConta);
    form->addRow(QStringLiteral("Talão:"), cbTalao);
    form->addRow(QStringLiteral("Período:"), period);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // With auto-default off, no button becomes the dialog's default just by taking focus.
    for (QPushButton *button : {btnVisualizar, btnExportar, btnFechar}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Sem talão escolhido, o relatório traz os talões usados ou recebidos no "
                                                "período (ou todos, sem período) e os cheques da conta fora dos talões."),
                                 this));
    layout->addLayout(buttons);
    resize(620, 220);

    // Loaded once, in the same order as cbConta's items. cbContaChange and prepare index
    // m_accounts with cbConta's current index.
    m_accounts = LeafReportData::accounts(m_dm.Conexao());
    for (const LeafReport::Account &account : std::as_const(m_accounts))
        cbConta->addItem(accountText(account));
    // Starts with no account selected. cbTalaoChange is called by hand because the signals are not
    // connected yet; with cbTalao empty its index is -1, so the period fields stay enabled.
    cbConta->setCurrentIndex(-1);
    cbTalaoChange();
    // Connected only after the combo is filled, so adding the items and clearing the selection run
    // no handler.
    connect(cbConta, &QComboBox::currentIndexChanged, this, [this] { cbContaChange(); });
    connect(cbTalao, &QComboBox::currentIndexChanged, this, [this] { cbTalaoChange(); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    connect(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmControleFolhas::choose(const LeafReport::Account &account, std::optional<int> bookId)
{
    // The given fields are trimmed and upper-cased before the text is built. If no item matches,
    // findText gives -1 and the account is left unselected.
    const QString text = accountText(LeafReport::Account{account.bank.trimmed().toUpper(), account.agency.trimmed().toUpper(),
                                                         account.account.trimmed().toUpper()});
    // A changed index runs cbContaChange through the connection, so m_books holds this account's
    // books before the loop reads it.
    cbConta->setCurrentIndex(cbConta->findText(text));
    // Without bookId the loop runs zero times. A match at position i selects combo index i+1
    // because of the leading item. With no match the all-books item stays selected.
    for (qsizetype i = 0; bookId && i < m_books.size(); ++i)
        if (m_books[i].id == *bookId)
            cbTalao->setCurrentIndex(int(i) + 1);
}

void TFrmControleFolhas::cbContaChange()
{
    const int index = cbConta->currentIndex();
    // With no account (index -1) the book list is emptied instead of read.
    m_books = index < 0 ? QList<LeafStates::Book>{} : LeafReportData::booksOf(m_dm.Conexao(), m_accounts[index]);
    cbTalao->clear();
    // Index 0 stands for every book of the account, that is, a report by period.
    cbTalao->addItem(QStringLiteral("Todos os talões"));
    for (const LeafStates::Book &book : std::as_const(m_books))
        cbTalao->addItem(LeafReport::bookTitle(book));
    // Leaves the whole-account item selected, so the period fields end up enabled.
    cbTalao->setCurrentIndex(0);
}

void TFrmControleFolhas::cbTalaoChange()
{
    // A book is reported whole: the period has no say then.
    const bool wholeAccount = cbTalao->currentIndex() <= 0;
    // currentIndex is -1 while cbTalao is empty and 0 on its leading item; both count as whole
    // account.
    edDataDe->setEnabled(wholeAccount);
    edDataAte->setEnabled(wholeAccount);
}

std::optional<TFrmControleFolhas::Prepared> TFrmControleFolhas::prepare()
{
    const int accountIndex = cbConta->currentIndex();
    // -1 for the all-books item and -2 for an empty combo, so any negative value means no book.
    const int bookIndex = cbTalao->currentIndex() - 1;
    // read gets only whether an account is chosen, the book id and the raw date texts. It decides
    // which field, if any, is wrong.
    const LeafReportRequest::Result request = LeafReportRequest::read(
        accountIndex >= 0, bookIndex >= 0 ? std::optional(m_books[bookIndex].id) : std::nullopt, edDataDe->text(),
        edDataAte->text());
    if (!request.ok()) {
        m_context.prompt->show(atencao, request.message, PromptIcon::Information);
        // request.invalid is cast to index this array, so its values 1 to 3 must stay in the order
        // cbConta, edDataDe, edDataAte.
        QWidget *fields[] = {nullptr, cbConta, edDataDe, edDataAte};
        fields[static_cast<int>(request.invalid)]->setFocus();
        return std::nullopt;
    }
    const LeafReport::Account &account = m_accounts[accountIndex];
    // Reads all books, cheques and voids of the account. LeafStates::lines keeps those that fall
    // in the requested scope.
    const LeafReportData data = LeafReportData::read(m_dm.Conexao(), account);
    Prepared prepared{account, request.scope, data.books,
                      LeafStates::lines(data.books, data.cheques, data.voids, request.scope)};
    // An empty result is told to the user and returns nothing, so neither button goes on.
    if (prepared.lines.isEmpty()) {
        m_context.prompt->show(atencao, QStringLiteral("Nenhuma folha nem cheque da conta para o que foi pedido."),
                               PromptIcon::Information);
        return std::nullopt;
    }
    return prepared;
}

void TFrmControleFolhas::btnVisualizarClick()
{
    const std::optional<Prepared> prepared = prepare();
    if (!prepared)
        return;
    // The report design gets its header from the entity name and the coverage. The rows go under
    // LeafReport::pipeline, and print stamps the clock's current time.
    Report report(QStringLiteral("ControleFolhas"), LeafReport::design());
    LeafReport::prepare(report.design(), entityName(m_dm),
                        LeafReport::coverage(prepared->account, prepared->scope, prepared->books));
    report.data().set(LeafReport::pipeline, LeafReport::rows(prepared->lines, prepared->books));
    report.print(*m_context.reportSink, m_context.clock->now());
}

void TFrmControleFolhas::btnExportarClick()
{
    const std::optional<Prepared> prepared = prepare();
    if (!prepared)
        return;
    // Only the proposed file name is passed. An empty answer means the user cancelled.
    const QString path = chooseExportFile(QStringLiteral("Controle de Folhas.csv"));
    if (path.isEmpty())
        return;
    // A write failure arrives as Error. It is shown with the error icon, and the success message
    // is skipped.
    try {
        FileWriter::write(path, LeafReport::csv(prepared->lines, prepared->books));
    } catch (const Error &error) {
        m_context.prompt->show(QStringLiteral("Erro"), error.message(), PromptIcon::Error);
        return;
    }
    m_context.prompt->show(atencao, QStringLiteral("Controle de folhas exportado para o arquivo ") + path,
                           PromptIcon::Information);
}

} // namespace kivo
