/*
 * Wires the issuing screen's copy, endorse, layout and test buttons to popup menus and print
 * routes. The copy and endorse buttons open their menus only when no queue with rows is shown; the
 * layout button always opens its menu. Each menu action reads the screen's current PrintRequest
 * when it runs, checks the cheque fields its route needs, and dispatches by printer kind to a
 * device printer, a matrix copy or a page report. The three page reports are children of the
 * screen's window and are shared by the print and layout items. Nothing about a print is
 * remembered between commands.
 */
#include "CopyCommands.h"

#include "Error.h"
#include "Named.h"
#include "AfterPrint.h"
#include "PrintScreenPort.h"
#include "TEvExtenso.h"
#include "TdmRelatorios.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "Money.h"
#include "devices/ChequeCopyPrinter.h"
#include "devices/PertoChekPrinter.h"
#include "matrix/MatrixCopy.h"
#include "module/TDM.h"
#include "report/BuiltInReports.h"
#include "report/ChequeCopyFile.h"
#include "report/ChequeDataFiles.h"
#include "report/Report.h"
#include "settings/LocateSettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace kivo {

namespace {

// Title of every message these commands show.
const QString attention = QStringLiteral("Atenção");

// A construction on a window that already has the report reuses it instead of adding a second
// child of the same name. A new report has the window as its QObject parent, which owns it.
Report *screenReport(QObject *screen, const QString &name)
{
    if (auto *existing = screen->findChild<Report *>(name, Qt::FindDirectChildrenOnly))
        return existing;
    return new Report(name, screen);
}

} // namespace

// The window is the QObject parent, so these commands are destroyed with the screen's window.
CopyCommands::CopyCommands(PrintScreenPort &screen, const CopyButtons &buttons, AppContext &context, TDM &dm,
                           TdmRelatorios *reports)
    : QObject(screen.window()), m_screen(screen), m_buttons(buttons), m_context(context), m_dm(dm), m_reports(reports)
{
    RelatorioAvulso = screenReport(screen.window(), QStringLiteral("RelatorioAvulso"));
    RelCopia = screenReport(screen.window(), QStringLiteral("RelCopia"));
    RelHist = screenReport(screen.window(), QStringLiteral("RelHist"));

    const QString selected = QStringLiteral("Imprimir na Impressora Selecionada");
    const QString page = QStringLiteral("Imprimir na \"Laser/Jato de Tinta\"");
    // Both the copy and endorse menus carry the same two captions: the copy menu leads to the copy
    // routes, and the endorse menu to the history routes.
    popImprimir = buttonMenu(buttons.copy, "popImprimir");
    ImprimirnaImpressoraSelecionada1 = named(popImprimir->addAction(selected), "ImprimirnaImpressoraSelecionada1");
    ImprimirnaLaserJatodeTinta1 = named(popImprimir->addAction(page), "ImprimirnaLaserJatodeTinta1");
    popEndoso = buttonMenu(buttons.endorse, "popEndoso");
    MenuItem1 = named(popEndoso->addAction(selected), "MenuItem1");
    MenuItem3 = named(popEndoso->addAction(page), "MenuItem3");
    popLayout = buttonMenu(buttons.layout, "popLayout");
    AlteraroLayoutdaImpressodoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão do Cheque")),
              "AlteraroLayoutdaImpressodoCheque1");
    AlteraroLayoutdaImpressodaCpiadoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão da Cópia do Cheque")),
              "AlteraroLayoutdaImpressodaCpiadoCheque1");
    AlteraroLayoutdaImpressodoHistricodoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão do Histórico do Cheque")),
              "AlteraroLayoutdaImpressodoHistricodoCheque1");

    // The test button opens no menu and goes straight to the printer test.
    connect(buttons.copy, &QPushButton::clicked, this, &CopyCommands::BitCopiaClick);
    connect(buttons.endorse, &QPushButton::clicked, this, &CopyCommands::BitEndosoClick);
    connect(buttons.layout, &QPushButton::clicked, this, &CopyCommands::BitLayoutClick);
    connect(buttons.test, &QPushButton::clicked, this, &CopyCommands::BitTesteClick);
    connect(ImprimirnaImpressoraSelecionada1, &QAction::triggered, this,
            &CopyCommands::ImprimirnaImpressoraSelecionada1Click);
    connect(ImprimirnaLaserJatodeTinta1, &QAction::triggered, this, &CopyCommands::ImprimirnaLaserJatodeTinta1Click);
    connect(MenuItem1, &QAction::triggered, this, &CopyCommands::MenuItem1Click);
    connect(MenuItem3, &QAction::triggered, this, &CopyCommands::MenuItem3Click);
    connect(AlteraroLayoutdaImpressodoCheque1, &QAction::triggered, this,
            &CopyCommands::AlteraroLayoutdaImpressodoCheque1Click);
    connect(AlteraroLayoutdaImpressodaCpiadoCheque1, &QAction::triggered, this,
            &CopyCommands::AlteraroLayoutdaImpressodaCpiadoCheque1Click);
    connect(AlteraroLayoutdaImpressodoHistricodoCheque1, &QAction::triggered, this,
            &CopyCommands::AlteraroLayoutdaImpressodoHistricodoCheque1Click);
}

