#include "TfrmpesqTransf.h"

#include "FilterField.h"
#include "FilterKeys.h"
#include "LookupGrid.h"
#include "TFrmpesqconta.h"
#include "TransferSearch.h"
#include "TypeCheckList.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "module/TDM.h"

#include <QGridLayout>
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
    ENS->fill(m_dm, QStringLiteral("SELECT DISTINCT TIPO FROM TRANSFERENCIA"));
}

TfrmpesqTransf::~TfrmpesqTransf()
{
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
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), this);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));

    auto *hint = new QLabel(QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU CLIQUE NO"
                                           " BOTÃO <PROCURAR>"),
                            this);
    hint->setObjectName(QStringLiteral("lblDica"));
    hint->setStyleSheet(QStringLiteral("QLabel { color: #336273; font-weight: bold; }"));

    auto *fields = new QGridLayout;
    const auto withButton = [this](QLineEdit *field, QToolButton *button) {
        auto *box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(field);
        box->addWidget(button);
        return box;
    };
    fields->addWidget(new QLabel(QStringLiteral("Transf"), this), 0, 0);
    fields->addWidget(Ntransf, 1, 0);
    fields->addWidget(new QLabel(QStringLiteral("Cheque"), this), 0, 1);
    fields->addWidget(NCheque, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 2);
    fields->addWidget(DATAINICIO, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Conta Origem"), this), 2, 0);
    fields->addLayout(withButton(EDITCONTA, btnContaOrigem), 3, 0);
    fields->addWidget(new QLabel(QStringLiteral("Conta Destino"), this), 2, 1);
    fields->addLayout(withButton(editdestino, btnContaDestino), 3, 1);

    auto *filterRow = new QHBoxLayout;
    filterRow->addLayout(fields, 1);
    filterRow->addWidget(ENS);
    filterRow->addWidget(btnProcurar, 0, Qt::AlignBottom);

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("#,0.00"));
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    for (QPushButton *button : {btnProcurar, btnOk, btnCancela})
        button->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancela);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(filterRow);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(900, 520);

    new FilterKeys({Ntransf, NCheque, DATAINICIO, EDITCONTA, editdestino, ENS}, [this] { btnProcurarClick(); }, false,
                   this);
    connect(btnContaOrigem, &QToolButton::clicked, this, [this] { chooseAccountInto(EDITCONTA); });
    connect(btnContaDestino, &QToolButton::clicked, this, [this] { chooseAccountInto(editdestino); });
    connect(btnProcurar, &QPushButton::clicked, this, &TfrmpesqTransf::btnProcurarClick);
    connect(grid, &LookupGrid::confirmed, this, &QDialog::accept);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmpesqTransf::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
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
    filters.date = DATAINICIO->displayText();
    filters.sourceAccount = EDITCONTA->text();
    filters.targetAccount = editdestino->text();
    filters.types = ENS->checkedItems();
    const TransferSearch search(filters, m_dm.EntityCode);
    if (!search.error().isEmpty()) {
        m_context.prompt->show(QStringLiteral("Atenção"), search.error(), PromptIcon::Warning);
        return;
    }
    grid->open(m_dm, search.query());
    grid->setFocus();
}

void TfrmpesqTransf::chooseAccountInto(QLineEdit *field)
{
    TFrmpesqconta search(m_context, m_dm, this);
    if (search.exec() == QDialog::Accepted)
        field->setText(search.conta());
}

QVariant TfrmpesqTransf::NTransf() const
{
    return grid->currentValue(QStringLiteral("NTRANSF"));
}

QVariantMap TfrmpesqTransf::selectedRow() const
{
    return grid->currentRow();
}

} // namespace kivo
