/*
 * Edits the personalised layout of one bank in the data module's cdsPERS: the area's line count,
 * column count and LPP, plus a line and column pair for each entry of Items. The table is closed
 * at construction and opened only through openFor, restricted to a single bank. That bank is
 * chosen either in the TFListBancos picker, by chooseBank, which also puts the row into Edit or
 * Insert, or in TFrmLocLayout, through Localizar. updateStates, driven by the table's rowsReset
 * and rowChanged signals, enables the fields only while a row exists. OK saves and Cancelar or Esc
 * cancel, while Visualizar and Orientador print through the matrix sink.
 */
#include "TFrmPERS.h"

#include "FieldBinding.h"
#include "TFListBancos.h"
#include "TFrmLocLayout.h"
#include "context/AppContext.h"
#include "context/Prompt.h"
#include "matrix/PersonalizedLayoutPrints.h"
#include "module/TDM.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kivo {

namespace {

// One parameter, the bank code. The join supplies NOME for the label beside the code.
const QString RestrictedSql = QStringLiteral(
    "SELECT P.*, B.NOME FROM CHEQUE_PERSONALIZADO P LEFT JOIN BANCOS B ON B.BANCO = P.BANCO "
    "WHERE P.BANCO = ?");

// The grid's columns: heading, the table's columns of the line and of the column, and
// where the test cheque reads them.
struct Item {
    const char *heading;
    const char *line;
    const char *column;
    // Pointers to members let layoutOnScreen copy every pair into PersonalizedLayout in one loop.
    int PersonalizedLayout::*linePlace;
    int PersonalizedLayout::*columnPlace;
};
using P = PersonalizedLayout;
// The order here is the grid's column order. edLinha[i] and edColuna[i] are matched with Items[i]
// by index.
const Item Items[] = {
    {"Valor", "VLA", "VLB", &P::VLA, &P::VLB},
    {"Ext. Linha1", "VL1A", "VL1B", &P::VL1A, &P::VL1B},
    {"Ext. Linha2", "VL2A", "VL2B", &P::VL2A, &P::VL2B},
    {"Favorecido", "FAVORA", "FAVORB", &P::FAVORA, &P::FAVORB},
    {"Cidade", "CIDADEA", "CIDADEB", &P::CIDADEA, &P::CIDADEB},
    {"Dia", "DIAA", "DIAB", &P::DIAA, &P::DIAB},
    {"Mês", "MESA", "MESB", &P::MESA, &P::MESB},
    {"Ano", "ANOA", "ANOB", &P::ANOA, &P::ANOB},
    {"Pré-Datado", "DATAA", "DATAB", &P::DATAA, &P::DATAB},
};

QLineEdit *numberBox(QWidget *parent, const QString &column)
{
    auto *edit = new QLineEdit(parent);
    // The object name is "ed" plus the column, for example edVLA.
    edit->setObjectName(QStringLiteral("ed") + column);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(56);
    return edit;
}

} // namespace

