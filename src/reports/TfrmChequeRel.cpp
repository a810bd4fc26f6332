#include "TfrmChequeRel.h"

#include "ChequeListCsv.h"
#include "ChequeListModel.h"
#include "ChequeListReports.h"
#include "Error.h"
#include "Money.h"
#include "TdmRelatorios.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "module/TDM.h"
#include "report/Report.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

namespace kivo {

namespace {

const QString atencao = QStringLiteral("ATENÇÃO");
const QString searchFirst = QStringLiteral("É Necessário Fazer uma Pequisa Antes de Imprimir ");

template <typename Object>
Object *named(Object *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The busy cursor while the search runs, put back however it ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// cdsCHEQUE of the data module loads one row by NUMERO for the deletion; its statement is
// put back afterwards, as the issuing screen inserts through it.
class OneChequeRow {
public:
    OneChequeRow(TDM &dm, const QVariant &numero)
        : m_dm(dm), m_sql(dm.cdsCHEQUE.sql()), m_params(dm.cdsCHEQUE.params())
    {
        dm.cdsCHEQUE.close();
        dm.cdsCHEQUE.setSql(QStringLiteral("SELECT * FROM CHEQUE_CONTROLE WHERE NUMERO = ?"));
        dm.cdsCHEQUE.setParams({numero});
        dm.open(dm.cdsCHEQUE);
    }
    ~OneChequeRow()
    {
        m_dm.cdsCHEQUE.close();
        m_dm.cdsCHEQUE.setSql(m_sql);
        m_dm.cdsCHEQUE.setParams(m_params);
    }
    OneChequeRow(const OneChequeRow &) = delete;
    OneChequeRow &operator=(const OneChequeRow &) = delete;

private:
    TDM &m_dm;
    QString m_sql;
    QVariantList m_params;
};

QLineEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setInputMask(QStringLiteral("00/00/0000"));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return edit;
}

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

    DBGCheques = named(new QTableView(this), "DBGCheques");
    m_model = new ChequeListModel(&CDSLocaliza, this);
    DBGCheques->setModel(m_model);
    DBGCheques->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGCheques->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGCheques->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGCheques->verticalHeader()->setDefaultSectionSize(DBGCheques->fontMetrics().height() + 6);
    DBGCheques->verticalHeader()->hide();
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
        DBGCheques->setColumnWidth(i, qMax(columns[i].width, textWidth + 14));
    }
    DBGCheques->horizontalHeader()->setStretchLastSection(true);
    DBGCheques->setColumnHidden(ChequeListModel::originalPayeeColumn, true);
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
    showTotals();
    resize(1120, 640);
}

QWidget *TfrmChequeRel::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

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

    RGLocaliza = radioGroup(panel, "RGLocaliza", QStringLiteral(" Pesquisa por: "),
                            {QStringLiteral("&1- Conta"), QStringLiteral("&2- Banco"), QStringLiteral("&3- Impressora"),
                             QStringLiteral("&4- Cheque")},
                            RGLocalizaItems, 2);
    MkEdtLocaliza = named(new QLineEdit(RGLocaliza), "MkEdtLocaliza");
    MkEdtLocaliza->setMaxLength(30); // the widest of the four columns
    static_cast<QGridLayout *>(RGLocaliza->layout())->addWidget(MkEdtLocaliza, 2, 0, 1, 2);
    connect(RGLocalizaItems, &QButtonGroup::idClicked, this, [this] { RGLocalizaClick(); });

    RadioOrdem = radioGroup(panel, "RadioOrdem", QStringLiteral("Ordem:"),
                            {QStringLiteral("Ordenar por Data"), QStringLiteral("Ordenar por Cheque"),
                             QStringLiteral("Ordenar por Conta"), QStringLiteral("Ordenar por Valor")},
                            RadioOrdemItems, 1);
    RadioOrdemItems->button(0)->setChecked(true);
    rbAgrupar = radioGroup(panel, "rbAgrupar", QStringLiteral("Agrupar:"),
                           {QStringLiteral("por Banco"), QStringLiteral("por Banco e Conta")}, rbAgruparItems, 1);
    rbAgruparItems->button(0)->setChecked(true);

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
    frm_Cheque_Rel = named(new QPushButton(QStringLiteral("&Pesquisar"), panel), "frm_Cheque_Rel");
    BitLayout = named(new QPushButton(QStringLiteral("Layout"), panel), "BitLayout");
    BBImprime = named(new QPushButton(QStringLiteral("Imprime"), panel), "BBImprime");
    btnExcluirCheque = named(new QPushButton(QStringLiteral("&Excluir Cheque"), panel), "btnExcluirCheque");
    btnExportar = named(new QPushButton(QStringLiteral("Exportar"), panel), "btnExportar");
    for (QPushButton *button : {frm_Cheque_Rel, BitLayout, BBImprime, btnExcluirCheque, btnExportar}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(130);
        column->addWidget(button);
    }
    connect(frm_Cheque_Rel, &QPushButton::clicked, this, [this] { frm_Cheque_RelClick(); });
    connect(BitLayout, &QPushButton::clicked, this, [this] { BitLayoutClick(); });
    connect(BBImprime, &QPushButton::clicked, this, [this] { BBImprimeClick(); });
    connect(btnExcluirCheque, &QPushButton::clicked, this, [this] { btnExcluirChequeClick(); });
    connect(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });

    auto *navigation = new QHBoxLayout;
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