QMenu *CopyCommands::buttonMenu(QPushButton *button, const char *name)
{
    return named(new QMenu(button), name);
}

bool CopyCommands::availableWithoutQueue()
{
    const QueueRequest queue = m_screen.request().queue;
    // Only a shown queue that has rows blocks the command. A hidden queue, or a shown but empty
    // one, lets it through.
    if (!queue.shown || !queue.hasRows)
        return true;
    m_context.prompt->show(attention, QStringLiteral("Opção não disponivel para lista de OP."),
                           PromptIcon::Information);
    return false;
}

// Each menu opens just below its button, at its left edge.
void CopyCommands::BitCopiaClick()
{
    if (availableWithoutQueue())
        popImprimir->popup(m_buttons.copy->mapToGlobal(QPoint(0, m_buttons.copy->height())));
}

void CopyCommands::BitEndosoClick()
{
    if (availableWithoutQueue())
        popEndoso->popup(m_buttons.endorse->mapToGlobal(QPoint(0, m_buttons.endorse->height())));
}

void CopyCommands::BitLayoutClick()
{
    popLayout->popup(m_buttons.layout->mapToGlobal(QPoint(0, m_buttons.layout->height())));
}

void CopyCommands::notAvailable(const QString &text)
{
    m_context.prompt->show(attention, text, PromptIcon::Information);
}

void CopyCommands::ImprimirnaImpressoraSelecionada1Click()
{
    const PrintRequest request = m_screen.request();
    // QStringList::value gives an empty string when there is no second argument. With "design",
    // only the test text is printed and no printer kind is consulted.
    if (m_context.environment->arguments().value(1) == QLatin1String("design")) {
        PertoChekPrinter(m_context).ImprimirTxtTesteCopia(request.cheque);
        return;
    }
    const PrinterOptions &options = request.options;
    // The cheque is parsed lazily, only by the branches that print from parsed data. The Laser
    // branch checks the raw screen cheque and leaves parsing to the report path.
    const auto cheque = [&request] { return ParsedCheque::parse(request.cheque).data; };
    ChequeCopyPrinter copies(m_context);
    switch (request.printer()) {
    case PrinterKind::Sotomaq: copies.sotomaqPortCopy(cheque(), options); return;
    case PrinterKind::Bematech: copies.COPIACHEQUE_BEMATECH(cheque()); return;
    case PrinterKind::Shalter:
    case PrinterKind::Elgin: copies.COPIACHEQUE_ELGIN(cheque()); return;
    case PrinterKind::Menno: copies.mennoCopy(cheque(), options); return;
    case PrinterKind::PertoChek:
        // With neither the COM option nor the LPT option set, this branch returns without printing
        // or telling anything.
        if (options.optPertoCOM)
            AfterPrint::of(PertoChekPrinter(m_context).COPIACHEQUE_PERTO(cheque(), options)).finish(m_screen);
        else if (options.optPertoLPT)
            AfterPrint::of(PertoChekPrinter(m_context).COPIACHEQUE_PERTO_LPT(cheque(), request.parallelPortItem))
                .finish(m_screen);
        return;
    case PrinterKind::Laser:
        // The Laser item from this menu prints without the document checks; only the "Laser/Jato
        // de Tinta" item requests them.
        if (matrixCopyChecksPass(request.cheque))
            printPageReport(*RelCopia, false);
        return;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        if (matrixCopyChecksPass(request.cheque))
            printMatrixCopy(cheque(), options, *m_context.prompt, *m_context.matrixSink);
        return;
    case PrinterKind::Chronos:
        notAvailable(QStringLiteral("Tipo de impressora selecionada Não possue esta opção!"));
        return;
    }
}