TFrmPERS::TFrmPERS(AppContext &context, TDM &dm, QWidget *parent)
    : QDialog(parent), m_context(context), m_dm(dm), m_binding(new FieldBinding(dm.cdsPERS, this))
{
    setObjectName(QStringLiteral("FrmPERS"));
    setWindowTitle(QStringLiteral("Parâmetros para Impressão de Cheques Personalizados..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    m_binding->bind(edBANCO, QStringLiteral("BANCO"));
    m_binding->bind(edQTDL, QStringLiteral("QTDL"));
    m_binding->bind(edQTDC, QStringLiteral("QTDC"));
    m_binding->bind(cbLPP, QStringLiteral("LPP"));
    // edLinha and edColuna were filled in Items order by buildControls, so index i binds the
    // fields of Items[i].
    for (int i = 0; i < edLinha.size(); ++i) {
        m_binding->bind(edLinha[i], QString::fromLatin1(Items[i].line));
        m_binding->bind(edColuna[i], QString::fromLatin1(Items[i].column));
    }
    // Any reload or row change of cdsPERS re-runs updateStates, so the fields follow whether a row
    // exists.
    connect(&m_dm.cdsPERS, &CachedTable::rowsReset, this, &TFrmPERS::updateStates);
    connect(&m_dm.cdsPERS, &CachedTable::rowChanged, this, &TFrmPERS::updateStates);
    // The screen starts with no layout loaded, so updateStates disables every field.
    m_dm.cdsPERS.close();
    updateStates();
}

TFrmPERS::~TFrmPERS()
{
    m_dm.cdsPERS.close();
}

void TFrmPERS::buildControls()
{
    auto *main = new QVBoxLayout(this);
    auto *toolBar = new QHBoxLayout;
    auto tool = [this, toolBar](const QString &name, const QString &caption, const QString &hint) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolBar->addWidget(b);
        return b;
    };
    btnIncluir = tool(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), QStringLiteral("Incluir novo Banco"));
    btnAlterar = tool(QStringLiteral("btnAlterar"), QStringLiteral("&Alterar"),
                      QStringLiteral("Alterar Banco Selecionado na Lista"));
    btnExcluir = tool(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"),
                      QStringLiteral("Eliminar Banco Selecionado na Lista"));
    btnLocalizar = tool(QStringLiteral("btnLocalizar"), QStringLiteral("Localizar"),
                        QStringLiteral("Localizar Layout Personalizado"));
    toolBar->addStretch();
    main->addLayout(toolBar);

    auto *bankRow = new QHBoxLayout;
    bankRow->addWidget(new QLabel(QStringLiteral("Banco:"), this));
    edBANCO = new QLineEdit(this);
    edBANCO->setObjectName(QStringLiteral("edBANCO"));
    edBANCO->setReadOnly(true); // chosen through the list, among banks with a page layout
    edBANCO->setFixedWidth(56);
    bankRow->addWidget(edBANCO);
    btnBanco = new QToolButton(this);
    btnBanco->setObjectName(QStringLiteral("btnBanco"));
    btnBanco->setText(QStringLiteral("..."));
    btnBanco->setToolTip(QStringLiteral("Escolher o Banco"));
    bankRow->addWidget(btnBanco);
    lblNOME = new QLabel(this);
    lblNOME->setObjectName(QStringLiteral("lblNOME"));
    lblNOME->setMinimumWidth(300);
    bankRow->addWidget(lblNOME, 1);
    main->addLayout(bankRow);

    auto *area = new QGroupBox(QStringLiteral(" Configurações da Área de Impressão "), this);
    auto *areaRow = new QHBoxLayout(area);
    edQTDL = numberBox(area, QStringLiteral("QTDL"));
    edQTDC = numberBox(area, QStringLiteral("QTDC"));
    cbLPP = new QComboBox(area);
    cbLPP->setObjectName(QStringLiteral("cbLPP"));
    cbLPP->addItems({QStringLiteral("Seis"), QStringLiteral("Oito")});
    areaRow->addWidget(new QLabel(QStringLiteral("Quantidade de Linhas:"), area));
    areaRow->addWidget(edQTDL);
    areaRow->addSpacing(12);
    areaRow->addWidget(new QLabel(QStringLiteral("Quantidade de Colunas:"), area));
    areaRow->addWidget(edQTDC);
    areaRow->addSpacing(12);
    areaRow->addWidget(new QLabel(QStringLiteral("Avanço LPP:"), area));
    areaRow->addWidget(cbLPP);
    areaRow->addStretch();
    main->addWidget(area);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Linha"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Coluna"), this), 2, 0);
    // Column 0 holds the Linha and Coluna labels and row 0 the headings, so items start at column
    // 1.
    int column = 1;
    for (const Item &item : Items) {
        auto *heading = new QLabel(QString::fromUtf8(item.heading), this);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, column);
        edLinha.append(numberBox(this, QString::fromLatin1(item.line)));
        edColuna.append(numberBox(this, QString::fromLatin1(item.column)));
        grid->addWidget(edLinha.last(), 1, column);
        grid->addWidget(edColuna.last(), 2, column);
        ++column;
    }
    main->addLayout(grid);

    auto *bottom = new QHBoxLayout;
    auto button = [this, bottom](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        bottom->addWidget(b);
        return b;
    };
    btnVisualizar = button(QStringLiteral("btnVisualizar"), QStringLiteral("Visualizar"));
    btnOrientador = button(QStringLiteral("btnOrientador"), QStringLiteral("Orientador"));
    bottom->addStretch();
    btnOK = button(QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnCancelar = button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    main->addLayout(bottom);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnIncluir, &QToolButton::clicked, this, &TFrmPERS::btnIncluirClick);
    connect(btnAlterar, &QToolButton::clicked, this, &TFrmPERS::btnAlterarClick);
    connect(btnExcluir, &QToolButton::clicked, this, &TFrmPERS::btnExcluirClick);
    connect(btnLocalizar, &QToolButton::clicked, this, &TFrmPERS::btnLocalizarClick);
    connect(btnBanco, &QToolButton::clicked, this, &TFrmPERS::btnBancoClick);
    connect(btnVisualizar, &QPushButton::clicked, this, &TFrmPERS::btnVisualizarClick);
    connect(btnOrientador, &QPushButton::clicked, this, &TFrmPERS::btnOrientadorClick);
    connect(btnOK, &QPushButton::clicked, this, &TFrmPERS::btnOKClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmPERS::btnCancelarClick);
}

