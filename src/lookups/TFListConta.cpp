/*
 * Shows the entity's accounts in a four-column grid and lets the caller read the chosen row's
 * account, agency and bank. The query is built and opened on the first show, not in the
 * constructor. It adds an entity condition when the data module is multi-entity, and a bank
 * condition when a filter was given. Later shows keep the list already open.
 */
#include "TFListConta.h"

#include "DialogParts.h"
#include "FilterBuilders.h"
#include "LookupGrid.h"
#include "LookupNavigator.h"
#include "SqlCondition.h"
#include "module/TDM.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo {

TFListConta::TFListConta(AppContext &, TDM &dm, const QString &bankFilter, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_bankFilter(bankFilter.trimmed())
{
    buildControls();
}

TFListConta::~TFListConta()
{
    grid->close();
}

void TFListConta::buildControls()
{
    setObjectName(QStringLiteral("FListConta"));
    setWindowTitle(QStringLiteral("Localizar Contas"));
    auto *panel = new QLabel(QStringLiteral("  Listagem de Contas"), this);
    panel->setObjectName(QStringLiteral("panelTitulo"));
    panel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; font-weight: bold; padding: 6px; }")
                             .arg(LookupGrid::TitleColor.name()));

    grid = new LookupGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setColumns({QStringLiteral("CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                      QStringLiteral("NOME_COMPLETO")},
                     {QStringLiteral("CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                      QStringLiteral("NOME CONTA")});
    navigator = new LookupNavigator(*grid, this);
    navigator->setObjectName(QStringLiteral("navigator"));
    btnOK = DialogParts::button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    // Being the default button, OK is pressed by Enter.
    btnOK->setDefault(true);
    btnCancelar = DialogParts::button(this, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(grid, 1);
    layout->addLayout(DialogParts::buttonRow({navigator}, {btnOK, btnCancelar}));
    resize(600, 400);

    DialogParts::closeWith(*this, *grid, *btnOK, *btnCancelar);
}

void TFListConta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // On later shows the list and its current row are left as they are.
    if (grid->isOpen())
        return;
    SqlConditionList conditions;
    if (m_dm.MultiEntity)
        conditions.add(QStringLiteral("EMPRESA = ?"), {m_dm.EntityCode.toInt()});
    if (!m_bankFilter.isEmpty()) {
        bool isNumber = false;
        // Text such as "12a" is no number and takes the exact-text branch on the trimmed column.
        const qlonglong bank = m_bankFilter.toLongLong(&isNumber);
        // Codes compare as numbers ("1" finds "001"); codes that are no number never convert.
        if (isNumber)
            conditions.add(QStringLiteral("CASE WHEN TRIM(BANCO) SIMILAR TO '[0-9]+' THEN CAST(TRIM(BANCO) AS BIGINT)"
                                          " END = ?"),
                           {bank});
        else
            conditions.add(textEquals(QStringLiteral("TRIM(BANCO)"), m_bankFilter));
    }
    // The clause and its values come from the same list, so placeholders and values stay aligned.
    grid->open(m_dm, {QStringLiteral("SELECT CONTA, BANCO, AGENCIA, NOME_COMPLETO FROM DESCON")
                          + conditions.whereClause(),
                      conditions.values()});
    grid->setFocus();
}

QString TFListConta::conta() const
{
    return grid->currentValue(QStringLiteral("CONTA")).toString();
}

QString TFListConta::agencia() const
{
    return grid->currentValue(QStringLiteral("AGENCIA")).toString();
}

QString TFListConta::banco() const
{
    return grid->currentValue(QStringLiteral("BANCO")).toString();
}

} // namespace kivo