// All array entries are evaluated when the array is built, so the LAYOUT_CHEQUE count query runs
// whenever a bank code is given, before any check is looked at. The loop then reports only the
// first failure in table order and moves focus to that field.
bool CopyCommands::matrixCopyChecksPass(const ChequeData &cheque)
{
    const QString bank = cheque.bankCode.trimmed();
    // The date field's empty mask, whichever way its blanks read.
    const QString &date = cheque.dateText;
    const struct {
        bool failed;
        const char *message;
        const char *field;
    } checks[] = {
        {bank.isEmpty(), "Código do Banco Obrigatório!", "edBanco"},
        {!bank.isEmpty()
             && m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toInt()
                 == 0,
         "Código do Banco não Existe!", "edBanco"},
        {cheque.amountText.trimmed().isEmpty(), "Valor do Cheque Obrigatório!", "edValorCH"},
        {cheque.amountText.trimmed() == QLatin1String("0,00"), "Valor do Cheque Inválido!", "edValorCH"},
        {cheque.city.trimmed().isEmpty(), "Campo Cidade Obrigatório!", "edCidade"},
        {!std::any_of(date.begin(), date.end(), [](QChar c) { return c.isDigit(); }), "Campo Data Obrigatório!",
         "EdtData"},
    };
    for (const auto &check : checks) {
        if (check.failed) {
            m_context.prompt->show(attention, QString::fromUtf8(check.message), PromptIcon::Warning);
            m_screen.moveFocus(QLatin1String(check.field));
            return false;
        }
    }
    return true;
}

// Used by the history routes, which need only the bank code, checked the same way as the first
// entry of the copy checks.
bool CopyCommands::bankGiven(const ChequeData &cheque)
{
    if (!cheque.bankCode.trimmed().isEmpty())
        return true;
    m_context.prompt->show(attention, QStringLiteral("Código do Banco Obrigatório!"), PromptIcon::Warning);
    m_screen.moveFocus(QStringLiteral("edBanco"));
    return false;
}

// The history route dispatches like the copy route but has no "design" shortcut, checks only the
// bank, and refuses Menno as well as Chronos.
void CopyCommands::MenuItem1Click()
{
    const PrintRequest request = m_screen.request();
    const PrinterOptions &options = request.options;
    const auto cheque = [&request] { return ParsedCheque::parse(request.cheque).data; };
    ChequeCopyPrinter copies(m_context);
    switch (request.printer()) {
    case PrinterKind::Sotomaq: copies.sotomaqPortHistory(cheque(), options); return;
    case PrinterKind::Bematech: copies.HISTORICO_BEMATECH(cheque()); return;
    case PrinterKind::Shalter:
    case PrinterKind::Elgin: copies.HISTORICO_ELGIN(cheque()); return;
    case PrinterKind::PertoChek:
        if (options.optPertoCOM)
            AfterPrint::of(PertoChekPrinter(m_context).HISTORICO_PERTO(cheque(), options)).finish(m_screen);
        else if (options.optPertoLPT)
            AfterPrint::of(PertoChekPrinter(m_context).HISTORICO_PERTO_LPT(cheque(), request.parallelPortItem))
                .finish(m_screen);
        return;
    case PrinterKind::Laser:
        if (bankGiven(request.cheque))
            printPageReport(*RelHist, false);
        return;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        if (bankGiven(request.cheque))
            printMatrixHistory(cheque(), options, *m_context.prompt, *m_context.matrixSink);
        return;
    case PrinterKind::Chronos:
    case PrinterKind::Menno:
        notAvailable(QStringLiteral("Tipo de impressora selecionada Não possue esta opção!"));
        return;
    }
}