void TfrmChequeRel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmChequeRel::FormShow()
{
    const auto &resolve = m_reports.settings().resolveInstallPath;
    if (!resolve)
        return;
    const QString folder = resolve(QStringLiteral("RTM"));
    if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(listTemplateFile)))
        m_reports.ImportReportTemplate(screenName, listTemplateFile, *RelLista);
}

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

void TfrmChequeRel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmChequeRel::RGLocalizaClick()
{
    MkEdtLocaliza->clear();
    MkEdtLocaliza->setFocus();
}

ChequeSearchFilter TfrmChequeRel::currentFilter() const
{
    ChequeSearchFilter filter;
    filter.recordedFrom = EvDateEdit1->displayText();
    filter.recordedTo = EvDateEdit2->displayText();
    filter.chequeFrom = evDatDataNoChDe->displayText();
    filter.chequeTo = evDatDataNoChAte->displayText();
    filter.kind = static_cast<ChequeSearchFilter::Kind>(RGLocalizaItems->checkedId());
    filter.text = MkEdtLocaliza->text();
    filter.inconsistencies = chInc->isChecked();
    filter.order = static_cast<ChequeSearchFilter::Order>(qMax(0, RadioOrdemItems->checkedId()));
    filter.byAccount = rbAgruparItems->checkedId() == 1;
    return filter;
}

QLineEdit *TfrmChequeRel::dateField(ChequeSearch::Field field) const
{
    switch (field) {
    case ChequeSearch::Field::RecordedFrom: return EvDateEdit1;
    case ChequeSearch::Field::RecordedTo: return EvDateEdit2;
    case ChequeSearch::Field::ChequeFrom: return evDatDataNoChDe;
    case ChequeSearch::Field::ChequeTo: return evDatDataNoChAte;
    case ChequeSearch::Field::None: break;
    }
    return nullptr;
}

void TfrmChequeRel::frm_Cheque_RelClick()
{
    const ChequeSearchFilter filter = currentFilter();
    const ChequeSearch::Result search = ChequeSearch::build(filter);
    if (!search.ok()) {
        m_context.prompt->show(atencao, search.message, PromptIcon::Information);
        dateField(search.invalid)->setFocus();
        return;
    }
    {
        BusyCursor busy;
        CDSLocaliza.close();
        CDSLocaliza.setSql(search.sql);
        CDSLocaliza.setParams(search.params);
        m_dm.open(CDSLocaliza);
    }
    m_lastFilter = filter;
    showPayeeColumns();
    fitValueColumns();
    showTotals();
    followCurrentRow(CDSLocaliza.currentRow());
}

void TfrmChequeRel::showPayeeColumns()
{
    const bool inconsistencies = chInc->isChecked();
    DBGCheques->setColumnHidden(ChequeListModel::originalPayeeColumn, !inconsistencies);
    DBGCheques->setColumnWidth(ChequeListModel::originalPayeeColumn - 1, inconsistencies ? 179 : 298);
    DBGCheques->setColumnWidth(ChequeListModel::originalPayeeColumn, 179);
}

void TfrmChequeRel::fitValueColumns()
{
    // The payee columns keep their widths: a long name is cut rather than pushing the rest away.
    const QAbstractItemView *view = DBGCheques;
    for (int column = 0; column < ChequeListModel::originalPayeeColumn - 1; ++column)
        DBGCheques->setColumnWidth(column, qMax(DBGCheques->columnWidth(column), view->sizeHintForColumn(column)));
}

void TfrmChequeRel::showTotals()
{
    qint64 cents = 0;
    const int count = CDSLocaliza.isOpen() ? CDSLocaliza.rowCount() : 0;
    for (int row = 0; row < count; ++row)
        cents += ChequeListModel::cents(CDSLocaliza.value(row, CDSLocaliza.columnIndex(QStringLiteral("VALOR"))));
    lblTotais->setText(QStringLiteral("Cheques listados: %1     Valor total: %2")
                           .arg(count)
                           .arg(Money::fromCents(cents).format()));
}

void TfrmChequeRel::followCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex current = DBGCheques->currentIndex();
    if (!current.isValid() || current.row() != row)
        DBGCheques->setCurrentIndex(m_model->index(row, current.isValid() ? current.column() : 0));
}