bool TFrmPERS::hasRow() const
{
    return m_dm.cdsPERS.isOpen() && m_dm.cdsPERS.currentRow() >= 0;
}

void TFrmPERS::updateStates()
{
    // Values are typed only into a loaded layout, so no row starts without its bank.
    const bool loaded = hasRow();
    // Both edit lists, plus the two area boxes, share the same enabled state.
    for (QLineEdit *edit : edLinha + edColuna + QList<QLineEdit *>{edQTDL, edQTDC})
        edit->setEnabled(loaded);
    cbLPP->setEnabled(loaded);
    // NOME comes from the join, or from the value chooseBank set.
    lblNOME->setText(loaded ? m_dm.cdsPERS.value(QStringLiteral("NOME")).toString() : QString());
}

void TFrmPERS::openFor(const QString &bank)
{
    CachedTable &pers = m_dm.cdsPERS;
    // The table is closed before its SQL and parameter change, then reopened on the new bank.
    pers.close();
    pers.setSql(RestrictedSql);
    pers.setParams({bank});
    m_dm.open(pers);
}

bool TFrmPERS::chooseBank()
{
    QString bank;
    QString name;
    {
        TFListBancos picker(m_context, m_dm, this);
        // A cancelled picker or an empty bank returns false without touching cdsPERS.
        if (picker.exec() != QDialog::Accepted || picker.banco().isEmpty())
            return false;
        // Both values are copied inside the block because the picker closes its list when
        // destroyed.
        bank = picker.banco();
        name = picker.nome();
    }
    // A count above zero edits the existing layout; zero appends a new row.
    const bool exists = m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_PERSONALIZADO WHERE BANCO = ?"),
                                        {bank}).toInt() > 0;
    // Restricted to the chosen bank even when it has no layout yet (no rows), so that the
    // reading after a save finds the new row.
    openFor(bank);
    CachedTable &pers = m_dm.cdsPERS;
    if (exists)
        pers.edit();
    else
        pers.append();
    // BANCO and NOME are set in both cases; for an existing row they get the same values again.
    pers.setValue(QStringLiteral("BANCO"), bank);
    pers.setValue(QStringLiteral("NOME"), name);
    return true;
}

