#include "TImpCheque.h"

#include "CachedTableModel.h"
#include "ChequePreviewModel.h"
#include "ChequePreviewView.h"
#include "ControlStates.h"
#include "CopyCommands.h"
#include "DateText.h"
#include "DatabaseError.h"
#include "DocumentFills.h"
#include "Error.h"
#include "Money.h"
#include "PaymentOrderQueue.h"
#include "PrintCommand.h"
#include "PrinterChoiceRules.h"
#include "RadioGroup.h"
#include "RowColourDelegate.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "devices/Devices.h"
#include "devices/NscheqLibrary.h"
#include "module/TDM.h"
#include "options/PrinterOptionsFile.h"
#include "protocols/ChequeFaceFields.h"

#include "TFListBancos.h"
#include "TFListConta.h"
#include "TLocalizaCheq.h"
#include "TLocalizaReceita.h"
#include "TfrmlocalizaEmpenho.h"
#include "TfrmpesqTransf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace kivo {

namespace {

const QString caption = QStringLiteral("Validação");

template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// Checks or unchecks a button without running its click handler; a radio button can be
// unchecked too.
void setChecked(QAbstractButton *button, bool on)
{
    const bool blocked = button->blockSignals(true);
    if (on) {
        button->setChecked(true); // an option button unchecks its siblings
    } else {
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
    button->blockSignals(blocked);
}

// Capitals however the text arrives (typed, pasted, loaded or picked), keeping the caret.
void keepInCapitals(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString upper = Maiusculas(text);
        if (upper != text) {
            const int caret = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(caret);
        }
    });
}

bool hasDigits(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

// A date typed in a masked field, invalid when the field is empty or incomplete.
QDate typedDate(const QLineEdit *field)
{
    return QDate::fromString(field->text(), QStringLiteral("dd/MM/yyyy"));
}

QString valueOf(const QVariantMap &row, const char *column)
{
    return displayText(row.value(QLatin1String(column)));
}

} // namespace

TImpCheque::TImpCheque(AppContext &context, TDM &dm, QString chequeSettingsFile, QWidget *parent)
    : QWidget(parent), m_context(context), m_dm(dm), m_chequeSettingsFile(std::move(chequeSettingsFile)),
      m_documents(dm)
{
    setObjectName(QStringLiteral("ImpCheque"));
    setWindowTitle(QStringLiteral("Impressão de Cheques"));
    buildControls();
    printCommand = std::make_unique<PrintCommand>(*this, context, dm, nullptr);
    orderQueue = new PaymentOrderQueue(*this, context, dm, [this] { BitImpressaoClick(); });
    copyCommands = new CopyCommands(*this, context, dm, nullptr);
    connectHandlers();
    FormCreate();
}

void TImpCheque::setReportModule(TdmRelatorios *reports)
{
    printCommand->setReportModule(reports);
    copyCommands->setReportModule(reports);
}

void TImpCheque::BitImpressaoClick()
{
    printCommand->run();
}

TImpCheque::~TImpCheque()
{
    m_dm.cdsCheqOrd.close();
}

// --- building ---------------------------------------------------------------------------

void TImpCheque::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);

    grupoListaOrdem = named(new QGroupBox(QStringLiteral("Lista de Cheques na Fila para Impressão"), this),
                            "grupoListaOrdem");
    grupoListaOrdem->hide();

    grid->addWidget(buildDocumentPanel(), 0, 0);
    // On a low screen the options scroll rather than being squeezed into unreadable slivers.
    auto *printerArea = named(new QScrollArea(this), "printerArea");
    QWidget *printerPanel = buildPrinterPanel();
    printerArea->setWidget(printerPanel);
    printerArea->setWidgetResizable(true);
    printerArea->setFrameShape(QFrame::NoFrame);
    printerArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    printerArea->setMinimumWidth(printerPanel->minimumSizeHint().width()
                                 + printerArea->verticalScrollBar()->sizeHint().width());
    grid->addWidget(printerArea, 0, 1, 2, 1);
    grid->addWidget(buildChequeTab(), 1, 0);
    grid->addWidget(buildCommandBar(), 2, 0, 1, 2);
    grid->addWidget(grupoListaOrdem, 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);

    setTabOrder(edBanco, edAgencia);
    setTabOrder(edAgencia, edConta);
    setTabOrder(edConta, edCheque);
    setTabOrder(edCheque, edValorCH);
    setTabOrder(edValorCH, edFavorecido);
    setTabOrder(edFavorecido, edCidade);
    setTabOrder(edCidade, EdtData);
    setTabOrder(EdtData, Memo1);

    for (QWidget *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
        if (!child->objectName().isEmpty())
            m_controls.insert(child->objectName(), child);
    }
}

