/*
 * Builds a modal picker over the LAYOUT_CHEQUE table, listing each bank code and name in bank
 * order in a grid bound to the dialog's own cached table cdsLista. The constructor sets the query
 * and key column, builds the controls, then opens the table through the data module; the
 * destructor closes it. Arrow buttons move the current row, and a double-click or OK accepts. The
 * caller then reads the choice through banco() and nome(). The "..." button runs the bank register
 * modally on the current bank and reads the list again afterwards.
 */
#include "TFListBancos.h"

#include "BankPickerParts.h"
#include "TFRMBancos.h"
#include "TableGrid.h"
#include "module/TDM.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kivo {

TFListBancos::TFListBancos(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm)
{
    setObjectName(QStringLiteral("FListBancos"));
    setWindowTitle(QStringLiteral("Layout de Cheque"));
    cdsLista.setSql(QStringLiteral("SELECT BANCO, NOME FROM LAYOUT_CHEQUE ORDER BY BANCO"));
    cdsLista.setKeyColumns({QStringLiteral("BANCO")});
    // The grid is bound to cdsLista inside buildControls, so the table is opened only after that
    // binding exists.
    buildControls();
    m_dm.open(cdsLista);
}

TFListBancos::~TFListBancos()
{
    cdsLista.close();
}

void TFListBancos::buildControls()
{
    auto *main = new QVBoxLayout(this);
    main->addWidget(configuredBanksTitle(this));

    grdLayouts = new TableGrid(cdsLista, {QStringLiteral("BANCO"), QStringLiteral("NOME")},
                               {QStringLiteral("Banco"), QStringLiteral("Descrição")}, this);
    grdLayouts->setObjectName(QStringLiteral("grdLayouts"));
    grdLayouts->setMinimumSize(380, 240);
    grdLayouts->horizontalHeader()->resizeSection(0, 60);
    main->addWidget(grdLayouts);
    // Double-clicking a row accepts the dialog, the same outcome as OK.
    connect(grdLayouts, &QTableView::doubleClicked, this, &QDialog::accept);

    auto *bar = new QHBoxLayout;
    // Each arrow button gets the dialog as parent and is appended to bar, so the order of the four
    // calls below is their order on screen.
    auto tool = [this, bar](const QString &name, Qt::ArrowType arrow, const QString &hint) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(arrow);
        b->setToolTip(hint);
        bar->addWidget(b);
        return b;
    };
    btnPrimeiro = tool(QStringLiteral("btnPrimeiro"), Qt::UpArrow, QStringLiteral("Primeiro"));
    btnAnterior = tool(QStringLiteral("btnAnterior"), Qt::LeftArrow, QStringLiteral("Anterior"));
    btnProximo = tool(QStringLiteral("btnProximo"), Qt::RightArrow, QStringLiteral("Próximo"));
    btnUltimo = tool(QStringLiteral("btnUltimo"), Qt::DownArrow, QStringLiteral("Último"));
    btnBancos = new QToolButton(this);
    btnBancos->setObjectName(QStringLiteral("btnBancos"));
    btnBancos->setText(QStringLiteral("..."));
    btnBancos->setToolTip(QStringLiteral("Cadastro de Bancos"));
    bar->addWidget(btnBancos);
    bar->addStretch();
    addOkCancel(this, bar, btnOK, btnCancelar);
    main->addLayout(bar);
    // SetFixedSize makes the dialog take its layout's size hint and stay at that size.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { moveTo(0); });
    // Neighbour rows are computed from the current row without clamping. On row 0, Anterior asks
    // for row -1, and Próximo on the last row asks for rowCount(); what happens then rests with
    // setCurrentRow.
    connect(btnAnterior, &QToolButton::clicked, this, [this] { moveTo(cdsLista.currentRow() - 1); });
    connect(btnProximo, &QToolButton::clicked, this, [this] { moveTo(cdsLista.currentRow() + 1); });
    connect(btnUltimo, &QToolButton::clicked, this, [this] { moveTo(cdsLista.rowCount() - 1); });
    connect(btnBancos, &QToolButton::clicked, this, &TFListBancos::btnBancosClick);
}

void TFListBancos::moveTo(int row)
{
    // Requests are ignored while the list is not open.
    if (cdsLista.isOpen())
        cdsLista.setCurrentRow(row);
}

QString TFListBancos::current(const QString &column) const
{
    // A closed table or no current row (currentRow() of -1, as with an empty list) yields an empty
    // string. Callers treat that as no bank chosen.
    if (!cdsLista.isOpen() || cdsLista.currentRow() < 0)
        return {};
    return cdsLista.value(column).toString();
}

QString TFListBancos::banco() const { return current(QStringLiteral("BANCO")); }
QString TFListBancos::nome() const { return current(QStringLiteral("NOME")); }

void TFListBancos::btnBancosClick()
{
    // The code is taken before the register opens so the register can be positioned on it.
    const QString bank = banco();
    {
        // The block ends the register's life before the refresh, so its destructor has closed
        // cdsBancos by the time the list is read again.
        TFRMBancos register_(m_context, m_dm, this);
        register_.locate(bank);
        register_.exec();
    }
    // Read again whatever the register's result: enabling a bank there adds a layout.
    cdsLista.refresh(m_dm.Conexao());
    btnOK->setFocus();
}

} // namespace kivo
