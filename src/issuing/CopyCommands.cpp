#include "CopyCommands.h"

#include "Error.h"
#include "Named.h"
#include "PrintCommand.h"
#include "TEvExtenso.h"
#include "TImpCheque.h"
#include "TdmRelatorios.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "DateText.h"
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

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QDir>
#include <algorithm>
#include <QRadioButton>

namespace kivo {

namespace {

const QString attention = QStringLiteral("Atenção");

Report *screenReport(QObject *screen, const QString &name)
{
    if (auto *existing = screen->findChild<Report *>(name, Qt::FindDirectChildrenOnly))
        return existing;
    return new Report(name, screen);
}

} // namespace

CopyCommands::CopyCommands(TImpCheque &screen, AppContext &context, TDM &dm, TdmRelatorios *reports)
    : QObject(&screen), m_screen(screen), m_context(context), m_dm(dm), m_reports(reports)
{
    RelatorioAvulso = screenReport(&screen, QStringLiteral("RelatorioAvulso"));
    RelCopia = screenReport(&screen, QStringLiteral("RelCopia"));
    RelHist = screenReport(&screen, QStringLiteral("RelHist"));

    const QString selected = QStringLiteral("Imprimir na Impressora Selecionada");
    const QString page = QStringLiteral("Imprimir na \"Laser/Jato de Tinta\"");
    popImprimir = buttonMenu(screen.BitCopia, "popImprimir");
    ImprimirnaImpressoraSelecionada1 = named(popImprimir->addAction(selected), "ImprimirnaImpressoraSelecionada1");
    ImprimirnaLaserJatodeTinta1 = named(popImprimir->addAction(page), "ImprimirnaLaserJatodeTinta1");
    popEndoso = buttonMenu(screen.BitEndoso, "popEndoso");
    MenuItem1 = named(popEndoso->addAction(selected), "MenuItem1");
    MenuItem3 = named(popEndoso->addAction(page), "MenuItem3");
    popLayout = buttonMenu(screen.BitLayout, "popLayout");
    AlteraroLayoutdaImpressodoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão do Cheque")),
              "AlteraroLayoutdaImpressodoCheque1");
    AlteraroLayoutdaImpressodaCpiadoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão da Cópia do Cheque")),
              "AlteraroLayoutdaImpressodaCpiadoCheque1");
    AlteraroLayoutdaImpressodoHistricodoCheque1 =
        named(popLayout->addAction(QStringLiteral("Alterar o Layout da Impressão do Histórico do Cheque")),
              "AlteraroLayoutdaImpressodoHistricodoCheque1");

    connect(screen.BitCopia, &QPushButton::clicked, this, &CopyCommands::BitCopiaClick);
    connect(screen.BitEndoso, &QPushButton::clicked, this, &CopyCommands::BitEndosoClick);
    connect(screen.BitLayout, &QPushButton::clicked, this, &CopyCommands::BitLayoutClick);
    connect(screen.BitTeste, &QPushButton::clicked, this, &CopyCommands::BitTesteClick);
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
    if (m_screen.grupoListaOrdem->isHidden() || !m_screen.cdsOrdPag.isOpen() || m_screen.cdsOrdPag.isEmpty())
        return true;
    m_context.prompt->show(attention, QStringLiteral("Opção não disponivel para lista de OP."),
                           PromptIcon::Information);
    return false;
}

// Each menu opens just below its button, at its left edge.
void CopyCommands::BitCopiaClick()
{
    if (availableWithoutQueue())
        popImprimir->popup(m_screen.BitCopia->mapToGlobal(QPoint(0, m_screen.BitCopia->height())));
}

void CopyCommands::BitEndosoClick()
{
    if (availableWithoutQueue())
        popEndoso->popup(m_screen.BitEndoso->mapToGlobal(QPoint(0, m_screen.BitEndoso->height())));
}

void CopyCommands::BitLayoutClick()
{
    popLayout->popup(m_screen.BitLayout->mapToGlobal(QPoint(0, m_screen.BitLayout->height())));
}

void CopyCommands::notAvailable(const QString &text)
{
    m_context.prompt->show(attention, text, PromptIcon::Information);
}