void TfrmChequeRel::BBPrimeiro_RegistroClick()
{
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        CDSLocaliza.setCurrentRow(0);
}

void TfrmChequeRel::BBRegistro_AnteriorClick()
{
    if (CDSLocaliza.isOpen() && CDSLocaliza.currentRow() > 0)
        CDSLocaliza.setCurrentRow(CDSLocaliza.currentRow() - 1);
}

void TfrmChequeRel::BBProximo_RegistroClick()
{
    if (CDSLocaliza.isOpen() && CDSLocaliza.currentRow() + 1 < CDSLocaliza.rowCount())
        CDSLocaliza.setCurrentRow(CDSLocaliza.currentRow() + 1);
}

void TfrmChequeRel::BBUltimo_RegistroClick()
{
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        CDSLocaliza.setCurrentRow(CDSLocaliza.rowCount() - 1);
}

void TfrmChequeRel::BBImprimeClick()
{
    popImprimir->popup(BBImprime->mapToGlobal(QPoint(0, BBImprime->height())));
}

void TfrmChequeRel::BitLayoutClick()
{
    popLayout->popup(BitLayout->mapToGlobal(QPoint(0, BitLayout->height())));
}

bool TfrmChequeRel::refuseEmptyList(const QString &text)
{
    if (CDSLocaliza.isOpen() && !CDSLocaliza.isEmpty())
        return false;
    m_context.prompt->show(atencao, text, PromptIcon::Information);
    return true;
}

void TfrmChequeRel::setReportData(Report &report)
{
    report.data().set(ChequeListReports::pipeline, ChequeListReports::rows(CDSLocaliza, m_dm));
}

void TfrmChequeRel::printReport(Report &report)
{
    if (refuseEmptyList(searchFirst))
        return;
    m_reports.LoadReportTemplate(this, screenName, report);
    setReportData(report);
    report.print(*m_context.reportSink, m_context.clock->now());
}

void TfrmChequeRel::ImprimirnaImpressoraSelecionada1Click()
{
    printReport(*RelLista);
}

void TfrmChequeRel::ImprimirnaLaserJatodeTinta1Click()
{
    printReport(*RelCopia);
}

void TfrmChequeRel::RelListaPreviewFormCreate(ReportTemplate &design)
{
    const bool wasOpen = m_dm.qrCliente.isOpen();
    if (!wasOpen)
        m_dm.open(m_dm.qrCliente);
    const QString entity = m_dm.qrCliente.isEmpty() ? QString() : m_dm.qrCliente.value(QStringLiteral("CLNT1")).toString();
    if (!wasOpen)
        m_dm.qrCliente.close();
    ChequeListReports::prepareList(design, entity, ChequeListReports::filterLine(m_lastFilter), m_lastFilter.byAccount);
}

void TfrmChequeRel::AlteraroLayoutdaImpressodoCheque1Click()
{
    setReportData(*RelLista);
    m_reports.EditReportTemplates(screenName, *RelLista, this);
}

void TfrmChequeRel::AlteraroLayoutdaImpressodaCpiadoCheque1Click()
{
    setReportData(*RelCopia);
    m_reports.EditReportTemplates(screenName, *RelCopia, this);
}

void TfrmChequeRel::btnExcluirChequeClick()
{
    if (refuseEmptyList(QStringLiteral("Nenhum cheque selecionado!")))
        return;
    const PromptMessage question{QStringLiteral("Confirma"), QStringLiteral("Excluir Cheque Impresso?"),
                                 PromptIcon::Question, Ok | Cancel, Cancel};
    if (m_context.prompt->ask(question) != Ok)
        return;
    {
        OneChequeRow row(m_dm, CDSLocaliza.value(QStringLiteral("NUMERO")));
        if (!m_dm.cdsCHEQUE.isEmpty()) {
            m_dm.cdsCHEQUE.edit();
            m_dm.cdsCHEQUE.setValue(QStringLiteral("EXCLUIDO"), QStringLiteral("S"));
            m_dm.cdsCHEQUE.post();
            m_dm.save(m_dm.cdsCHEQUE);
        }
    }
    frm_Cheque_RelClick();
}

void TfrmChequeRel::btnExportarClick()
{
    if (refuseEmptyList(QStringLiteral("É Necessário Fazer uma Pesquisa Antes de Exportar")))
        return;
    const QString path = chooseExportFile(QStringLiteral("Cheques Impressos.csv"));
    if (path.isEmpty())
        return;
    try {
        ChequeListCsv::write(path, ChequeListCsv::build(CDSLocaliza, m_lastFilter.inconsistencies));
    } catch (const Error &error) {
        m_context.prompt->show(QStringLiteral("Erro"), error.message(), PromptIcon::Error);
        return;
    }
    m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Lista de cheques exportada para o arquivo ") + path,
                           PromptIcon::Information);
}

} // namespace kivo
