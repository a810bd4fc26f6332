/*
 * Builds the cheque search dialog: the filter panel, the button column with record navigation, the
 * grid bound to CDSLocaliza through ChequeListModel, the totals label and the history box, then
 * the print and layout popup menus. The constructor sets up both reports and the export chooser
 * before building. It then installs the dialog as event filter on every child that exists at that
 * point, so Enter moves focus instead of pressing a button. The grid's current row and
 * CDSLocaliza's current row follow each other in both directions. FormShow runs once, on the first
 * show.
 */
#include "TfrmChequeRel.h"

#include "ChequeListModel.h"
#include "ChequeListReports.h"
#include "Named.h"
#include "report/Report.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

// The register screen's controls, their layout and the routing of its keys.

namespace kivo {

namespace {

// The field fits a full dd/mm/yyyy plus one spare digit and 16 px of margin, so the masked text is
// never clipped.
QLineEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setInputMask(QStringLiteral("00/00/0000"));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return edit;
}

// Radio buttons are laid out row by row across `columns` columns; each button's id is its item
// index and its object name is the group name plus that index. Example: four items in 2 columns
// land at (0,0), (0,1), (1,0) and (1,1). The QButtonGroup is handed back through `buttons`, and no
// button is checked here.
QGroupBox *radioGroup(QWidget *parent, const char *name, const QString &title, const QStringList &items,
                      QButtonGroup *&buttons, int columns)
{
    auto *box = named(new QGroupBox(title, parent), name);
    auto *grid = new QGridLayout(box);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        radio->setObjectName(QLatin1String(name) + QString::number(i));
        buttons->addButton(radio, i);
        grid->addWidget(radio, i / columns, i % columns);
    }
    return box;
}

} // namespace

// Both reports are children of the dialog, so they go away with it. RelLista's beforePrint hook
// hands its design to RelListaPreviewFormCreate.
TfrmChequeRel::TfrmChequeRel(AppContext &context, TDM &dm, TdmRelatorios &reports, QWidget *parent)
    : QDialog(parent), RelLista(new Report(QStringLiteral("RelLista"), ChequeListReports::listDesign(), this)),
      RelCopia(new Report(QStringLiteral("RelCopia"), ChequeListReports::copyDesign(), this)), m_context(context),
      m_dm(dm), m_reports(reports)
{
    setObjectName(screenName);
    setWindowTitle(QStringLiteral("Localiza Cheques Impressos"));
    RelLista->beforePrint = [this](ReportTemplate &design) { RelListaPreviewFormCreate(design); };
    chooseExportFile = [this](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar Lista de Cheques"), proposed,
                                            QStringLiteral("Planilha (*.csv)"));
    };
    // Must run before the filter loop below: only widgets that already exist get the filter,
    // including the popup menus, which eventFilter then skips.
    buildControls();
    buildMenus();
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

TfrmChequeRel::~TfrmChequeRel()
{
    CDSLocaliza.close();
}

void TfrmChequeRel::buildControls()
{
    auto *top = new QHBoxLayout;
    top->addWidget(buildFilters(), 1);
    top->addWidget(buildButtons());

    // The grid is read-only and selects one whole row at a time.
    DBGCheques = named(new QTableView(this), "DBGCheques");
    m_model = new ChequeListModel(&CDSLocaliza, this);
    DBGCheques->setModel(m_model);
    DBGCheques->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGCheques->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGCheques->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGCheques->verticalHeader()->setDefaultSectionSize(DBGCheques->fontMetrics().height() + 6);
    DBGCheques->verticalHeader()->hide();
    // Active and Inactive get the same highlight, so the selected row stays visible when focus
    // leaves the grid.
    QPalette palette = DBGCheques->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(247, 222, 156));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    DBGCheques->setPalette(palette);
    const auto &columns = ChequeListModel::gridColumns();
    const QFontMetrics metrics = DBGCheques->horizontalHeader()->fontMetrics();
    for (int i = 0; i < columns.size(); ++i) {
        // Titles and usual values stay readable where the given width is narrower than they are.
        const int textWidth = qMax(metrics.horizontalAdvance(columns[i].title), metrics.horizontalAdvance(columns[i].sample));
        // Example: a declared width of 60 whose title measures 80 px gets 80 + 14 = 94.
        DBGCheques->setColumnWidth(i, qMax(columns[i].width, textWidth + 14));
    }
    DBGCheques->horizontalHeader()->setStretchLastSection(true);
    DBGCheques->setColumnHidden(ChequeListModel::originalPayeeColumn, true);
    // Grid to table: the row comparison skips rows the table already has current. This avoids
    // re-entering through followCurrentRow, which carries table changes back to the grid.
    connect(DBGCheques->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() != CDSLocaliza.currentRow())
                    CDSLocaliza.setCurrentRow(current.row());
            });
    connect(&CDSLocaliza, &CachedTable::currentRowChanged, this, &TfrmChequeRel::followCurrentRow);

    lblTotais = named(new QLabel(this), "lblTotais");
    lblTotais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblTotais->font();
    bold.setBold(true);
    lblTotais->setFont(bold);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGCheques, 1);
    layout->addWidget(lblTotais);
    layout->addWidget(buildHistory());
    // Shows the totals once for the empty list, before any search has run.
    showTotals();
    resize(1120, 760);
}