void CopyCommands::ImprimirnaImpressoraSelecionada1Click()
{
    const ChequeData cheque = m_screen.chequeData();
    if (m_context.environment->arguments().value(1) == QLatin1String("design")) {
        PertoChekPrinter(m_context).ImprimirTxtTesteCopia(cheque);
        return;
    }
    const PrinterOptions options = m_screen.printerOptions();
    ChequeCopyPrinter copies(m_context);
    switch (m_screen.printerKind().value_or(PrinterKind::Bematech)) {
    case PrinterKind::Sotomaq: copies.sotomaqPortCopy(cheque, options); return;
    case PrinterKind::Bematech: copies.COPIACHEQUE_BEMATECH(cheque); return;
    case PrinterKind::Shalter:
    case PrinterKind::Elgin: copies.COPIACHEQUE_ELGIN(cheque); return;
    case PrinterKind::Menno: copies.mennoCopy(cheque, options); return;
    case PrinterKind::PertoChek:
        if (m_screen.optPertoCOM->isChecked())
            PrintCommand::finish(m_screen, PertoChekPrinter(m_context).COPIACHEQUE_PERTO(cheque, options));
        else if (m_screen.optPertoLPT->isChecked())
            PrintCommand::finish(m_screen, PertoChekPrinter(m_context).COPIACHEQUE_PERTO_LPT(
                                               cheque, m_screen.cboLPT->currentIndex()));
        return;
    case PrinterKind::Laser:
        if (matrixCopyChecksPass())
            printPageReport(*RelCopia, false);
        return;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        if (matrixCopyChecksPass())
            printMatrixCopy(cheque, options, *m_context.prompt, *m_context.matrixSink);
        return;
    case PrinterKind::Chronos:
        notAvailable(QStringLiteral("Tipo de impressora selecionada Não possue esta opção!"));
        return;
    }
}