QWidget *TImpCheque::buildDocumentPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    GroupBox5 = named(new QGroupBox(QStringLiteral(" Imprimir cheque por "), panel), "GroupBox5");
    auto *modes = new QGridLayout(GroupBox5);
    empcheck = named(new QRadioButton(QStringLiteral("Empenho/Parcela"), GroupBox5), "empcheck");
    ordemcheck = named(new QRadioButton(QStringLiteral("Ordem de Pgto"), GroupBox5), "ordemcheck");
    transCheque = named(new QRadioButton(QStringLiteral("Transferência Banc."), GroupBox5), "transCheque");
    recCheque = named(new QRadioButton(QStringLiteral("Restituição de Receita"), GroupBox5), "recCheque");
    empcheck->setChecked(true);
    de = named(new QLineEdit(GroupBox5), "de");
    de->setInputMask(QStringLiteral("99/99/9999"));
    de->setMaximumWidth(100);
    modes->addWidget(empcheck, 0, 0);
    modes->addWidget(ordemcheck, 0, 1);
    modes->addWidget(transCheque, 0, 2);
    modes->addWidget(recCheque, 0, 3);
    modes->addWidget(fieldLabel(QStringLiteral("Filtrar data:"), GroupBox5), 1, 0, Qt::AlignRight);
    modes->addWidget(de, 1, 1);
    layout->addWidget(GroupBox5);

    auto *documents = new QHBoxLayout;
    layout->addLayout(documents);

    gbBaixa = named(new QGroupBox(QStringLiteral("SELECIONE O CHEQUE ANTES DE IMPRIMIR"), panel), "gbBaixa");
    auto *baixa = new QGridLayout(gbBaixa);
    lblBaixaOrdem = named(new QLabel(gbBaixa), "lblBaixaOrdem");
    lblBaixaCheque = named(new QLabel(gbBaixa), "lblBaixaCheque");
    lblBaixaConta = named(new QLabel(gbBaixa), "lblBaixaConta");
    baixa->addWidget(fieldLabel(QStringLiteral("Ordem:"), gbBaixa), 0, 0);
    baixa->addWidget(lblBaixaOrdem, 0, 1);
    baixa->addWidget(fieldLabel(QStringLiteral("Cheque:"), gbBaixa), 0, 2);
    baixa->addWidget(lblBaixaCheque, 0, 3);
    baixa->addWidget(fieldLabel(QStringLiteral("Conta:"), gbBaixa), 0, 4);
    baixa->addWidget(lblBaixaConta, 0, 5);
    GridCheqord = named(new QTableView(gbBaixa), "GridCheqord");
    m_cheqOrdModel = new CachedTableModel(&m_dm.cdsCheqOrd, GridCheqord);
    m_cheqOrdModel->setColumns({QStringLiteral("DTLAN"), QStringLiteral("CONTA"), QStringLiteral("CHEQN"),
                                QStringLiteral("VALOR")},
                               {QStringLiteral("Data"), QStringLiteral("Conta"), QStringLiteral("Cheque"),
                                QStringLiteral("Valor do Cheque")});
    GridCheqord->setModel(m_cheqOrdModel);
    GridCheqord->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCheqord->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCheqord->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCheqord->setToolTip(QStringLiteral("Lista de Sub-Empenhos do Empenho em Questão"));
    GridCheqord->verticalHeader()->hide();
    GridCheqord->horizontalHeader()->setStretchLastSection(true);
    GridCheqord->setItemDelegate(new RowColourDelegate(QColor(239, 239, 230), QColor(247, 247, 239),
                                                       QColor(247, 222, 156), GridCheqord));
    baixa->addWidget(GridCheqord, 1, 0, 1, 6);
    gbBaixa->hide();
    GridCheqord->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    documents->addWidget(gbBaixa, 3);

    auto valueLabel = [](const char *name, QWidget *parent) {
        QLabel *label = named(new QLabel(parent), name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        return label;
    };
    auto lookupButton = [](const char *name, QWidget *parent) {
        QPushButton *button = named(new QPushButton(QStringLiteral("Localizar..."), parent), name);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto chequeNumberField = [](const char *name, QWidget *parent) {
        QLineEdit *field = named(new QLineEdit(parent), name);
        field->setMinimumWidth(110);
        field->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        field->setMaxLength(30);
        return field;
    };

    grupoEmpenho = named(new QGroupBox(QStringLiteral(" Dados do Empenho "), panel), "grupoEmpenho");
    {
        auto *g = new QGridLayout(grupoEmpenho);
        edEmpenho = named(new QLineEdit(grupoEmpenho), "edEmpenho");
        edEmpenhoSub = named(new QLineEdit(grupoEmpenho), "edEmpenhoSub");
        edEmpenhoSub->setReadOnly(true);
        edEmpenhoSub->setFocusPolicy(Qt::ClickFocus);
        btnEmpenhos = lookupButton("btnEmpenhos", grupoEmpenho);
        lblVadem = valueLabel("lblVadem", grupoEmpenho);
        lblDesco = valueLabel("lblDesco", grupoEmpenho);
        lblAnula = valueLabel("lblAnula", grupoEmpenho);
        lblLiqui = valueLabel("lblLiqui", grupoEmpenho);
        g->addWidget(fieldLabel(QStringLiteral("Empenho:"), grupoEmpenho), 0, 0);
        g->addWidget(edEmpenho, 0, 1);
        g->addWidget(fieldLabel(QStringLiteral("Parcela:"), grupoEmpenho), 0, 2);
        g->addWidget(edEmpenhoSub, 0, 3);
        g->addWidget(btnEmpenhos, 0, 4);
        g->addWidget(fieldLabel(QStringLiteral("Valor do Empenho:"), grupoEmpenho), 1, 0);
        g->addWidget(lblVadem, 1, 1);
        g->addWidget(fieldLabel(QStringLiteral("Descontos:"), grupoEmpenho), 1, 2);
        g->addWidget(lblDesco, 1, 3);
        g->addWidget(fieldLabel(QStringLiteral("Anulações:"), grupoEmpenho), 2, 0);
        g->addWidget(lblAnula, 2, 1);
        g->addWidget(fieldLabel(QStringLiteral("Liquido:"), grupoEmpenho), 2, 2);
        g->addWidget(lblLiqui, 2, 3);
    }

    grupoOrdem = named(new QGroupBox(QStringLiteral(" Dados da Ordem "), panel), "grupoOrdem");
    {
        auto *g = new QGridLayout(grupoOrdem);
        edOrdem = named(new QLineEdit(grupoOrdem), "edOrdem");
        btnOp = lookupButton("btnOp", grupoOrdem);
        edChequeO = chequeNumberField("edChequeO", grupoOrdem);
        nconta = named(new QLabel(grupoOrdem), "nconta");
        varCHEQUE = named(new QLabel(grupoOrdem), "varCHEQUE");
        varCHEQUE->hide();
        btnOrdemMais = named(new QPushButton(QStringLiteral("Selecionar Mais Ordens"), grupoOrdem), "btnOrdemMais");
        g->addWidget(fieldLabel(QStringLiteral("Ordem de Pgto:"), grupoOrdem), 0, 0);
        g->addWidget(edOrdem, 0, 1);
        g->addWidget(btnOp, 0, 2);
        g->addWidget(fieldLabel(QStringLiteral("Nº Cheque:"), grupoOrdem), 1, 0);
        g->addWidget(edChequeO, 1, 1);
        g->addWidget(fieldLabel(QStringLiteral("Conta:"), grupoOrdem), 2, 0);
        g->addWidget(nconta, 2, 1);
        g->addWidget(btnOrdemMais, 2, 2);
    }

    grupoTransferencia = named(new QGroupBox(QStringLiteral(" Transferência Bancária "), panel), "grupoTransferencia");
    {
        auto *g = new QGridLayout(grupoTransferencia);
        edTransf = named(new QLineEdit(grupoTransferencia), "edTransf");
        bitLocTransf = lookupButton("bitLocTransf", grupoTransferencia);
        edNumCheque = chequeNumberField("edNumCheque", grupoTransferencia);
        lblContaO = named(new QLabel(grupoTransferencia), "lblContaO");
        lblContaD = named(new QLabel(grupoTransferencia), "lblContaD");
        lblTransValorCheque = named(new QLabel(grupoTransferencia), "lblTransValorCheque");
        lblTransValorCheque->hide();
        g->addWidget(fieldLabel(QStringLiteral("Transferência:"), grupoTransferencia), 0, 0);
        g->addWidget(edTransf, 0, 1);
        g->addWidget(bitLocTransf, 0, 2);
        g->addWidget(fieldLabel(QStringLiteral("Nº Cheque:"), grupoTransferencia), 1, 0);
        g->addWidget(edNumCheque, 1, 1);
        g->addWidget(fieldLabel(QStringLiteral("Conta Origem:"), grupoTransferencia), 2, 0);
        g->addWidget(lblContaO, 2, 1);
        g->addWidget(fieldLabel(QStringLiteral("Conta Destino:"), grupoTransferencia), 3, 0);
        g->addWidget(lblContaD, 3, 1);
    }

    grupoReceita = named(new QGroupBox(QStringLiteral(" Restituição de Receita "), panel), "grupoReceita");
    {
        auto *g = new QGridLayout(grupoReceita);
        edReceita = named(new QLineEdit(grupoReceita), "edReceita");
        locReceita = lookupButton("locReceita", grupoReceita);
        edChequeR = chequeNumberField("edChequeR", grupoReceita);
        lblContaR = named(new QLabel(grupoReceita), "lblContaR");
        varCHEQNLANC = named(new QLabel(grupoReceita), "varCHEQNLANC");
        varCHEQNLANC->hide();
        g->addWidget(fieldLabel(QStringLiteral("Lançamento:"), grupoReceita), 0, 0);
        g->addWidget(edReceita, 0, 1);
        g->addWidget(locReceita, 0, 2);
        g->addWidget(fieldLabel(QStringLiteral("Nº Cheque:"), grupoReceita), 1, 0);
        g->addWidget(edChequeR, 1, 1);
        g->addWidget(fieldLabel(QStringLiteral("Conta:"), grupoReceita), 2, 0);
        g->addWidget(lblContaR, 2, 1);
    }

    for (QLineEdit *number : {edEmpenho, edOrdem, edTransf, edReceita})
        number->setMinimumWidth(110);
    // The four groups share one place; the mode shows one of them.
    auto *place = new QGridLayout;
    for (QGroupBox *group : {grupoEmpenho, grupoOrdem, grupoTransferencia, grupoReceita}) {
        place->addWidget(group, 0, 0);
        group->hide();
    }
    grupoEmpenho->show();
    documents->addLayout(place, 2);
    return panel;
}

QWidget *TImpCheque::buildChequeTab()
{
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabCheque = named(new QWidget(PageControl1), "TabCheque");
    TabCopia = named(new QWidget(PageControl1), "TabCopia");
    PageControl1->addTab(TabCheque, QStringLiteral("Dados do Cheque"));
    PageControl1->addTab(TabCopia, QStringLiteral("Dados da Cópia"));

    auto *outer = new QHBoxLayout(TabCheque);
    auto *form = new QGridLayout;
    outer->addLayout(form, 3);

    edBanco = named(new QLineEdit(TabCheque), "edBanco");
    edBanco->setMaxLength(3);
    edBanco->setMaximumWidth(60);
    SpeedButton1 = named(new QToolButton(TabCheque), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Layout de Cheque"));
    lblBanco = named(new QLabel(TabCheque), "lblBanco");
    edAgencia = named(new QLineEdit(TabCheque), "edAgencia");
    edAgencia->setMaxLength(10);
    edConta = named(new QLineEdit(TabCheque), "edConta");
    edConta->setMaxLength(30);
    SpeedButton2 = named(new QToolButton(TabCheque), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Localizar Contas"));
    edCheque = named(new QLineEdit(TabCheque), "edCheque");
    edCheque->setMaxLength(30);
    edValorCH = named(new QLineEdit(TabCheque), "edValorCH");
    edValorCH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edFavorecido = named(new QLineEdit(TabCheque), "edFavorecido");
    edFavorecido->setMaxLength(80); // what the register's FAVORECIDO keeps
    keepInCapitals(edFavorecido);
    edNomeOriginal = named(new QLineEdit(TabCheque), "edNomeOriginal");
    edNomeOriginal->hide();
    edCidade = named(new QLineEdit(TabCheque), "edCidade");
    edCidade->setMaxLength(23);
    keepInCapitals(edCidade);
    EdtData = named(new QLineEdit(TabCheque), "EdtData");
    EdtData->setInputMask(QStringLiteral("99/99/9999"));
    EdtData->setMaximumWidth(110);
    Memo1 = named(new QPlainTextEdit(TabCheque), "Memo1");
    Memo1->setPlainText(QStringLiteral("CHEQUE DESTINADO:"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    lblLinha = named(new QLabel(TabCheque), "lblLinha");
    Label12 = named(new QLabel(QStringLiteral("Obs: Nº Max de Linhas = 10"), TabCheque), "Label12");
    lblEMPRESA = named(new QLabel(TabCheque), "lblEMPRESA");

    for (QLineEdit *shortField : {edAgencia, edConta, edCheque, edValorCH})
        shortField->setMaximumWidth(170);
    int row = 0;
    // Short fields keep to their width; a field alone on its row takes the whole row.
    auto addRow = [&](const QString &text, QWidget *field, QWidget *extra = nullptr, QWidget *extra2 = nullptr) {
        form->addWidget(fieldLabel(text, TabCheque), row, 0);
        form->addWidget(field, row, 1, 1, extra ? 1 : 3);
        if (extra)
            form->addWidget(extra, row, 2);
        if (extra2)
            form->addWidget(extra2, row, 3);
        ++row;
    };
    addRow(QStringLiteral("Banco:"), edBanco, SpeedButton1, lblBanco);
    addRow(QStringLiteral("Agência:"), edAgencia, new QWidget(TabCheque));
    addRow(QStringLiteral("Conta:"), edConta, SpeedButton2);
    addRow(QStringLiteral("Nº Cheque:"), edCheque, new QWidget(TabCheque));
    addRow(QStringLiteral("Valor:"), edValorCH, new QWidget(TabCheque));
    addRow(QStringLiteral("Favorecido:"), edFavorecido);
    addRow(QStringLiteral("Cidade:"), edCidade);
    addRow(QStringLiteral("Data:"), EdtData, fieldLabel(QStringLiteral("Entidade:"), TabCheque), lblEMPRESA);
    form->addWidget(fieldLabel(QStringLiteral("Histórico:"), TabCheque), row, 0, Qt::AlignTop);
    form->addWidget(Memo1, row, 1, 1, 3);
    ++row;
    form->addWidget(lblLinha, row, 1);
    form->addWidget(Label12, row, 2, 1, 2);
    form->addWidget(edNomeOriginal, row + 1, 1);
    form->setColumnStretch(3, 1);
    form->setRowStretch(row - 1, 1);

    auto *previewColumn = new QVBoxLayout;
    outer->addLayout(previewColumn, 2);
    imgPreview = named(new ChequePreviewView(TabCheque), "imgPreview");
    lblAvisoExtenso = named(new QLabel(TabCheque), "lblAvisoExtenso");
    lblAvisoExtenso->setWordWrap(true);
    lblAvisoExtenso->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    lblAvisoExtenso->hide();
    previewColumn->addWidget(fieldLabel(QStringLiteral("Como o cheque será impresso:"), TabCheque));
    previewColumn->addWidget(imgPreview);
    previewColumn->addWidget(lblAvisoExtenso);
    previewColumn->addStretch(1);

    auto *copy = new QGridLayout(TabCopia);
    lblCFPRO = named(new QLabel(TabCopia), "lblCFPRO");
    lblCATEC = named(new QLabel(TabCopia), "lblCATEC");
    lblCODLO = named(new QLabel(TabCopia), "lblCODLO");
    copy->addWidget(fieldLabel(QStringLiteral("Funcional Programática:"), TabCopia), 0, 0);
    copy->addWidget(lblCFPRO, 0, 1);
    copy->addWidget(fieldLabel(QStringLiteral("Categoria Econômica:"), TabCopia), 1, 0);
    copy->addWidget(lblCATEC, 1, 1);
    copy->addWidget(fieldLabel(QStringLiteral("Local:"), TabCopia), 2, 0);
    copy->addWidget(lblCODLO, 2, 1);
    copy->setRowStretch(3, 1);
    return PageControl1;
}

QWidget *TImpCheque::buildPrinterPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    GroupBox3 = named(new QGroupBox(QStringLiteral(" Selecione o Tipo de Impressora "), panel), "GroupBox3");
    auto *printers = new QGridLayout(GroupBox3);
    QRadioButton **buttons[] = {&ckMatricial, &ckBematech, &ckLaser,   &RBPerto_Chek, &CkSotomaq,
                                &CkChronos,   &ckELGIN,    &ckSHALTER, &ckSlip,       &ckMenno};
    int index = 0;
    for (const PrinterKindInfo &info : printerKinds()) {
        auto *button = new QRadioButton(QString::fromUtf8(info.caption), GroupBox3);
        button->setObjectName(QLatin1String(info.radioButton));
        *buttons[index] = button;
        printers->addWidget(button, index % 5, index / 5);
        ++index;
    }
    ckMatricial->setChecked(true);
    layout->addWidget(GroupBox3);

    GroupBox4 = named(new QGroupBox(QStringLiteral(" Opções / Configurações"), panel), "GroupBox4");
    auto *options = new QGridLayout(GroupBox4);
    ckNegrito = named(new QCheckBox(QStringLiteral("Negrito"), GroupBox4), "ckNegrito");
    ckNegrito->setChecked(true);
    ckCanhoto = named(new QCheckBox(QStringLiteral("Com Canhoto"), GroupBox4), "ckCanhoto");
    ckCanhoto->setChecked(true);
    chVer = named(new QCheckBox(QStringLiteral("Visualizar Cheque"), GroupBox4), "chVer");
    chVer->hide();
    RGPerto_Check = named(new RadioGroup(QString(),
                                         {QStringLiteral("&1-Só Imprime"), QStringLiteral("&2-Cruzado S/Chancela"),
                                          QStringLiteral("&3-Cruzado C/Chancela"), QStringLiteral("&4-Só Chancela")},
                                         2, GroupBox4),
                          "RGPerto_Check");
    RGPerto_Check->setEnabled(false);
    RgPortaSerial = named(new RadioGroup(QStringLiteral(" Porta Serial "),
                                         {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                          QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6")},
                                         6, GroupBox4),
                          "RgPortaSerial");
    RgPortaSerial->setItemIndex(0);

    gbPer = named(new QGroupBox(GroupBox4), "gbPer");
    auto *per = new QHBoxLayout(gbPer);
    chPer = named(new QCheckBox(QStringLiteral("Imprimir (rdprint)"), gbPer), "chPer");
    chPer->setChecked(true);
    chVis = named(new QCheckBox(QStringLiteral("Visualizar"), gbPer), "chVis");
    chVis->setChecked(true);
    per->addWidget(chPer);
    per->addWidget(chVis);

    pnlLPT = named(new QWidget(GroupBox4), "pnlLPT");
    auto *lpt = new QHBoxLayout(pnlLPT);
    lpt->setContentsMargins(0, 0, 0, 0);
    cboLPT = named(new QComboBox(pnlLPT), "cboLPT");
    cboLPT->setEditable(true);
    cboLPT->addItems({QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4")});
    lpt->addWidget(fieldLabel(QStringLiteral("LPT:"), pnlLPT));
    lpt->addWidget(cboLPT, 1);
    pnlLPT->hide();

    pnlDATA = named(new QWidget(GroupBox4), "pnlDATA");
    auto *dateFormat = new QHBoxLayout(pnlDATA);
    dateFormat->setContentsMargins(0, 0, 0, 0);
    cboData = named(new QComboBox(pnlDATA), "cboData");
    cboData->addItems({QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY")});
    dateFormat->addWidget(fieldLabel(QStringLiteral("Data:"), pnlDATA));
    dateFormat->addWidget(cboData, 1);
    pnlDATA->hide();

    ckFormulario = named(new QCheckBox(QStringLiteral("Em Formulário (print)"), GroupBox4), "ckFormulario");
    ckFormulario->setChecked(true);
    linhasPrint = named(new QSpinBox(GroupBox4), "linhasPrint");
    cheqLayout = named(new QCheckBox(QStringLiteral("Ajustar Layout (rbuilder)"), GroupBox4), "cheqLayout");
    linhasRBuilder = named(new QSpinBox(GroupBox4), "linhasRBuilder");

    options->addWidget(ckNegrito, 0, 0);
    options->addWidget(ckCanhoto, 0, 1);
    options->addWidget(chVer, 0, 2);
    options->addWidget(gbPer, 1, 0, 1, 2);
    options->addWidget(ckFormulario, 2, 0);
    options->addWidget(fieldLabel(QStringLiteral("Linhas de Avanço:"), GroupBox4), 2, 1);
    options->addWidget(linhasPrint, 2, 2);
    options->addWidget(cheqLayout, 3, 0);
    options->addWidget(fieldLabel(QStringLiteral("Linhas de Avanço:"), GroupBox4), 3, 1);
    options->addWidget(linhasRBuilder, 3, 2);
    // The date-format panel stands where the port panel is.
    options->addWidget(pnlLPT, 4, 0, 1, 3);
    options->addWidget(pnlDATA, 4, 0, 1, 3);
    options->addWidget(RgPortaSerial, 5, 0, 1, 3);
    options->addWidget(RGPerto_Check, 6, 0, 1, 3);
    layout->addWidget(GroupBox4);

    ppFrequencia = named(new QGroupBox(QStringLiteral(" Comunicação "), panel), "ppFrequencia");
    auto *perto = new QHBoxLayout(ppFrequencia);
    grpPertoKb = named(new QGroupBox(ppFrequencia), "grpPertoKb");
    // Two columns, so that the Perto Chek panel fits under the options on a 768-line screen.
    auto *kb = new QGridLayout(grpPertoKb);
    opt128 = named(new QRadioButton(QStringLiteral("128 Kb"), grpPertoKb), "opt128");
    opt128->setToolTip(QStringLiteral(":4800,N,8,1"));
    opt64 = named(new QRadioButton(QStringLiteral("64 Kb"), grpPertoKb), "opt64");
    opt64->setToolTip(QStringLiteral(":9600,N,8,1"));
    opt24 = named(new QRadioButton(QStringLiteral("24 Kb"), grpPertoKb), "opt24");
    opt24->setToolTip(QStringLiteral(":2400,N,8,1"));
    kb->addWidget(opt128, 0, 0);
    kb->addWidget(opt64, 0, 1);
    kb->addWidget(opt24, 1, 0);
    grpPertoModelo = named(new QGroupBox(ppFrequencia), "grpPertoModelo");
    auto *model = new QVBoxLayout(grpPertoModelo);
    opt501 = named(new QRadioButton(QStringLiteral("501s"), grpPertoModelo), "opt501");
    opt501->setChecked(true);
    opt502 = named(new QRadioButton(QStringLiteral("502s"), grpPertoModelo), "opt502");
    model->addWidget(opt501);
    model->addWidget(opt502);
    RzGroupBox3 = named(new QGroupBox(ppFrequencia), "RzGroupBox3");
    auto *port = new QVBoxLayout(RzGroupBox3);
    optPertoCOM = named(new QRadioButton(QStringLiteral("COM"), RzGroupBox3), "optPertoCOM");
    optPertoCOM->setChecked(true);
    optPertoLPT = named(new QRadioButton(QStringLiteral("LPT"), RzGroupBox3), "optPertoLPT");
    port->addWidget(optPertoCOM);
    port->addWidget(optPertoLPT);
    perto->addWidget(grpPertoKb);
    perto->addWidget(grpPertoModelo);
    perto->addWidget(RzGroupBox3);
    ppFrequencia->hide();
    layout->addWidget(ppFrequencia);
    layout->addStretch(1);
    return panel;
}

QWidget *TImpCheque::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    BitImpressao = named(new QPushButton(QStringLiteral("&Imprime Cheque"), bar), "BitImpressao");
    BitCopia = named(new QPushButton(QStringLiteral("Cópia do &Cheque"), bar), "BitCopia");
    BitEndoso = named(new QPushButton(QStringLiteral("Imprime &Histórico"), bar), "BitEndoso");
    BitTeste = named(new QPushButton(QStringLiteral("Testar Impressora"), bar), "BitTeste");
    BitLayout = named(new QPushButton(QStringLiteral("&Layout"), bar), "BitLayout");
    for (QPushButton *button : {BitImpressao, BitCopia, BitEndoso, BitTeste, BitLayout}) {
        button->setMinimumHeight(32);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return bar;
}

void TImpCheque::connectHandlers()
{
    connect(BitImpressao, &QPushButton::clicked, this, &TImpCheque::BitImpressaoClick);
    connect(empcheck, &QRadioButton::clicked, this, &TImpCheque::empcheckClick);
    connect(ordemcheck, &QRadioButton::clicked, this, &TImpCheque::ordemcheckClick);
    connect(transCheque, &QRadioButton::clicked, this, &TImpCheque::transChequeClick);
    connect(recCheque, &QRadioButton::clicked, this, &TImpCheque::recChequeClick);

    connect(btnEmpenhos, &QPushButton::clicked, this, &TImpCheque::btnEmpenhosClick);
    connect(edEmpenho, &QLineEdit::textEdited, this, [this] { m_empenhoTyped = true; });
    connect(btnOp, &QPushButton::clicked, this, &TImpCheque::btnOpClick);
    connect(bitLocTransf, &QPushButton::clicked, this, &TImpCheque::bitLocTransfClick);
    connect(locReceita, &QPushButton::clicked, this, &TImpCheque::locReceitaClick);
    connect(GridCheqord, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_dm.cdsCheqOrd.setCurrentRow(index.row());
        GridCheqordCellClick();
    });
    connect(&m_dm.cdsCheqOrd, &CachedTable::currentRowChanged, this, &TImpCheque::showBaixaLine);
    connect(SpeedButton1, &QToolButton::clicked, this, &TImpCheque::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TImpCheque::SpeedButton2Click);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TImpCheque::Memo1Change);
    mirrorChequeNumbers();

    const QList<QPair<QRadioButton *, PrinterKind>> printers = {
        {ckMatricial, PrinterKind::Matricial}, {ckBematech, PrinterKind::Bematech}, {ckLaser, PrinterKind::Laser},
        {RBPerto_Chek, PrinterKind::PertoChek}, {CkSotomaq, PrinterKind::Sotomaq}, {CkChronos, PrinterKind::Chronos},
        {ckELGIN, PrinterKind::Elgin},         {ckSHALTER, PrinterKind::Shalter}, {ckSlip, PrinterKind::Slip},
        {ckMenno, PrinterKind::Menno}};
    for (const auto &[button, kind] : printers)
        connect(button, &QRadioButton::clicked, this, [this, kind = kind] { printerClick(kind); });
    connect(chPer, &QCheckBox::clicked, this, &TImpCheque::chPerClick);
    connect(ckFormulario, &QCheckBox::clicked, this, &TImpCheque::ckFormularioClick);
    connect(cheqLayout, &QCheckBox::clicked, this, &TImpCheque::cheqLayoutClick);
    connect(optPertoCOM, &QRadioButton::clicked, this, &TImpCheque::optPertoCOMClick);
    connect(optPertoLPT, &QRadioButton::clicked, this, &TImpCheque::optPertoLPTClick);
    connect(RgPortaSerial, &RadioGroup::clicked, this, &TImpCheque::RgPortaSerialClick);

    for (QLineEdit *field : {edBanco, edValorCH, edFavorecido, edCidade, EdtData, edCheque, edChequeO, edNumCheque,
                             edChequeR})
        connect(field, &QLineEdit::textChanged, this, &TImpCheque::refreshPreview);
    connect(linhasRBuilder, &QSpinBox::valueChanged, this, &TImpCheque::refreshPreview);
}

// --- form events ------------------------------------------------------------------------

void TImpCheque::FormCreate()
{
    runRules(&PrinterChoiceRules::formCreate);
}

void TImpCheque::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // The frame that shows the screen moves the focus too, once the screen is set up.
        const auto listen =
            qScopeGuard([this] { QTimer::singleShot(0, this, [this] { m_quietFocus = false; }); });
        FormShow();
    }
}

void TImpCheque::FormShow()
{
    pnlDATA->hide();

    PrinterOptions options = PrinterOptionsFile(m_chequeSettingsFile).restore(printerOptions());
    applyOptions(options);
    runRules(&PrinterChoiceRules::afterRestore);

    edCidade->setText(m_documents.city());
    // A document of the command line that cannot be loaded is reported once the screen is
    // set up: the lock and the settings below hold whatever the load did.
    std::exception_ptr loadError;
    try {
        applyCommandLine();
    } catch (...) {
        loadError = std::current_exception();
    }
    focusModeField();
    runRules(&PrinterChoiceRules::formShow);
    applyLock(m_documents.lockSetting());
    chequeDataSetting = m_documents.chequeDataSetting();
    PageControl1->setTabVisible(PageControl1->indexOf(TabCopia), false);
    Memo1Change();
    refreshPreview();
    if (loadError)
        std::rethrow_exception(loadError);
}

void TImpCheque::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TImpCheque::FormClose()
{
    m_quietFocus = true;
    PrinterOptionsFile(m_chequeSettingsFile).save(printerOptions());
    RGPerto_Check->hide();
}

void TImpCheque::applyCommandLine()
{
    const QStringList arguments = m_context.environment->arguments();
    const QString load = arguments.value(1).trimmed().toUpper();
    const QString document = arguments.value(2).trimmed();
    if (document.isEmpty())
        return;
    if (load == QLatin1String("BAIXA")) {
        setChecked(ordemcheck, true);
        ordemcheckClick();
        gbBaixa->show();
        bool isNumber = false;
        const int order = document.toInt(&isNumber);
        if (!isNumber)
            throw ConversionError(QStringLiteral("'%1' não é uma ordem de pagamento válida").arg(document));
        m_dm.openCheqOrd(order);
        if (!m_dm.cdsCheqOrd.isEmpty()) {
            m_dm.cdsCheqOrd.first();
            GridCheqord->selectRow(0);
            GridCheqordCellClick();
        }
    } else if (load == QLatin1String("TRANSF")) {
        gbBaixa->hide();
        setChecked(transCheque, true);
        transChequeClick();
        if (const auto row = m_documents.transfer(document))
            apply(DocumentFills::transfer(*row, m_documents.city(), QString()));
    } else if (load == QLatin1String("RECEITA")) {
        gbBaixa->hide();
        setChecked(recCheque, true);
        recChequeClick();
        edReceita->setText(document);
        bool isNumber = false;
        const int entry = document.toInt(&isNumber);
        if (!isNumber)
            throw ConversionError(QStringLiteral("'%1' não é um lançamento de receita válido").arg(document));
        if (const auto row = m_documents.revenueEntry(entry))
            apply(DocumentFills::refund(*row, DocumentFills::DateRule::Always, dateEmpty()));
        edCidade->setText(m_documents.city());
    }
}

void TImpCheque::focusModeField()
{
    if (!gbBaixa->isHidden())
        GridCheqord->setFocus();
    else if (empcheck->isChecked())
        edEmpenho->setFocus();
    else if (ordemcheck->isChecked())
        edOrdem->setFocus();
    else if (transCheque->isChecked())
        edTransf->setFocus();
    else if (recCheque->isChecked())
        edReceita->setFocus();
}

void TImpCheque::applyLock(const QString &lockSetting)
{
    if (lockSetting != QLatin1String("S"))
        return;
    for (QLineEdit *field : {edValorCH, edFavorecido, edCidade, edConta, edAgencia, edReceita}) {
        field->setEnabled(false);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        field->setPalette(palette);
    }
}

// --- printer choice ---------------------------------------------------------------------

std::optional<PrinterKind> TImpCheque::printerKind() const
{
    for (const PrinterKindInfo &info : printerKinds())
        if (auto *button = findChild<QRadioButton *>(QLatin1String(info.radioButton)); button && button->isChecked())
            return info.kind;
    return std::nullopt;
}

void TImpCheque::mirrorChequeNumbers()
{
    // The document's own number field wins over the cheque tab's (the number printed and
    // recorded), so a number typed in either one is copied to the other: what the user sees
    // is what is printed.
    const QList<QPair<QLineEdit *, SourceKind>> documentFields = {{edChequeO, SourceKind::PaymentOrder},
                                                                   {edNumCheque, SourceKind::BankTransfer},
                                                                   {edChequeR, SourceKind::RevenueRefund}};
    for (const auto &[field, kind] : documentFields) {
        connect(edCheque, &QLineEdit::textEdited, field, [this, field = field, kind = kind](const QString &text) {
            if (sourceKind() == kind && !field->text().isEmpty())
                field->setText(text);
        });
        connect(field, &QLineEdit::textEdited, edCheque, [this, kind = kind](const QString &text) {
            if (sourceKind() == kind)
                edCheque->setText(text);
        });
    }
}

std::optional<SourceKind> TImpCheque::sourceKind() const
{
    if (empcheck->isChecked())
        return SourceKind::Commitment;
    if (ordemcheck->isChecked())
        return SourceKind::PaymentOrder;
    if (transCheque->isChecked())
        return SourceKind::BankTransfer;
    if (recCheque->isChecked())
        return SourceKind::RevenueRefund;
    return std::nullopt;
}

PrinterOptions TImpCheque::printerOptions() const
{
    PrinterOptions o;
    o.printerKind = printerKind();
    o.ckNegrito = ckNegrito->isChecked();
    o.ckCanhoto = ckCanhoto->isChecked();
    o.chVer = chVer->isChecked();
    o.chPer = chPer->isChecked();
    o.chVis = chVis->isChecked();
    o.ckFormulario = ckFormulario->isChecked();
    o.cheqLayout = cheqLayout->isChecked();
    o.linhasPrint = linhasPrint->value();
    o.linhasRBuilder = linhasRBuilder->value();
    o.RGPerto_Check = RGPerto_Check->itemIndex();
    o.RgPortaSerial = RgPortaSerial->itemIndex();
    o.cboLPT = cboLPT->currentText();
    o.cboData = cboData->currentIndex();
    o.opt128 = opt128->isChecked();
    o.opt64 = opt64->isChecked();
    o.opt24 = opt24->isChecked();
    o.opt501 = opt501->isChecked();
    o.opt502 = opt502->isChecked();
    o.optPertoCOM = optPertoCOM->isChecked();
    o.optPertoLPT = optPertoLPT->isChecked();
    o.documentMode = sourceKind();
    o.formsLF = formsLF;
    return o;
}

void TImpCheque::applyOptions(const PrinterOptions &o)
{
    for (const PrinterKindInfo &info : printerKinds())
        setChecked(findChild<QRadioButton *>(QLatin1String(info.radioButton)), o.printerKind == info.kind);
    setChecked(ckNegrito, o.ckNegrito);
    setChecked(ckCanhoto, o.ckCanhoto);
    setChecked(chVer, o.chVer);
    setChecked(chPer, o.chPer);
    setChecked(chVis, o.chVis);
    setChecked(ckFormulario, o.ckFormulario);
    setChecked(cheqLayout, o.cheqLayout);
    linhasPrint->setValue(o.linhasPrint);
    linhasRBuilder->setValue(o.linhasRBuilder);
    RGPerto_Check->setItemIndex(o.RGPerto_Check);
    RgPortaSerial->setItemIndex(o.RgPortaSerial);
    cboLPT->setCurrentText(o.cboLPT);
    cboData->setCurrentIndex(o.cboData);
    setChecked(opt128, o.opt128);
    setChecked(opt64, o.opt64);
    setChecked(opt24, o.opt24);
    setChecked(opt501, o.opt501);
    setChecked(opt502, o.opt502);
    setChecked(optPertoCOM, o.optPertoCOM);
    setChecked(optPertoLPT, o.optPertoLPT);
    formsLF = o.formsLF;
    if (o.documentMode) {
        // Checking a mode button runs its click, which shows its group.
        switch (*o.documentMode) {
        case SourceKind::Commitment: setChecked(empcheck, true); empcheckClick(); break;
        case SourceKind::PaymentOrder: setChecked(ordemcheck, true); ordemcheckClick(); break;
        case SourceKind::BankTransfer: setChecked(transCheque, true); transChequeClick(); break;
        case SourceKind::RevenueRefund: setChecked(recCheque, true); recChequeClick(); break;
        }
    }
}

void TImpCheque::runRules(void (*rule)(ControlStates &))
{
    ControlStates states = ControlStates::read(*this, PrinterChoiceRules::controls());
    rule(states);
    states.write(*this);
    refreshPreview();
}

void TImpCheque::printerClick(PrinterKind kind)
{
    ControlStates states = ControlStates::read(*this, PrinterChoiceRules::controls());
    PrinterChoiceRules::choosePrinter(states, kind);
    states.write(*this);
    refreshPreview();
}

void TImpCheque::chPerClick() { runRules(&PrinterChoiceRules::chPerClick); }
void TImpCheque::ckFormularioClick() { runRules(&PrinterChoiceRules::ckFormularioClick); }
void TImpCheque::cheqLayoutClick() { runRules(&PrinterChoiceRules::cheqLayoutClick); }
void TImpCheque::optPertoCOMClick() { runRules(&PrinterChoiceRules::optPertoCOMClick); }
void TImpCheque::optPertoLPTClick() { runRules(&PrinterChoiceRules::optPertoLPTClick); }

void TImpCheque::RgPortaSerialClick()
{
    if (m_context.devices)
        m_context.devices->nscheq().NSCheq_ChangePort(checkPrinterPortCode(RgPortaSerial->itemIndex()));
}

// --- modes -------------------------------------------------------------------------------

void TImpCheque::showMode(QGroupBox *group)
{
    for (QGroupBox *each : {grupoEmpenho, grupoOrdem, grupoTransferencia, grupoReceita})
        each->setVisible(each == group);
}

void TImpCheque::empcheckClick()
{
    showMode(grupoEmpenho);
    clearFields({QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
}

void TImpCheque::ordemcheckClick()
{
    showMode(grupoOrdem);
    clearFields({QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
    runRules(&PrinterChoiceRules::paymentOrderModeChosen);
}

void TImpCheque::transChequeClick()
{
    showMode(grupoTransferencia);
    clearFields({QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
}

void TImpCheque::recChequeClick()
{
    showMode(grupoReceita);
    lblContaR->clear();
}

// --- field helpers ------------------------------------------------------------------------

void TImpCheque::apply(const FieldAssignments &fields)
{
    for (const auto &[name, value] : fields.items()) {
        if (name == QLatin1String("payeeCode")) {
            payeeCode = value;
        } else if (auto *edit = qobject_cast<QLineEdit *>(m_controls.value(name))) {
            edit->setText(value);
        } else if (auto *label = qobject_cast<QLabel *>(m_controls.value(name))) {
            label->setText(value);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_controls.value(name))) {
            memo->setPlainText(value);
        }
    }
}

bool TImpCheque::dateEmpty() const
{
    return !hasDigits(EdtData->text());
}

void TImpCheque::clearFields(const QStringList &names)
{
    FieldAssignments fields;
    fields.clear(names);
    apply(fields);
}

void TImpCheque::moveFocus(QWidget *widget)
{
    if (m_inFocusChange)
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    else
        widget->setFocus(Qt::OtherFocusReason);
}

void TImpCheque::firstTab()
{
    PageControl1->setCurrentIndex(0);
}

void TImpCheque::showValidation(const QString &message, PromptIcon icon)
{
    m_context.prompt->show(caption, message, icon);
}

QString TImpCheque::bankName(const QString &bank)
{
    return m_documents.layoutName(bank);
}

ChequeData TImpCheque::chequeData() const
{
    ChequeData data;
    data.sourceKind = sourceKind().value_or(SourceKind::Commitment);
    data.bankCode = edBanco->text();
    data.bankName = lblBanco->text();
    data.agency = edAgencia->text();
    data.account = edConta->text();
    data.chequeNumber = edCheque->text();
    data.orderChequeNumber = edChequeO->text();
    data.transferChequeNumber = edNumCheque->text();
    data.revenueChequeNumber = edChequeR->text();
    data.amountText = edValorCH->text();
    data.payee = edFavorecido->text();
    data.originalPayee = edNomeOriginal->text();
    data.city = edCidade->text();
    data.dateText = EdtData->text();
    data.history = Memo1->toPlainText();
    data.payeeCode = payeeCode;
    data.commitmentNumber = edEmpenho->text();
    data.commitmentParcel = edEmpenhoSub->text();
    data.paymentOrder = edOrdem->text();
    data.transfer = edTransf->text();
    data.revenueEntry = edReceita->text();
    data.commitmentEntity = lblEMPRESA->text();
    data.functionalProgramme = lblCFPRO->text();
    data.economicCategory = lblCATEC->text();
    data.localCode = lblCODLO->text();
    return data;
}

// --- earlier cheque -----------------------------------------------------------------------

void TImpCheque::ACHA_CHEQUE(const QString &type, const QString &key1, const QString &key2)
{
    if (key1.trimmed().isEmpty())
        return;
    const auto earlier = m_documents.earlierCheque(type, key1, key2);
    const QList<QPair<QLineEdit *, const char *>> fields = {
        {edBanco, "BANCO"}, {edConta, "CONTA"}, {edAgencia, "AGENCIA"}, {edCheque, "CHEQUE"}};
    for (const auto &[field, column] : fields)
        if (field->text().trimmed().isEmpty())
            field->setText(earlier ? valueOf(*earlier, column) : QString());
}

bool TImpCheque::NoQueueItemMarked()
{
    if (grupoListaOrdem->isHidden() || !cdsOrdPag.isOpen() || cdsOrdPag.isEmpty())
        return false;
    for (cdsOrdPag.first(); !cdsOrdPag.atEnd(); cdsOrdPag.next())
        if (cdsOrdPag.value(QStringLiteral("ITEM")).toString() == QLatin1String("S"))
            return false;
    return true;
}

// --- commitments ----------------------------------------------------------------------------

void TImpCheque::edEmpenhoExit()
{
    const QString number = edEmpenho->text().trimmed();
    if (m_guardEmpenho || number.isEmpty() || !m_empenhoTyped)
        return;
    m_empenhoTyped = false;
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque"),
                 QStringLiteral("edEmpenhoSub")});
    const QList<QVariantMap> rows = m_documents.commitments(number);
    if (rows.isEmpty()) {
        showValidation(QStringLiteral("Empenho não Encontrado"));
        moveFocus(edEmpenho);
        return;
    }
    if (rows.size() > 1 || rows.first().value(QStringLiteral("SUBEM")).toInt() > 0) {
        btnEmpenhosClick();
        return;
    }
    apply(DocumentFills::commitment(rows.first()));
    ACHA_CHEQUE(QStringLiteral("E"), number, QString());
    if (dateEmpty())
        EdtData->setText(formatDateText(m_context.clock->today()));
}

void TImpCheque::edEmpenhoSubExit()
{
    const QString parcel = edEmpenhoSub->text().trimmed();
    if (parcel.isEmpty())
        return;
    const QString commitment = edEmpenho->text().trimmed();
    const auto value = m_documents.parcelValue(commitment, parcel);
    if (!value) {
        showValidation(QStringLiteral("O sub-empenho Nº ") + parcel + QStringLiteral(" do empenho ") + commitment
                           + QStringLiteral(" não foi encontrado."),
                       PromptIcon::Warning);
        moveFocus(edEmpenhoSub);
        return;
    }
    edValorCH->setText(moneyText(*value));
}

void TImpCheque::btnEmpenhosClick()
{
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque"),
                 QStringLiteral("lblCFPRO"), QStringLiteral("lblCATEC"), QStringLiteral("lblCODLO")});
    TfrmlocalizaEmpenho lookup(m_context, m_dm, this);
    lookup.setDateFilter(hasDigits(de->text()) ? de->text() : QString());
    if (!edEmpenho->text().trimmed().isEmpty())
        lookup.setCommitmentFilter(edEmpenho->text().trimmed());
    if (lookup.exec() == QDialog::Accepted) {
        const QVariantMap row = lookup.selectedRow();
        if (!row.isEmpty()) {
            m_guardEmpenho = true;
            const FieldAssignments fields = DocumentFills::commitmentParcel(row);
            apply(fields);
            ACHA_CHEQUE(QStringLiteral("E"), fields.value(QStringLiteral("edEmpenho")),
                        fields.value(QStringLiteral("edEmpenhoSub")));
            edValorCH->setText(lblLiqui->text());
            if (dateEmpty())
                EdtData->setText(formatDateText(m_context.clock->today()));
        }
    }
    moveFocus(edBanco);
}

// --- payment orders -------------------------------------------------------------------------

void TImpCheque::loadOrderLine(const QVariantMap &line, bool dateAlways)
{
    apply(DocumentFills::orderLine(line, dateAlways ? DocumentFills::DateRule::Always : DocumentFills::DateRule::WhenEmpty,
                                   dateEmpty()));
}

void TImpCheque::clearOrderNotFound()
{
    clearFields(DocumentFills::orderNotFound());
}

void TImpCheque::edOrdemExit()
{
    if (m_guardOrdem)
        return;
    const QString number = edOrdem->text().trimmed();
    if (number.isEmpty()) {
        varCHEQUE->clear();
        return;
    }
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    if (m_documents.chequeLineCount(number) >= 2) {
        btnOpClick();
        return;
    }
    const auto line = m_documents.orderLine(number);
    if (!line) {
        showValidation(QStringLiteral("Número de Ordem de Pagto. não Encontrada"));
        clearOrderNotFound();
        moveFocus(edOrdem);
        return;
    }
    loadOrderLine(*line, true);
    ACHA_CHEQUE(QStringLiteral("O"), number, QString());
}

bool TImpCheque::pickOrderLine(const LookupQuery &query, const QString &typedOrder)
{
    TLocalizaCheq lookup(m_context, m_dm, this);
    lookup.setQuery(query);
    if (!typedOrder.isEmpty())
        lookup.edtOp->setText(typedOrder);
    if (lookup.exec() != QDialog::Accepted)
        return false;
    const QVariantMap row = lookup.selectedRow();
    if (row.isEmpty())
        return false;
    const QString order = valueOf(row, "ORDPG");
    const QString cheque = valueOf(row, "CHEQN");
    edOrdem->setText(order);
    edChequeO->setText(cheque);
    varCHEQUE->setText(cheque);
    if (const auto line = m_documents.orderLine(order, cheque)) {
        nconta->setText(valueOf(*line, "CONTA"));
        loadOrderLine(*line, false);
    }
    ACHA_CHEQUE(QStringLiteral("O"), order, QString());
    return true;
}

void TImpCheque::btnOpClick()
{
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    m_guardOrdem = true;
    const auto lower = qScopeGuard([this] { m_guardOrdem = false; });
    pickOrderLine(m_documents.orderLookup(typedDate(de)), edOrdem->text().trimmed());
    moveFocus(edBanco);
}

void TImpCheque::edChequeOSearch()
{
    const QString number = edChequeO->text().trimmed();
    if (m_guardOrdem || number.isEmpty())
        return;
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    const QList<QVariantMap> lines = m_documents.orderLinesOfCheque(number);
    auto notFound = [this] {
        clearFields({QStringLiteral("edOrdem")});
        clearOrderNotFound();
    };
    if (lines.isEmpty()) {
        showValidation(QStringLiteral("Número do Cheque não encontrado em Ordem de Pagto"));
        notFound();
        moveFocus(edOrdem);
        return;
    }
    if (lines.size() == 1) {
        const QString order = valueOf(lines.first(), "ORDPG");
        edOrdem->setText(order);
        varCHEQUE->setText(valueOf(lines.first(), "CHEQN"));
        loadOrderLine(lines.first(), true);
        ACHA_CHEQUE(QStringLiteral("O"), order, QString());
        return;
    }
    m_guardOrdem = true;
    const auto lower = qScopeGuard([this] { m_guardOrdem = false; });
    if (!pickOrderLine(m_documents.orderLookupOfCheque(number), QString()))
        notFound();
    moveFocus(edBanco);
}

void TImpCheque::GridCheqordCellClick()
{
    CachedTable &lines = m_dm.cdsCheqOrd;
    if (!lines.isOpen() || lines.currentRow() < 0)
        return;
    QVariantMap line;
    for (const auto &column : lines.columns())
        line.insert(column.name, lines.value(column.name));
    if (displayText(line.value(QStringLiteral("CHEQORD"))).trimmed().isEmpty())
        return;
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    const auto order = m_documents.orderLineOfGrid(line.value(QStringLiteral("ORDPG")), line.value(QStringLiteral("CHEQORD")));
    if (!order) {
        showValidation(QStringLiteral("Número de Ordem de Pagto. não Encontrada"));
        clearOrderNotFound();
        return;
    }
    apply(DocumentFills::gridLine(line, *order));
}

void TImpCheque::showBaixaLine()
{
    const CachedTable &lines = m_dm.cdsCheqOrd;
    const bool hasRow = lines.isOpen() && lines.currentRow() >= 0;
    lblBaixaOrdem->setText(hasRow ? displayText(lines.value(QStringLiteral("ORDPGSEQ"))) : QString());
    lblBaixaCheque->setText(hasRow ? displayText(lines.value(QStringLiteral("CHEQN"))) : QString());
    lblBaixaConta->setText(hasRow ? displayText(lines.value(QStringLiteral("CONTA"))) : QString());
}

// --- transfers ------------------------------------------------------------------------------

bool TImpCheque::loadTransfer(const QVariant &number, bool clearWhenMissing)
{
    const auto row = m_documents.transfer(number);
    if (!row) {
        if (clearWhenMissing)
            clearFields(DocumentFills::transferNotFound());
        return false;
    }
    const FieldAssignments fields = DocumentFills::transfer(*row, m_documents.city(), m_documents.municipalityName());
    apply(fields);
    ACHA_CHEQUE(QStringLiteral("T"), fields.value(QStringLiteral("edTransf")), QString());
    return true;
}

bool TImpCheque::pickTransfer(const LookupQuery &query)
{
    TfrmpesqTransf lookup(m_context, m_dm, query, this);
    if (lookup.exec() != QDialog::Accepted)
        return false;
    loadTransfer(lookup.NTransf(), true);
    return true;
}

void TImpCheque::edTransfExit()
{
    const QString number = edTransf->text().trimmed();
    if (number.isEmpty())
        return;
    if (!loadTransfer(number, false))
        pickTransfer(m_documents.transferLookup());
    moveFocus(edFavorecido);
}

void TImpCheque::bitLocTransfClick()
{
    pickTransfer(m_documents.transferLookup());
    moveFocus(edFavorecido);
}

void TImpCheque::edNumChequeSearch()
{
    const QString number = edNumCheque->text().trimmed();
    if (number.isEmpty())
        return;
    const QList<QVariantMap> transfers = m_documents.transfersOfCheque(number);
    if (transfers.isEmpty()) {
        showValidation(QStringLiteral("Número do Cheque não Encontrado em Transferências"));
        clearFields(DocumentFills::transferNotFound());
    } else if (transfers.size() == 1) {
        loadTransfer(transfers.first().value(QStringLiteral("NTRANSF")), true);
    } else {
        pickTransfer(m_documents.transferLookupOfCheque(number));
    }
    moveFocus(edFavorecido);
}

// --- revenue refunds ------------------------------------------------------------------------

void TImpCheque::loadRefund(const QVariantMap &row, bool dateAlways)
{
    apply(DocumentFills::refund(row, dateAlways ? DocumentFills::DateRule::Always : DocumentFills::DateRule::WhenEmpty,
                                dateEmpty()));
}

void TImpCheque::clearRefundNotFound()
{
    clearFields(DocumentFills::refundNotFound());
}

void TImpCheque::edReceitaExit()
{
    if (m_guardReceita)
        return;
    const QString number = edReceita->text().trimmed();
    if (number.isEmpty()) {
        varCHEQUE->clear();
        return;
    }
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    const auto row = m_documents.refund(number);
    if (!row) {
        showValidation(QStringLiteral("Número da Receita de Restituição. não Encontrada"));
        clearRefundNotFound();
        moveFocus(edReceita);
        return;
    }
    loadRefund(*row, false);
    ACHA_CHEQUE(QStringLiteral("R"), number, QString());
}

bool TImpCheque::pickRefund(const LookupQuery &query, const QString &typedEntry, const QString &typedCheque)
{
    TLocalizaReceita lookup(m_context, m_dm, this);
    lookup.setQuery(query);
    if (!typedEntry.isEmpty())
        lookup.edtOp->setText(typedEntry);
    if (!typedCheque.isEmpty())
        lookup.edtCheq->setText(typedCheque);
    if (lookup.exec() != QDialog::Accepted)
        return false;
    const QVariantMap chosen = lookup.selectedRow();
    if (chosen.isEmpty())
        return false;
    const QString entry = valueOf(chosen, "NLANC");
    edReceita->setText(entry);
    edChequeR->setText(valueOf(chosen, "CHEQUE"));
    varCHEQNLANC->setText(entry);
    if (const auto row = m_documents.refund(entry))
        loadRefund(*row, false);
    ACHA_CHEQUE(QStringLiteral("R"), entry, QString());
    return true;
}

void TImpCheque::locReceitaClick()
{
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    m_guardReceita = true;
    const auto lower = qScopeGuard([this] { m_guardReceita = false; });
    pickRefund(m_documents.refundLookup(typedDate(de)), edReceita->text().trimmed(), QString());
    moveFocus(edBanco);
}

void TImpCheque::edChequeRSearch()
{
    if (m_guardReceita)
        return;
    const QString number = edChequeR->text().trimmed();
    if (number.isEmpty()) {
        varCHEQUE->clear();
        return;
    }
    firstTab();
    clearFields({QStringLiteral("edConta"), QStringLiteral("edAgencia"), QStringLiteral("edCheque")});
    const QList<QVariantMap> refunds = m_documents.refundsOfCheque(number);
    if (refunds.isEmpty()) {
        showValidation(QStringLiteral("Número da Receita de Restituição. não Encontrada"));
        clearRefundNotFound();
        moveFocus(edReceita);
        return;
    }
    if (refunds.size() == 1) {
        const QString entry = valueOf(refunds.first(), "NLANC");
        edReceita->setText(entry);
        loadRefund(refunds.first(), false);
        ACHA_CHEQUE(QStringLiteral("R"), entry, QString());
        return;
    }
    m_guardReceita = true;
    const auto lower = qScopeGuard([this] { m_guardReceita = false; });
    if (!pickRefund(m_documents.refundLookupOfCheque(number), QString(), number))
        clearRefundNotFound();
    moveFocus(edBanco);
}

// --- bank, account, value, history ----------------------------------------------------------

void TImpCheque::edBancoEnter()
{
    m_guardEmpenho = false;
}

void TImpCheque::edBancoExit()
{
    m_layouts.remove(edBanco->text());
    lblBanco->setText(bankName(edBanco->text()));
    keyPreview = true;
    refreshPreview();
}

void TImpCheque::SpeedButton1Click()
{
    TFListBancos list(m_context, m_dm, this);
    if (list.exec() == QDialog::Accepted) {
        edBanco->setText(list.banco());
        lblBanco->setText(list.nome());
        moveFocus(edValorCH);
    }
}

void TImpCheque::edContaExit()
{
    const auto account = m_documents.account(edConta->text());
    if (!account)
        return;
    edConta->setText(valueOf(*account, "CONTA"));
    edAgencia->setText(valueOf(*account, "AGENCIA"));
    const QString bank = valueOf(*account, "BANCO").trimmed();
    if (!bank.isEmpty()) {
        edBanco->setText(bank);
        lblBanco->setText(bankName(bank));
    }
}

void TImpCheque::SpeedButton2Click()
{
    TFListConta list(m_context, m_dm, edBanco->text(), this);
    if (list.exec() == QDialog::Accepted) {
        edConta->setText(list.conta());
        edAgencia->setText(list.agencia());
        if (!list.banco().trimmed().isEmpty()) {
            edBanco->setText(list.banco().trimmed());
            lblBanco->setText(bankName(edBanco->text()));
        }
        moveFocus(edCheque);
    }
}

void TImpCheque::edValorCHEnter()
{
    keyPreview = false;
}

void TImpCheque::edValorCHExit()
{
    try {
        edValorCH->setText(Money::parse(edValorCH->text().trimmed()).format());
    } catch (const ConversionError &) {
        // The text stays as typed and the field keeps the focus; the key preview stays off.
        moveFocus(edValorCH);
        throw;
    }
    keyPreview = true;
}

void TImpCheque::Memo1Change()
{
    QString history = Memo1->toPlainText();
    int lines = 0;
    if (!history.isEmpty()) {
        if (history.endsWith(u'\n'))
            history.chop(1);
        lines = int(history.count(u'\n')) + 1;
    }
    lblLinha->setText(QStringLiteral("Total de Linhas ") + QString::number(lines));
    lblLinha->repaint();
}

// --- cheque numbers -------------------------------------------------------------------------

void TImpCheque::edChequeEnter()
{
    keyPreview = false;
}

void TImpCheque::edChequeExit()
{
    keyPreview = true;
}

// --- keys and focus -------------------------------------------------------------------------

bool TImpCheque::digitsAndComma(QKeyEvent *event, QWidget *enterTarget)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        enterTarget->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Tab leaves the field, and selecting, copying and undoing type nothing into it.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    for (const auto editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                               QKeySequence::Redo})
        if (event->matches(editing))
            return false;
    const QString typed = event->text();
    if (typed.isEmpty())
        return false; // caret and editing keys
    const QChar c = typed.front();
    return !(c.isDigit() || c == u',' || c == u'\b');
}

bool TImpCheque::keyPress(QWidget *widget, QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (keyPreview && event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // The form sees Enter first and moves to the next field; the field's own handler
    // then runs too. The history takes Enter as a line break.
    if (keyPreview && enter && widget != Memo1)
        focusNextChild();

    if (widget == edBanco && enter) {
        if (edValorCH->isEnabled()) {
            edValorCH->setFocus(Qt::OtherFocusReason);
            edValorCH->setCursorPosition(0);
            edValorCH->selectAll();
        } else {
            EdtData->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (widget == edValorCH) {
        QWidget *next = chequeDataSetting != QLatin1String("N") ? static_cast<QWidget *>(edConta) : BitImpressao;
        return digitsAndComma(event, next);
    }
    if (widget == edCheque)
        return digitsAndComma(event, BitImpressao);
    if (widget == edChequeO) {
        // Typing keeps varCHEQUE: it names the loaded line, which the print renumbers after asking.
        if (enter)
            edChequeOSearch();
        return enter;
    }
    if (widget == edNumCheque && enter) {
        edNumChequeSearch();
        return true;
    }
    if (widget == edChequeR && enter) {
        edChequeRSearch();
        return true;
    }
    return keyPreview && enter && widget != Memo1;
}

void TImpCheque::onFocusIn(QWidget *widget)
{
    if (widget == edBanco)
        edBancoEnter();
    else if (widget == edValorCH)
        edValorCHEnter();
    else if (widget == edCheque)
        edChequeEnter();
}

void TImpCheque::onFocusOut(QWidget *widget)
{
    m_inFocusChange = true;
    const auto done = qScopeGuard([this] { m_inFocusChange = false; });
    if (widget == edBanco || widget == edAgencia)
        edBancoExit();
    else if (widget == edConta)
        edContaExit();
    else if (widget == edValorCH)
        edValorCHExit();
    else if (widget == edCheque)
        edChequeExit();
    else if (widget == edEmpenho)
        edEmpenhoExit();
    else if (widget == edEmpenhoSub)
        edEmpenhoSubExit();
    else if (widget == edOrdem)
        edOrdemExit();
    else if (widget == edTransf)
        edTransfExit();
    else if (widget == edReceita)
        edReceitaExit();
    else if (widget == edChequeO || widget == edNumCheque || widget == edChequeR) {
        // The number found with the document becomes the cheque's own number.
        const QString number = static_cast<QLineEdit *>(widget)->text();
        if (!number.isEmpty())
            edCheque->setText(number);
    }
}

bool TImpCheque::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(widget, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between the screen's own controls count, not a window or menu taking
        // the focus for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || m_quietFocus)
            return false;
        // A number entered other than by a click is selected, so that typing replaces it.
        if (event->type() == QEvent::FocusIn && widget == edCheque && reason != Qt::MouseFocusReason)
            edCheque->selectAll();
        if (event->type() == QEvent::FocusIn)
            onFocusIn(widget);
        else
            onFocusOut(widget);
        return false;
    }
    default:
        return false;
    }
}

// --- preview --------------------------------------------------------------------------------

void TImpCheque::refreshPreview()
{
    if (!m_shown)
        return;
    const QString bank = edBanco->text().trimmed();
    if (!m_layouts.contains(bank)) {
        try {
            m_layouts.insert(bank, ChequeLayout::read(m_dm.Conexao(), bank));
        } catch (const DatabaseError &) {
            // The preview then shows the fields at the page's corner; the screen's own
            // reads report the database's failure.
            m_layouts.insert(bank, ChequeLayout{});
        }
    }
    const std::optional<PrinterKind> kind = printerKind();
    const bool adjusted = (kind == PrinterKind::Matricial || kind == PrinterKind::Slip) && cheqLayout->isChecked();
    const ChequePreviewModel::Preview preview =
        ChequePreviewModel::build(chequeData(), kind, m_layouts.value(bank),
                                  adjusted ? std::optional(linhasRBuilder->value()) : std::nullopt);
    imgPreview->setDocument(preview.document);
    lblAvisoExtenso->setText(preview.warning());
    lblAvisoExtenso->setVisible(!lblAvisoExtenso->text().isEmpty());
}

} // namespace kivo