QWidget *TfrmChequeRel::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    // Two date ranges, recording date and date on the cheque, each written "from … até …" on its
    // own row. The stretch on column 4 keeps the fields packed to the left.
    auto *periodo = named(new QGroupBox(QStringLiteral(" Período "), panel), "gbPeriodo");
    auto *dates = new QGridLayout(periodo);
    EvDateEdit1 = dateEdit(periodo, "EvDateEdit1");
    EvDateEdit2 = dateEdit(periodo, "EvDateEdit2");
    evDatDataNoChDe = dateEdit(periodo, "evDatDataNoChDe");
    evDatDataNoChAte = dateEdit(periodo, "evDatDataNoChAte");
    dates->addWidget(new QLabel(QStringLiteral("Data:"), periodo), 0, 0);
    dates->addWidget(EvDateEdit1, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("até"), periodo), 0, 2);
    dates->addWidget(EvDateEdit2, 0, 3);
    dates->addWidget(new QLabel(QStringLiteral("Data no Cheque:"), periodo), 1, 0);
    dates->addWidget(evDatDataNoChDe, 1, 1);
    dates->addWidget(new QLabel(QStringLiteral("até"), periodo), 1, 2);
    dates->addWidget(evDatDataNoChAte, 1, 3);
    dates->setColumnStretch(4, 1);

    // The four options fill rows 0 and 1 of the two-column grid. The search field goes below them
    // on row 2 and spans both columns. The cast holds because radioGroup gave the box a
    // QGridLayout.
    RGLocaliza = radioGroup(panel, "RGLocaliza", QStringLiteral(" Pesquisa por: "),
                            {QStringLiteral("&1- Conta"), QStringLiteral("&2- Banco"), QStringLiteral("&3- Impressora"),
                             QStringLiteral("&4- Cheque")},
                            RGLocalizaItems, 2);
    MkEdtLocaliza = named(new QLineEdit(RGLocaliza), "MkEdtLocaliza");
    MkEdtLocaliza->setMaxLength(30); // the widest of the four columns
    static_cast<QGridLayout *>(RGLocaliza->layout())->addWidget(MkEdtLocaliza, 2, 0, 1, 2);
    connect(RGLocalizaItems, &QButtonGroup::idClicked, this, [this] { RGLocalizaClick(); });

    // Order and grouping each start on their first option; the search-by group starts with none
    // checked.
    RadioOrdem = radioGroup(panel, "RadioOrdem", QStringLiteral("Ordem:"),
                            {QStringLiteral("Ordenar por Data"), QStringLiteral("Ordenar por Cheque"),
                             QStringLiteral("Ordenar por Conta"), QStringLiteral("Ordenar por Valor")},
                            RadioOrdemItems, 1);
    RadioOrdemItems->button(0)->setChecked(true);
    rbAgrupar = radioGroup(panel, "rbAgrupar", QStringLiteral("Agrupar:"),
                           {QStringLiteral("por Banco"), QStringLiteral("por Banco e Conta")}, rbAgruparItems, 1);
    rbAgruparItems->button(0)->setChecked(true);

    // Each click on the checkbox reruns the search.
    chInc = named(new QCheckBox(QStringLiteral("Mostrar Inconsistências de Favorecidos"), panel), "chInc");
    connect(chInc, &QCheckBox::clicked, this, [this] { frm_Cheque_RelClick(); });

    grid->addWidget(periodo, 0, 0);
    grid->addWidget(RGLocaliza, 1, 0);
    grid->addWidget(RadioOrdem, 0, 1, 2, 1);
    grid->addWidget(rbAgrupar, 0, 2);
    grid->addWidget(chInc, 2, 0, 1, 3);
    return panel;
}

