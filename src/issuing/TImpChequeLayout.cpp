/*
 * Builds every control of the issuing screen, gives each its object name, and places them in a
 * four-row grid: the document panel, the scrollable printer panel, the cheque tab, the command bar
 * and the hidden queue group. buildControls must run all the panel builders before its final loop.
 * That loop installs the screen's event filter on every child widget and fills m_controls, which
 * keyPress uses to find focus targets by name. The document panel holds the mode buttons, the
 * baixa grid over cdsCheqOrd, and four document groups that share one cell. The cheque tab holds
 * the cheque fields with the preview beside them, and the copy details on a second tab.
 */
#include "TImpCheque.h"

#include "CachedTableModel.h"
#include "ChequePreviewView.h"
#include "Named.h"
#include "RadioGroup.h"
#include "RowColourDelegate.h"
#include "TextRoutines.h"
#include "module/TDM.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// The issuing screen's controls and their layout: the document panel and the cheque tab.
namespace kivo {

namespace {

// Capitals however the text arrives (typed, pasted, loaded or picked), keeping the caret.
void keepInCapitals(QLineEdit *edit)
{
    // The connection's context is the edit itself, so it ends with the edit. setText fires
    // textChanged again, but the text is then already upper case, so each change causes at most
    // one rewrite.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString upper = Maiusculas(text);
        if (upper != text) {
            // The caret is saved first because setText moves it to the end of the text.
            const int caret = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(caret);
        }
    });
}

// The width at which a line edit shows `text` whole: the text with the edit's own two pixels
// on each side, the caret and the text margins, inside the frame that the style draws (some
// styles size a line edit without counting it).
int widthShowing(const QLineEdit *edit, const QString &text)
{
    // The option's lineWidth is set to the style's default frame width, so that sizeFromContents
    // and the fallback below both count the same frame.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // Example: a text 150 px wide with no text margins gives 150 + 4 + 1 = 155 px of contents.
    // With a 2 px frame, the fallback is 159, and the result is whichever of that and the style's
    // size is larger.
    const QSize contents(edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right(),
                         edit->fontMetrics().height());
    return std::max(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width(),
                    contents.width() + 2 * option.lineWidth);
}

} // namespace

