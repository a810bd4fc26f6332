/*
 * Lists every row of CHEQUE_PERSONALIZADO in bank order, with its bank name, line count and column
 * count, in a grid bound to the dialog's own cdsLocaliza table. The LEFT JOIN keeps a layout whose
 * bank is missing from BANCOS, showing it with an empty name. The grid is built first and the
 * table opened last in the constructor, and the destructor closes it. A double-click or OK
 * accepts, after which banco() gives the current row's code.
 */
#include "TFrmLocLayout.h"

#include "BankPickerParts.h"
#include "TableGrid.h"
#include "module/TDM.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kivo {

TFrmLocLayout::TFrmLocLayout(TDM &dm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLocLayout"));
    setWindowTitle(QStringLiteral("Localizar Layout Personalizado ..."));
    cdsLocaliza.setSql(QStringLiteral("SELECT P.BANCO, B.NOME, P.QTDL, P.QTDC FROM CHEQUE_PERSONALIZADO P "
                                      "LEFT JOIN BANCOS B ON B.BANCO = P.BANCO ORDER BY P.BANCO"));

    auto *main = new QVBoxLayout(this);
    main->addWidget(configuredBanksTitle(this));
    grdLayouts = new TableGrid(cdsLocaliza,
                               {QStringLiteral("BANCO"), QStringLiteral("NOME"), QStringLiteral("QTDL"),
                                QStringLiteral("QTDC")},
                               {QStringLiteral("Banco"), QStringLiteral("Nome"), QStringLiteral("Linhas"),
                                QStringLiteral("Colunas")},
                               this);
    grdLayouts->setObjectName(QStringLiteral("grdLayouts"));
    grdLayouts->setMinimumSize(480, 240);
    grdLayouts->horizontalHeader()->resizeSection(0, 60);
    grdLayouts->horizontalHeader()->resizeSection(1, 260);
    grdLayouts->horizontalHeader()->resizeSection(2, 70);
    main->addWidget(grdLayouts);
    // Double-clicking a row accepts the dialog, as OK does.
    connect(grdLayouts, &QTableView::doubleClicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    addOkCancel(this, bottom, btnOK, btnCancelar);
    main->addLayout(bottom);
    main->setSizeConstraint(QLayout::SetFixedSize);

    dm.open(cdsLocaliza);
}

TFrmLocLayout::~TFrmLocLayout()
{
    cdsLocaliza.close();
}

QString TFrmLocLayout::banco() const
{
    // Returns an empty code when the table is closed or has no current row, which callers treat as
    // nothing chosen.
    if (!cdsLocaliza.isOpen() || cdsLocaliza.currentRow() < 0)
        return {};
    return cdsLocaliza.value(QStringLiteral("BANCO")).toString();
}

} // namespace kivo