QWidget *TfrmChequeRel::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // With autoDefault off, no button becomes the dialog's default for Enter. Each button is at
    // least 130 px wide.
    frm_Cheque_Rel = named(new QPushButton(QStringLiteral("&Pesquisar"), panel), "frm_Cheque_Rel");
    BitLayout = named(new QPushButton(QStringLiteral("Layout"), panel), "BitLayout");
    BBImprime = named(new QPushButton(QStringLiteral("Imprime"), panel), "BBImprime");
    btnExcluirCheque = named(new QPushButton(QStringLiteral("&Excluir Cheque"), panel), "btnExcluirCheque");
    btnInutilizar = named(new QPushButton(QStringLiteral("I&nutilizar"), panel), "btnInutilizar");
    btnExportar = named(new QPushButton(QStringLiteral("Exportar"), panel), "btnExportar");
    for (QPushButton *button : {frm_Cheque_Rel, BitLayout, BBImprime, btnExcluirCheque, btnInutilizar, btnExportar}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(130);
        column->addWidget(button);
    }
    connect(frm_Cheque_Rel, &QPushButton::clicked, this, [this] { frm_Cheque_RelClick(); });
    connect(BitLayout, &QPushButton::clicked, this, [this] { BitLayoutClick(); });
    connect(BBImprime, &QPushButton::clicked, this, [this] { BBImprimeClick(); });
    connect(btnExcluirCheque, &QPushButton::clicked, this, [this] { btnExcluirChequeClick(); });
    connect(btnInutilizar, &QPushButton::clicked, this, [this] { btnInutilizarClick(); });
    connect(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });

    auto *navigation = new QHBoxLayout;
    // Each tuple holds a reference to the member pointer, so the structured binding below assigns
    // the member itself. The handler is called through its pointer to member.
    const std::tuple<QPushButton *&, const char *, QStyle::StandardPixmap, QString, void (TfrmChequeRel::*)()> moves[] = {
        {BBPrimeiro_Registro, "BBPrimeiro_Registro", QStyle::SP_MediaSkipBackward, QStringLiteral("Primeiro"),
         &TfrmChequeRel::BBPrimeiro_RegistroClick},
        {BBRegistro_Anterior, "BBRegistro_Anterior", QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"),
         &TfrmChequeRel::BBRegistro_AnteriorClick},
        {BBProximo_Registro, "BBProximo_Registro", QStyle::SP_MediaSeekForward, QStringLiteral("Próximo"),
         &TfrmChequeRel::BBProximo_RegistroClick},
        {BBUltimo_Registro, "BBUltimo_Registro", QStyle::SP_MediaSkipForward, QStringLiteral("Último"),
         &TfrmChequeRel::BBUltimo_RegistroClick},
    };
    for (const auto &[button, name, icon, tip, handler] : moves) {
        button = named(new QPushButton(panel), name);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        navigation->addWidget(button);
    }
    column->addLayout(navigation);
    column->addStretch();
    return panel;
}

// The menus are parented to the dialog and open under their buttons from BBImprimeClick and
// BitLayoutClick.
void TfrmChequeRel::buildMenus()
{
    popImprimir = named(new QMenu(this), "popImprimir");
    ImprimirnaImpressoraSelecionada1 =
        named(popImprimir->addAction(QStringLiteral("Imprimir Lista de Cheques")), "ImprimirnaImpressoraSelecionada1");
    ImprimirnaLaserJatodeTinta1 =
        named(popImprimir->addAction(QStringLiteral("Imprimir Cópias de Cheques")), "ImprimirnaLaserJatodeTinta1");
    connect(ImprimirnaImpressoraSelecionada1, &QAction::triggered, this, [this] { ImprimirnaImpressoraSelecionada1Click(); });
    connect(ImprimirnaLaserJatodeTinta1, &QAction::triggered, this, [this] { ImprimirnaLaserJatodeTinta1Click(); });

    popLayout = named(new QMenu(this), "popLayout");
    AlteraroLayoutdaImpressodoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Lista")), "AlteraroLayoutdaImpressodoCheque1");
    AlteraroLayoutdaImpressodaCpiadoCheque1 = named(popLayout->addAction(QStringLiteral("Alterar o Layout da Cópia do Cheque")),
                                                     "AlteraroLayoutdaImpressodaCpiadoCheque1");
    connect(AlteraroLayoutdaImpressodoCheque1, &QAction::triggered, this, [this] { AlteraroLayoutdaImpressodoCheque1Click(); });
    connect(AlteraroLayoutdaImpressodaCpiadoCheque1, &QAction::triggered, this,
            [this] { AlteraroLayoutdaImpressodaCpiadoCheque1Click(); });
}

// m_shown makes FormShow run only on the first show; later shows after a hide skip it.
void TfrmChequeRel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// In any filtered child, Return or Enter moves focus to the next child and is consumed, so line
// edits and buttons never act on it. Other events go on to QDialog.
bool TfrmChequeRel::eventFilter(QObject *watched, QEvent *event)
{
    // Menus keep Enter for choosing their item.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenu *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Catches Enter that reaches the dialog itself, which QDialog would otherwise send to a default
// button. Other keys, such as Escape, keep QDialog's handling.
void TfrmChequeRel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Choosing another search option drops the old search text and puts the cursor in the field.
void TfrmChequeRel::RGLocalizaClick()
{
    MkEdtLocaliza->clear();
    MkEdtLocaliza->setFocus();
}

} // namespace kivo