void TFrmPERS::btnBancoClick()
{
    chooseBank();
}

void TFrmPERS::btnIncluirClick()
{
    // Closing first means a cancelled picker leaves no layout loaded, whereas the Banco button
    // keeps the current one.
    m_dm.cdsPERS.close();
    chooseBank();
}

void TFrmPERS::btnAlterarClick()
{
    // With no layout loaded, Alterar first asks for a bank; otherwise it puts the loaded row into
    // Edit.
    if (!hasRow())
        chooseBank();
    else
        m_dm.cdsPERS.edit();
}

void TFrmPERS::btnLocalizarClick()
{
    QString bank;
    {
        TFrmLocLayout finder(m_dm, this);
        if (finder.exec() != QDialog::Accepted || finder.banco().isEmpty())
            return;
        bank = finder.banco();
    }
    // Localizar loads the layout but leaves it in Browse state.
    openFor(bank);
}

void TFrmPERS::btnExcluirClick()
{
    // With no row, a bank is chosen first, and a cancelled choice ends here. Otherwise the loaded
    // row is put into Edit.
    if (!hasRow()) {
        if (!chooseBank())
            return;
    } else {
        m_dm.cdsPERS.edit();
    }
    const PromptButton answer = m_context.prompt->ask(
        {QStringLiteral("Confirma"), QStringLiteral("Excluir Layout?"), PromptIcon::Question, Ok | Cancel, Cancel});
    if (answer != Ok)
        return;
    CachedTable &pers = m_dm.cdsPERS;
    pers.remove();
    // A deletion that failed leaves the layout as it is in the database.
    if (!m_dm.save(pers))
        pers.cancelUpdates();
}

void TFrmPERS::btnOKClick()
{
    // With nothing open there is nothing to save. A failed save shows no message and the screen
    // stays open.
    if (!m_dm.cdsPERS.isOpen())
        return;
    if (!m_dm.save(m_dm.cdsPERS))
        return;
    m_context.prompt->show(QStringLiteral("ATENÇÃO"), QStringLiteral("Operação Concluida Com Sucesso"),
                           PromptIcon::Information);
}

void TFrmPERS::btnCancelarClick()
{
    if (!m_dm.cdsPERS.isOpen())
        return;
    try {
        m_dm.cancel(m_dm.cdsPERS);
    } catch (const std::exception &) {
        // Nothing is left to cancel once the transaction is gone.
    }
}

void TFrmPERS::reject()
{
    // Esc cancels pending changes and then always closes the dialog.
    btnCancelarClick();
    QDialog::reject();
}

std::optional<PersonalizedLayout> TFrmPERS::layoutOnScreen() const
{
    // No loaded row yields nullopt, which is passed on to printPersonalizedTestCheque.
    if (!hasRow())
        return std::nullopt;
    const CachedTable &pers = m_dm.cdsPERS;
    auto number = [&pers](const char *column) { return pers.value(QString::fromLatin1(column)).toInt(); };
    PersonalizedLayout row;
    row.BANCO = pers.value(QStringLiteral("BANCO")).toString();
    row.NOME = pers.value(QStringLiteral("NOME")).toString();
    row.QTDL = number("QTDL");
    row.QTDC = number("QTDC");
    row.LPP = pers.value(QStringLiteral("LPP")).toString();
    for (const Item &item : Items) {
        // For the Valor item, row.VLA receives the VLA column's value and row.VLB the VLB
        // column's.
        row.*item.linePlace = number(item.line);
        row.*item.columnPlace = number(item.column);
    }
    return row;
}

void TFrmPERS::btnVisualizarClick()
{
    printPersonalizedTestCheque(layoutOnScreen(), *m_context.clock, *m_context.prompt, *m_context.matrixSink);
}

void TFrmPERS::btnOrientadorClick()
{
    printPersonalizedGuidePage(*m_context.prompt, *m_context.matrixSink);
}

} // namespace kivo