void TImpCheque::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);

    // Created first and hidden; it only appears in row 3, spanning both columns, when it is shown.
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
    // The vertical scrollbar's width is added so that, when the bar appears, it does not cover the
    // panel. Horizontal scrolling is off, so the panel never gets narrower than its minimum hint.
    printerArea->setMinimumWidth(printerPanel->minimumSizeHint().width()
                                 + printerArea->verticalScrollBar()->sizeHint().width());
    // The printer area spans rows 0 and 1 of column 1. The 3:2 column stretch and the stretch on
    // row 1 give spare width to the document side and spare height to the cheque tab.
    grid->addWidget(printerArea, 0, 1, 2, 1);
    grid->addWidget(buildChequeTab(), 1, 0);
    grid->addWidget(buildCommandBar(), 2, 0, 1, 2);
    grid->addWidget(grupoListaOrdem, 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);

    // The chain follows the cheque's fields from bank to history. Memo1 lets Tab leave it, so the
    // chain does not trap the focus in the memo.
    setTabOrder(edBanco, edAgencia);
    setTabOrder(edAgencia, edConta);
    setTabOrder(edConta, edCheque);
    setTabOrder(edCheque, edValorCH);
    setTabOrder(edValorCH, edFavorecido);
    setTabOrder(edFavorecido, edCidade);
    setTabOrder(edCidade, EdtData);
    setTabOrder(EdtData, Memo1);

    // findChildren searches recursively, so it finds every widget built above, unnamed labels
    // included. Each one gets the filter, but only named widgets enter m_controls, and a duplicate
    // name keeps the last one found. Widgets created after this loop get neither.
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
    // The starting mode; it matches grupoEmpenho, the only document group left visible at the end
    // of this method.
    empcheck->setChecked(true);
    de = named(new QLineEdit(GroupBox5), "de");
    de->setInputMask(QStringLiteral("99/99/9999"));
    de->setMaximumWidth(100);
    modes->addWidget(empcheck, 0, 0);
    modes->addWidget(ordemcheck, 0, 1);
    modes->addWidget(transCheque, 0, 2);
    modes->addWidget(recCheque, 0, 3);
    modes->addWidget(new QLabel(QStringLiteral("Filtrar data:"), GroupBox5), 1, 0, Qt::AlignRight);
    modes->addWidget(de, 1, 1);
    layout->addWidget(GroupBox5);

    auto *documents = new QHBoxLayout;
    layout->addLayout(documents);

    gbBaixa = named(new QGroupBox(QStringLiteral("SELECIONE O CHEQUE ANTES DE IMPRIMIR"), panel), "gbBaixa");
    auto *baixa = new QGridLayout(gbBaixa);
    lblBaixaOrdem = named(new QLabel(gbBaixa), "lblBaixaOrdem");
    lblBaixaCheque = named(new QLabel(gbBaixa), "lblBaixaCheque");
    lblBaixaConta = named(new QLabel(gbBaixa), "lblBaixaConta");
    baixa->addWidget(new QLabel(QStringLiteral("Ordem:"), gbBaixa), 0, 0);
    baixa->addWidget(lblBaixaOrdem, 0, 1);
    baixa->addWidget(new QLabel(QStringLiteral("Cheque:"), gbBaixa), 0, 2);
    baixa->addWidget(lblBaixaCheque, 0, 3);
    baixa->addWidget(new QLabel(QStringLiteral("Conta:"), gbBaixa), 0, 4);
    baixa->addWidget(lblBaixaConta, 0, 5);
    GridCheqord = named(new QTableView(gbBaixa), "GridCheqord");
    // The model, parented to the grid, shows four columns of m_dm.cdsCheqOrd under their own
    // headers, in the order given.
    m_cheqOrdModel = new CachedTableModel(&m_dm.cdsCheqOrd, GridCheqord);
    m_cheqOrdModel->setColumns({QStringLiteral("DTLAN"), QStringLiteral("CONTA"), QStringLiteral("CHEQN"),
                                QStringLiteral("VALOR")},
                               {QStringLiteral("Data"), QStringLiteral("Conta"), QStringLiteral("Cheque"),
                                QStringLiteral("Valor do Cheque")});
    GridCheqord->setModel(m_cheqOrdModel);
    // Read-only, with one whole row selected at a time.
    GridCheqord->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCheqord->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCheqord->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCheqord->setToolTip(QStringLiteral("Lista de Sub-Empenhos do Empenho em Questão"));
    GridCheqord->verticalHeader()->hide();
    GridCheqord->horizontalHeader()->setStretchLastSection(true);
    GridCheqord->setItemDelegate(new RowColourDelegate(QColor(239, 239, 230), QColor(247, 247, 239),
                                                       QColor(247, 222, 156), GridCheqord));
    baixa->addWidget(GridCheqord, 1, 0, 1, 6);
    // Hidden at start. In the documents row it takes a stretch of 3 against the group place's 2.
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
        // No focus, so Tab passes over the lookup buttons.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto chequeNumberField = [](const char *name, QWidget *parent) {
        QLineEdit *field = named(new QLineEdit(parent), name);
        field->setMinimumWidth(110);
        // Its 30-character limit matches edCheque's, the field that onFocusOut copies these
        // numbers into.
        field->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        field->setMaxLength(30);
        return field;
    };

    grupoEmpenho = named(new QGroupBox(QStringLiteral(" Dados do Empenho "), panel), "grupoEmpenho");
    {
        auto *g = new QGridLayout(grupoEmpenho);
        edEmpenho = named(new QLineEdit(grupoEmpenho), "edEmpenho");
        edEmpenhoSub = named(new QLineEdit(grupoEmpenho), "edEmpenhoSub");
        // Read-only and reached only by a click; the user does not type the parcel here.
        edEmpenhoSub->setReadOnly(true);
        edEmpenhoSub->setFocusPolicy(Qt::ClickFocus);
        btnEmpenhos = lookupButton("btnEmpenhos", grupoEmpenho);
        lblVadem = valueLabel("lblVadem", grupoEmpenho);
        lblDesco = valueLabel("lblDesco", grupoEmpenho);
        lblAnula = valueLabel("lblAnula", grupoEmpenho);
        lblLiqui = valueLabel("lblLiqui", grupoEmpenho);
        g->addWidget(new QLabel(QStringLiteral("Empenho:"), grupoEmpenho), 0, 0);
        g->addWidget(edEmpenho, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Parcela:"), grupoEmpenho), 0, 2);
        g->addWidget(edEmpenhoSub, 0, 3);
        g->addWidget(btnEmpenhos, 0, 4);
        g->addWidget(new QLabel(QStringLiteral("Valor do Empenho:"), grupoEmpenho), 1, 0);
        g->addWidget(lblVadem, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Descontos:"), grupoEmpenho), 1, 2);
        g->addWidget(lblDesco, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Anulações:"), grupoEmpenho), 2, 0);
        g->addWidget(lblAnula, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Liquido:"), grupoEmpenho), 2, 2);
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
        // The hidden labels hold values for the screen's code and are never shown; varORDPG and
        // varCHEQORD are the order-line key described in the header.
        varCHEQUE->hide();
        varORDPG = named(new QLabel(grupoOrdem), "varORDPG");
        varORDPG->hide();
        varCHEQORD = named(new QLabel(grupoOrdem), "varCHEQORD");
        varCHEQORD->hide();
        btnOrdemMais = named(new QPushButton(QStringLiteral("Selecionar Mais Ordens"), grupoOrdem), "btnOrdemMais");
        g->addWidget(new QLabel(QStringLiteral("Ordem de Pgto:"), grupoOrdem), 0, 0);
        g->addWidget(edOrdem, 0, 1);
        g->addWidget(btnOp, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Nº Cheque:"), grupoOrdem), 1, 0);
        g->addWidget(edChequeO, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta:"), grupoOrdem), 2, 0);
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
        g->addWidget(new QLabel(QStringLiteral("Transferência:"), grupoTransferencia), 0, 0);
        g->addWidget(edTransf, 0, 1);
        g->addWidget(bitLocTransf, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Nº Cheque:"), grupoTransferencia), 1, 0);
        g->addWidget(edNumCheque, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta Origem:"), grupoTransferencia), 2, 0);
        g->addWidget(lblContaO, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta Destino:"), grupoTransferencia), 3, 0);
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
        g->addWidget(new QLabel(QStringLiteral("Lançamento:"), grupoReceita), 0, 0);
        g->addWidget(edReceita, 0, 1);
        g->addWidget(locReceita, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Nº Cheque:"), grupoReceita), 1, 0);
        g->addWidget(edChequeR, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta:"), grupoReceita), 2, 0);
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
    // Three characters, the length of a bank code as this field accepts it.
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
    lblTalao = named(new QLabel(TabCheque), "lblTalao");
    edValorCH = named(new QLineEdit(TabCheque), "edValorCH");
    edValorCH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edFavorecido = named(new QLineEdit(TabCheque), "edFavorecido");
    edFavorecido->setMaxLength(80); // what the register's FAVORECIDO keeps
    keepInCapitals(edFavorecido);
    edNomeOriginal = named(new QLineEdit(TabCheque), "edNomeOriginal");
    // Hidden; it holds a value without showing it to the user.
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
    // With this set, Tab moves out of the history instead of inserting a tab character.
    Memo1->setTabChangesFocus(true);
    lblLinha = named(new QLabel(TabCheque), "lblLinha");
    Label12 = named(new QLabel(QStringLiteral("Obs: Nº Max de Linhas = 10"), TabCheque), "Label12");
    lblEMPRESA = named(new QLabel(TabCheque), "lblEMPRESA");

    for (QLineEdit *shortField : {edAgencia, edConta, edCheque})
        shortField->setMaximumWidth(170);
    // The longest amount the field reads (fifteen whole digits) in sight: a large amount
    // scrolled to its last digits would be read as a smaller one.
    edValorCH->setMinimumWidth(widthShowing(edValorCH, QStringLiteral("999.999.999.999.999,99")));
    // At least 170 px, but never less than the minimum just set, so the two limits cannot
    // conflict.
    edValorCH->setMaximumWidth(std::max(170, edValorCH->minimumWidth()));
    int row = 0;
    // Short fields keep to their width; a field alone on its row takes the whole row.
    auto addRow = [&](const QString &text, QWidget *field, QWidget *extra = nullptr, QWidget *extra2 = nullptr) {
        form->addWidget(new QLabel(text, TabCheque), row, 0);
        form->addWidget(field, row, 1, 1, extra ? 1 : 3);
        if (extra)
            form->addWidget(extra, row, 2);
        if (extra2)
            form->addWidget(extra2, row, 3);
        ++row;
    };
    addRow(QStringLiteral("Banco:"), edBanco, SpeedButton1, lblBanco);
    // The blank QWidget placeholders show nothing; they only keep these fields to one column.
    addRow(QStringLiteral("Agência:"), edAgencia, new QWidget(TabCheque));
    addRow(QStringLiteral("Conta:"), edConta, SpeedButton2);
    addRow(QStringLiteral("Nº Cheque:"), edCheque, new QWidget(TabCheque), lblTalao);
    addRow(QStringLiteral("Valor:"), edValorCH, new QWidget(TabCheque));
    addRow(QStringLiteral("Favorecido:"), edFavorecido);
    addRow(QStringLiteral("Cidade:"), edCidade);
    addRow(QStringLiteral("Data:"), EdtData, new QLabel(QStringLiteral("Entidade:"), TabCheque), lblEMPRESA);
    // The history label is top-aligned so it stays beside the first line of the memo.
    form->addWidget(new QLabel(QStringLiteral("Histórico:"), TabCheque), row, 0, Qt::AlignTop);
    form->addWidget(Memo1, row, 1, 1, 3);
    ++row;
    form->addWidget(lblLinha, row, 1);
    form->addWidget(Label12, row, 2, 1, 2);
    form->addWidget(edNomeOriginal, row + 1, 1);
    form->setColumnStretch(3, 1);
    // After the eight addRow calls, row is 8 and the memo sits on row 8. row then becomes 9 for
    // lblLinha, and edNomeOriginal goes on row 10. row − 1 is therefore the memo's row, which
    // takes the spare height.
    form->setRowStretch(row - 1, 1);

    auto *previewColumn = new QVBoxLayout;
    outer->addLayout(previewColumn, 2);
    imgPreview = named(new ChequePreviewView(TabCheque), "imgPreview");
    lblAvisoExtenso = named(new QLabel(TabCheque), "lblAvisoExtenso");
    lblAvisoExtenso->setWordWrap(true);
    lblAvisoExtenso->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    // Hidden at start; the amount-in-words warning is shown by refreshPreview when needed.
    lblAvisoExtenso->hide();
    previewColumn->addWidget(new QLabel(QStringLiteral("Como o cheque será impresso:"), TabCheque));
    previewColumn->addWidget(imgPreview);
    previewColumn->addWidget(lblAvisoExtenso);
    previewColumn->addStretch(1);

    // The copy tab only shows three labels, in a two-column grid; row 3 takes the spare height, so
    // the labels stay at the top.
    auto *copy = new QGridLayout(TabCopia);
    lblCFPRO = named(new QLabel(TabCopia), "lblCFPRO");
    lblCATEC = named(new QLabel(TabCopia), "lblCATEC");
    lblCODLO = named(new QLabel(TabCopia), "lblCODLO");
    copy->addWidget(new QLabel(QStringLiteral("Funcional Programática:"), TabCopia), 0, 0);
    copy->addWidget(lblCFPRO, 0, 1);
    copy->addWidget(new QLabel(QStringLiteral("Categoria Econômica:"), TabCopia), 1, 0);
    copy->addWidget(lblCATEC, 1, 1);
    copy->addWidget(new QLabel(QStringLiteral("Local:"), TabCopia), 2, 0);
    copy->addWidget(lblCODLO, 2, 1);
    copy->setRowStretch(3, 1);
    return PageControl1;
}

} // namespace kivo
