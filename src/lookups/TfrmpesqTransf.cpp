/*
 * Implements the transfer search dialog. When the dialog is first shown, it lists the query the
 * caller passed in. Procurar replaces that list with the rows TransferSearch builds from the
 * number, cheque, date, account and type filters. The buttons beside the two account fields open
 * the account search and copy the chosen account into their field. After OK, the caller reads the
 * current grid row through NTransf or selectedRow.
 */
#include "TfrmpesqTransf.h"

#include "DialogParts.h"
#include "FilterField.h"
#include "FilterKeys.h"
#include "LookupGrid.h"
#include "TFrmpesqconta.h"
#include "TransferSearch.h"
#include "TypeCheckList.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kivo {

TfrmpesqTransf::TfrmpesqTransf(AppContext &context, TDM &dm, const LookupQuery &query, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm), m_query(query)
{
    buildControls();
    // This must run after buildControls, because ENS has to exist first. The type choices are the
    // distinct TIPO values already in TRANSFERENCIA, so a type with no transfers cannot be picked.
    ENS->fill(m_dm, QStringLiteral("SELECT DISTINCT TIPO FROM TRANSFERENCIA"));
}

TfrmpesqTransf::~TfrmpesqTransf()
{
    // This runs before QDialog's destructor deletes the child widgets, so the grid still exists
    // here.
    grid->close();
}

void TfrmpesqTransf::buildControls()
{
    setObjectName(QStringLiteral("frmpesqTransf"));
    setWindowTitle(QStringLiteral("Pesquisa"));

    Ntransf = FilterField::digits(this, QStringLiteral("Ntransf"), 9);
    NCheque = FilterField::text(this, QStringLiteral("NCheque"), 30);
    DATAINICIO = FilterField::masked(this, QStringLiteral("DATAINICIO"), QStringLiteral("99/99/9999"));
    EDITCONTA = FilterField::text(this, QStringLiteral("EDITCONTA"), 16);
    editdestino = FilterField::text(this, QStringLiteral("editdestino"), 20);
    btnContaOrigem = new QToolButton(this);
    btnContaOrigem->setObjectName(QStringLiteral("btnContaOrigem"));
    btnContaDestino = new QToolButton(this);
    btnContaDestino->setObjectName(QStringLiteral("btnContaDestino"));
    for (QToolButton *button : {btnContaOrigem, btnContaDestino}) {
        button->setText(QStringLiteral("..."));
        button->setToolTip(QStringLiteral("Pesquisa de contas"));
    }
    ENS = new TypeCheckList(this);
    ENS->setObjectName(QStringLiteral("ENS"));
    ENS->setMaximumWidth(110);
    ENS->setMaximumHeight(90);
    btnProcurar = DialogParts::button(this, QStringLiteral("btnProcurar"), QStringLiteral("&Procurar"));

    // Puts a field and its account button side by side in a widget with no margins, so the pair
    // takes a caption like a single field.
    const auto withButton = [](QLineEdit *field, QToolButton *button) {
        auto *box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(field);
        box->addWidget(button);
        auto *holder = new QWidget;
        holder->setLayout(box);
        box->setContentsMargins(0, 0, 0, 0);
        return holder;
    };
    auto *firstLine = new QHBoxLayout;
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Transf"), Ntransf));
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Cheque"), NCheque));
    firstLine->addLayout(FilterField::captioned(this, QStringLiteral("Data"), DATAINICIO));
    firstLine->addStretch();
    auto *secondLine = new QHBoxLayout;
    secondLine->addLayout(
        FilterField::captioned(this, QStringLiteral("Conta Origem"), withButton(EDITCONTA, btnContaOrigem)));
    secondLine->addLayout(
        FilterField::captioned(this, QStringLiteral("Conta Destino"), withButton(editdestino, btnContaDestino)));
    secondLine->addStretch();
    auto *fields = new QVBoxLayout;
    fields->addLayout(firstLine);
    fields->addLayout(secondLine);

    // The filter lines take the spare width; the type list and the search button sit on the right,
    // with the button aligned to the bottom.
    auto *filterRow = new QHBoxLayout;
    filterRow->addLayout(fields, 1);
    filterRow->addWidget(ENS);
    filterRow->addWidget(btnProcurar, 0, Qt::AlignBottom);

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // Only VALOR gets a display format; no column list is set, unlike the commitment search.
    grid->setDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,0.00"));
    btnOk = DialogParts::button(this, QStringLiteral("btnOk"), QStringLiteral("&Ok"));
    btnCancela = DialogParts::button(this, QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FilterField::searchHint(this));
    layout->addLayout(filterRow);
    layout->addWidget(grid, 1);
    layout->addLayout(DialogParts::buttonRow({}, {btnOk, btnCancela}));
    resize(900, 520);

    new FilterKeys({Ntransf, NCheque, DATAINICIO, EDITCONTA, editdestino, ENS}, [this] { btnProcurarClick(); }, false,
                   this);
    connect(btnContaOrigem, &QToolButton::clicked, this, [this] { chooseAccountInto(EDITCONTA); });
    connect(btnContaDestino, &QToolButton::clicked, this, [this] { chooseAccountInto(editdestino); });
    connect(btnProcurar, &QPushButton::clicked, this, &TfrmpesqTransf::btnProcurarClick);
    DialogParts::closeWith(*this, *grid, *btnOk, *btnCancela);
}

void TfrmpesqTransf::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The caller's query opens only on the first show; a later show keeps whatever the grid holds,
    // such as a Procurar result.
    if (grid->isOpen())
        return;
    grid->open(m_dm, m_query);
    grid->setFocus();
}

void TfrmpesqTransf::btnProcurarClick()
{
    TransferSearch::Filters filters;
    filters.number = Ntransf->text();
    filters.cheque = NCheque->text();
    // The date is read as displayed, mask separators included.
    filters.date = DATAINICIO->displayText();
    filters.sourceAccount = EDITCONTA->text();
    filters.targetAccount = editdestino->text();
    filters.types = ENS->checkedItems();
    // EntityCode goes in as text; TransferSearch drops the entity condition when the code is
    // blank.
    const TransferSearch search(filters, m_dm.EntityCode);
    // On an unusable filter the warning is shown and the grid keeps its previous rows; no field is
    // cleared, unlike in the commitment search.
    if (!search.error().isEmpty()) {
        m_context.prompt->show(QStringLiteral("Atenção"), search.error(), PromptIcon::Warning);
        return;
    }
    grid->open(m_dm, search.query());
    grid->setFocus();
}

void TfrmpesqTransf::chooseAccountInto(QLineEdit *field)
{
    // The account search runs modally with this dialog as parent; on cancel the field keeps its
    // text.
    TFrmpesqconta search(m_context, m_dm, this);
    if (search.exec() == QDialog::Accepted)
        field->setText(search.conta());
}

QVariant TfrmpesqTransf::NTransf() const
{
    // This gives a value only when the grid's rows carry an NTRANSF column, as the TransferSearch
    // query's rows do.
    return grid->currentValue(QStringLiteral("NTRANSF"));
}

QVariantMap TfrmpesqTransf::selectedRow() const
{
    return grid->currentRow();
}

} // namespace kivo