bool CopyCommands::matrixCopyChecksPass()
{
    const QString bank = m_screen.edBanco->text().trimmed();
    // The date field's empty mask, whichever way its blanks read.
    const QString date = m_screen.EdtData->text();
    const struct {
        bool failed;
        const char *message;
        QLineEdit *field;
    } checks[] = {
        {bank.isEmpty(), "Código do Banco Obrigatório!", m_screen.edBanco},
        {!bank.isEmpty()
             && m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toInt()
                 == 0,
         "Código do Banco não Existe!", m_screen.edBanco},
        {m_screen.edValorCH->text().trimmed().isEmpty(), "Valor do Cheque Obrigatório!", m_screen.edValorCH},
        {m_screen.edValorCH->text().trimmed() == QLatin1String("0,00"), "Valor do Cheque Inválido!",
         m_screen.edValorCH},
        {m_screen.edCidade->text().trimmed().isEmpty(), "Campo Cidade Obrigatório!", m_screen.edCidade},
        {!std::any_of(date.begin(), date.end(), [](QChar c) { return c.isDigit(); }), "Campo Data Obrigatório!",
         m_screen.EdtData},
    };
    for (const auto &check : checks) {
        if (check.failed) {
            m_context.prompt->show(attention, QString::fromUtf8(check.message), PromptIcon::Warning);
            check.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool CopyCommands::bankGiven()
{
    if (!m_screen.edBanco->text().trimmed().isEmpty())
        return true;
    m_context.prompt->show(attention, QStringLiteral("Código do Banco Obrigatório!"), PromptIcon::Warning);
    m_screen.edBanco->setFocus(Qt::OtherFocusReason);
    return false;
}

void CopyCommands::MenuItem1Click()
{
    const ChequeData cheque = m_screen.chequeData();
    const PrinterOptions options = m_screen.printerOptions();
    ChequeCopyPrinter copies(m_context);
    switch (m_screen.printerKind().value_or(PrinterKind::Bematech)) {
    case PrinterKind::Sotomaq: copies.sotomaqPortHistory(cheque, options); return;
    case PrinterKind::Bematech: copies.HISTORICO_BEMATECH(cheque); return;
    case PrinterKind::Shalter:
    case PrinterKind::Elgin: copies.HISTORICO_ELGIN(cheque); return;
    case PrinterKind::PertoChek:
        if (m_screen.optPertoCOM->isChecked())
            PrintCommand::finish(m_screen, PertoChekPrinter(m_context).HISTORICO_PERTO(cheque, options));
        else if (m_screen.optPertoLPT->isChecked())
            PrintCommand::finish(m_screen, PertoChekPrinter(m_context).HISTORICO_PERTO_LPT(
                                               cheque, m_screen.cboLPT->currentIndex()));
        return;
    case PrinterKind::Laser:
        if (bankGiven())
            printPageReport(*RelHist, false);
        return;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        if (bankGiven())
            printMatrixHistory(cheque, options, *m_context.prompt, *m_context.matrixSink);
        return;
    case PrinterKind::Chronos:
    case PrinterKind::Menno:
        notAvailable(QStringLiteral("Tipo de impressora selecionada Não possue esta opção!"));
        return;
    }
}

void CopyCommands::ImprimirnaLaserJatodeTinta1Click() { printPageReport(*RelCopia, true); }
void CopyCommands::MenuItem3Click() { printPageReport(*RelHist, true); }

ChequeCopyRequest CopyCommands::copyRequest() const
{
    ChequeCopyRequest request;
    request.cheque = m_screen.chequeData();
    const ChequeData &c = request.cheque;
    TEvExtenso extenso;
    extenso.setValue(Money::parse(c.amountText).toDouble());
    const AmountLines lines = amountLines(Maiusculas(RemoveAcentos(extenso.text())));
    request.amountLine1 = lines.line1;
    request.amountLine2 = lines.line2;
    request.payeeText = Maiusculas(RemoveAcentos(c.payee));
    request.cityText = Maiusculas(RemoveAcentos(c.city));
    request.monthText = MesPorExtenso(parseDateText(c.dateText).month());
    if (!m_screen.gbBaixa->isHidden() && m_dm.cdsCheqOrd.isOpen() && !m_dm.cdsCheqOrd.isEmpty())
        request.listedOrder = m_dm.cdsCheqOrd.value(QStringLiteral("ORDPG")).toInt();
    return request;
}

void CopyCommands::printPageReport(Report &report, bool withChecks)
{
    const ChequeCopyRequest request = copyRequest();
    ChequeCopyFile file(m_dm.Conexao(), *m_context.prompt);
    const ChequeCopyFile::Result written =
        file.write(dataFolder(), request, withChecks ? ChequeCopyFile::Checks::Required : ChequeCopyFile::Checks::None);
    if (!written.written)
        return;
    report.data().set(written.copy);
    report.data().set(written.commitments);
    if (m_reports)
        m_reports->LoadReportTemplate(&m_screen, m_screen.objectName(), report);
    report.print(*m_context.reportSink, m_context.clock->now());
}

void CopyCommands::BitTesteClick()
{
    if (m_screen.printerKind() != PrinterKind::PertoChek) {
        notAvailable(QStringLiteral("Teste Não Disponivel para Impressora Selecionada.!"));
        return;
    }
    PrintCommand::finish(m_screen, PertoChekPrinter(m_context).testPrinter(m_screen.printerOptions()));
}

QString CopyCommands::dataFolder() const
{
    if (m_reports && m_reports->settings().resolveInstallPath)
        return m_reports->settings().resolveInstallPath(QStringLiteral("D"));
    return programFolderOf(*m_context.environment);
}

void CopyCommands::editLayout(Report &report, bool loadDataFiles)
{
    if (!m_reports)
        return;
    if (loadDataFiles) {
        const QString programFolder = programFolderOf(*m_context.environment);
        if (QFileInfo::exists(QDir(programFolder).filePath(ChequeDataFiles::chequeFileName)))
            report.data().set(ChequeDataFiles::readChequeFile(programFolder));
        if (QFileInfo::exists(QDir(dataFolder()).filePath(ChequeDataFiles::copyFileName)))
            report.data().set(ChequeDataFiles::readCopyFile(dataFolder()));
    }
    m_reports->EditReportTemplates(m_screen.objectName(), report, &m_screen);
}

void CopyCommands::AlteraroLayoutdaImpressodoCheque1Click() { editLayout(*RelatorioAvulso, true); }
void CopyCommands::AlteraroLayoutdaImpressodaCpiadoCheque1Click() { editLayout(*RelCopia, true); }
void CopyCommands::AlteraroLayoutdaImpressodoHistricodoCheque1Click() { editLayout(*RelHist, false); }

} // namespace kivo