// These items always print the page report with the document checks, whatever printer kind the
// screen selects.
void CopyCommands::ImprimirnaLaserJatodeTinta1Click() { printPageReport(*RelCopia, true); }
void CopyCommands::MenuItem3Click() { printPageReport(*RelHist, true); }

// The amount is written out in words, stripped of accents and uppercased, then split by
// amountLines into the two lines the report prints. The payee and city are also unaccented and
// uppercased, and the month comes from the parsed date.
ChequeCopyRequest CopyCommands::copyRequest(const PrintRequest &screen)
{
    const ParsedCheque parsed = ParsedCheque::parse(screen.cheque);
    ChequeCopyRequest request;
    request.cheque = parsed.data;
    const ChequeData &c = request.cheque;
    TEvExtenso extenso;
    extenso.setValue(parsed.amount.toDouble());
    const AmountLines lines = amountLines(Maiusculas(RemoveAcentos(extenso.text())));
    request.amountLine1 = lines.line1;
    request.amountLine2 = lines.line2;
    request.payeeText = Maiusculas(RemoveAcentos(c.payee));
    request.cityText = Maiusculas(RemoveAcentos(c.city));
    request.monthText = MesPorExtenso(parsed.date.month());
    request.listedOrder = screen.document.listedOrder;
    return request;
}

void CopyCommands::printPageReport(Report &report, bool withChecks)
{
    // The copy file is written into the data folder before anything prints. If it is not written,
    // the method stops there, and the report gets no data and does not print.
    const ChequeCopyRequest request = copyRequest(m_screen.request());
    ChequeCopyFile file(m_dm.Conexao(), *m_context.prompt);
    const ChequeCopyFile::Result written =
        file.write(dataFolder(), request, withChecks ? ChequeCopyFile::Checks::Required : ChequeCopyFile::Checks::None);
    if (!written.written)
        return;
    report.data().set(written.copy);
    report.data().set(written.commitments);
    // Without a template module the report keeps its built-in design.
    if (m_reports)
        m_reports->LoadReportTemplate(m_screen.window(), m_screen.window()->objectName(), report);
    report.print(*m_context.reportSink, m_context.clock->now());
}

void CopyCommands::BitTesteClick()
{
    const PrintRequest request = m_screen.request();
    if (request.printer() != PrinterKind::PertoChek) {
        notAvailable(QStringLiteral("Teste Não Disponivel para Impressora Selecionada.!"));
        return;
    }
    AfterPrint::of(PertoChekPrinter(m_context).testPrinter(request.options)).finish(m_screen);
}

// The module's install-path resolver for "D" takes precedence when both the module and the
// resolver exist. Otherwise the program folder is used.
QString CopyCommands::dataFolder() const
{
    if (m_reports && m_reports->settings().resolveInstallPath)
        return m_reports->settings().resolveInstallPath(QStringLiteral("D"));
    return programFolderOf(*m_context.environment);
}

// The method does nothing without a template module. With loadDataFiles, each data file is loaded
// only if it exists, so the editor opens even without them.
void CopyCommands::editLayout(Report &report, bool loadDataFiles)
{
    if (!m_reports)
        return;
    if (loadDataFiles) {
        const QString programFolder = programFolderOf(*m_context.environment);
        // The cheque file is looked up in the program folder and the copy file in the data folder.
        // The two differ when the module resolves an install path.
        if (QFileInfo::exists(QDir(programFolder).filePath(ChequeDataFiles::chequeFileName)))
            report.data().set(ChequeDataFiles::readChequeFile(programFolder));
        if (QFileInfo::exists(QDir(dataFolder()).filePath(ChequeDataFiles::copyFileName)))
            report.data().set(ChequeDataFiles::readCopyFile(dataFolder()));
    }
    m_reports->EditReportTemplates(m_screen.window()->objectName(), report, m_screen.window());
}

void CopyCommands::AlteraroLayoutdaImpressodoCheque1Click() { editLayout(*RelatorioAvulso, true); }
void CopyCommands::AlteraroLayoutdaImpressodaCpiadoCheque1Click() { editLayout(*RelCopia, true); }
void CopyCommands::AlteraroLayoutdaImpressodoHistricodoCheque1Click() { editLayout(*RelHist, false); }

} // namespace kivo
