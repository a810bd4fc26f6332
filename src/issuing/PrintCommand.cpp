#include "PrintCommand.h"

#include "AlreadyPaidCheck.h"
#include "ChequeReportPrints.h"
#include "CutTextCheck.h"
#include "DateText.h"
#include "GroupedRun.h"
#include "LeafClaim.h"
#include "OrderLineWriteBack.h"
#include "RadioGroup.h"
#include "TImpCheque.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "devices/ChequeFacePrinter.h"
#include "devices/PertoChekPrinter.h"
#include "firebird/Attachment.h"
#include "firebird/Transaction.h"
#include "matrix/PersonalizedCheque.h"
#include "matrix/PersonalizedLayoutLoader.h"
#include "matrix/PersonalizedTexts.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "protocols/AmountLimits.h"
#include "protocols/TextModeCheque.h"
#include "register/ChequeRegister.h"
#include "register/ChequeSettings.h"
#include "settings/LocateSettingsFolder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace kivo {

namespace {

const QString noQueueItemMessage = QStringLiteral("Selecione ao menos um Item na lista de OP.");

PrintOutcome outcomeOf(const SentPages &sent)
{
    return sent.isEmpty() ? PrintOutcome::notSent() : PrintOutcome::printed();
}

} // namespace

PrintCommand::PrintCommand(TImpCheque &screen, AppContext &context, TDM &dm, TdmRelatorios *reports)
    : m_screen(screen), m_context(context), m_dm(dm), m_reports(reports)
{
}

void PrintCommand::run()
{
    // 1. queue selection
    if (m_screen.NoQueueItemMarked()) {
        m_context.prompt->show(QStringLiteral("Atenção"), noQueueItemMessage, PromptIcon::Information);
        return;
    }
    // While the queue is shown it is what prints: the cheque hidden behind it does not.
    if (!m_screen.grupoListaOrdem->isHidden()) {
        if (m_screen.cdsOrdPag.isOpen() && !m_screen.cdsOrdPag.isEmpty())
            GroupedRun(m_screen, m_context, m_dm, progressDelayMs).run();
        else
            m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Nenhum Registro Encontrado!"),
                                   PromptIcon::Information);
        return;
    }
    // 2. mandatory fields
    if (!mandatoryFieldsFilled())
        return;

    // 3. A value that is no amount, one the printer cannot carry, a number the loaded order line
    // cannot take, or a document another cheque already pays (unless the clerk goes on) ends the
    // command here, before anything is printed. A reprint revives its register rows only once it
    // printed.
    Run run;
    if (!amountPrintable(m_screen.chequeData(), run.words) || !orderLineTakesNumber()
        || !AlreadyPaidCheck(m_dm.Conexao(), m_dm.EntityCode.toInt())
                .accepted(*m_context.prompt, m_screen.chequeData(), m_screen.loadedOrderLine()))
        return;
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    const ChequeRegister::DuplicateCheck check = chequeRegister.checkDuplicate(m_screen.chequeData());
    if (check == ChequeRegister::DuplicateCheck::Stop)
        return;
    run.newCheque = check == ChequeRegister::DuplicateCheck::NewCheque;

    // 4. bank name and the cheque number of the document
    showBankName(m_screen, m_dm);
    run.cheque = m_screen.chequeData();
    run.cheque.fullAccount = ChequeRegister::fullAccountOf(m_dm.Conexao(), run.cheque.account);
    run.sourceChequeNumber = chequeNumberOfSource(run.cheque);

    // Text that a page report or a device would print cut asks first; No prints and records
    // nothing.
    const PrinterKind kind = m_screen.printerKind().value_or(PrinterKind::Bematech);
    if (const std::optional<ReportDocument> page = reportPage(run);
        page && !CutTextCheck::accepted(*page, *m_context.prompt))
        return;
    if (!CutTextCheck::accepted(kind, fieldsCut(run), *m_context.prompt))
        return;
    // The leaf of a new cheque is taken for this station (accounts with books); it may be the next one.
    LeafClaim leaf(m_dm.Conexao(), *m_context.prompt);
    if (run.newCheque) {
        const std::optional<QString> number = leaf.claim(run.cheque);
        if (!number)
            return;
        if (*number != run.sourceChequeNumber) {
            m_screen.edCheque->setText(*number);
            run.cheque.chequeNumber = run.sourceChequeNumber = *number;
        }
    }

    std::exception_ptr failure;
    try {
        // 5. order label
        if (!m_screen.grupoOrdem->isHidden() && m_screen.edOrdem->text().isEmpty())
            m_screen.varCHEQUE->clear();
        // 6. print; the order is stamped and the focus moved only for a cheque that printed.
        print(run);
        if (run.outcome.delivery == Delivery::Printed) {
            UpdateOrderCheque(run); // 7
            focusNextCheque();      // 8
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is told first; the register then says what it kept.
    const bool failureShown = showFailure(failure);
    // 10. recording
    record(run);
    leaf.giveBackUnless(run.outcome.reachedThePrinter());
    if (failure && !failureShown)
        std::rethrow_exception(failure);
    finish(m_screen, run.outcome);
}

bool PrintCommand::mandatoryFieldsFilled()
{
    if (m_screen.chequeDataSetting != QLatin1String("S"))
        return true;
    const QList<QPair<QLineEdit *, QString>> fields = {
        {m_screen.edConta, QStringLiteral("Conta")},
        {m_screen.edAgencia, QStringLiteral("Agência")},
        {m_screen.edCheque, QStringLiteral("Cheque")},
    };
    bool filled = true;
    for (const auto &[field, name] : fields) {
        if (!field->text().trimmed().isEmpty())
            continue;
        filled = false;
        m_context.prompt->show(QStringLiteral("Atenção"), GroupedRun::mandatoryMessage(name), PromptIcon::Information);
        field->setFocus(Qt::OtherFocusReason);
    }
    return filled;
}

bool PrintCommand::amountPrintable(const ChequeData &cheque, AmountLines &words)
{
    ChequeTexts texts = composeCheque(cheque);
    std::optional<QString> refusal =
        amountRefusal(m_screen.printerKind().value_or(PrinterKind::Bematech), texts.amount);
    if (!refusal)
        if (const std::optional<AmountWordsOnCheque> rule = amountWords(cheque, texts); rule && !rule->place(texts))
            refusal = rule->refusal(texts);
    if (!refusal) {
        words = {texts.amountLine1, texts.amountLine2};
        return true;
    }
    m_context.prompt->show(QStringLiteral("Atenção"), *refusal, PromptIcon::Warning);
    m_screen.edValorCH->setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<AmountWordsOnCheque> PrintCommand::amountWords(const ChequeData &cheque, const ChequeTexts &texts)
{
    AmountWordsOnCheque::Printer printer;
    printer.options = m_screen.printerOptions();
    printer.options.printerKind = printer.options.printerKind.value_or(PrinterKind::Bematech);
    const QString bank = m_screen.edBanco->text();
    if (bankHasLayout(bank))
        printer.bankLayout = ChequeLayout::read(m_dm.Conexao(), bank);
    printer.screen = &m_screen;
    printer.reports = m_reports;
    printer.personalisedLayout = [this, bank] { return personalizedLayout(bank); };
    return AmountWordsOnCheque::forPrinter(printer, ChequeReportPrints::chequeRow(cheque, texts));
}

ChequeTexts PrintCommand::textsOf(const Run &run)
{
    ChequeTexts texts = composeCheque(run.cheque);
    texts.setAmountLines(run.words);
    return texts;
}

void PrintCommand::showBankName(TImpCheque &screen, TDM &dm)
{
    const QVariant name =
        dm.queryValue(QStringLiteral("SELECT NOME FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {screen.edBanco->text()});
    screen.lblBanco->setText(name.toString());
}

std::optional<ReportDocument> PrintCommand::reportPage(const Run &run)
{
    const PrinterOptions options = m_screen.printerOptions();
    const QVariantMap row = ChequeReportPrints::chequeRow(run.cheque, textsOf(run));
    const QDateTime now = m_context.clock->now();
    if (options.printerKind == PrinterKind::Laser)
        return ChequeReportPrints::renderRelatorioAvulso(row, &m_screen, m_reports, now);
    if (!options.printsAdjustedReport())
        return std::nullopt;
    return ChequeReportPrints::renderRelPrint({row}, ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text()),
                                              m_screen.linhasRBuilder->value(), true, now);
}

QList<CutField> PrintCommand::fieldsCut(const Run &run)
{
    const PrinterOptions options = m_screen.printerOptions();
    const PrinterKind kind = options.printerKind.value_or(PrinterKind::Bematech);
    if (kind == PrinterKind::Matricial && options.chPer && !options.printsAdjustedReport()) {
        const std::optional<PersonalizedLayout> layout = personalizedLayout(m_screen.edBanco->text());
        return layout ? personalizedCutFields(run.cheque, *layout) : QList<CutField>();
    }
    return fieldsCutByPrinter(kind, run.cheque);
}

void PrintCommand::print(Run &run)
{
    ChequeFacePrinter face(m_context);
    const PrinterOptions options = m_screen.printerOptions();
    const ChequeData &cheque = run.cheque;
    switch (m_screen.printerKind().value_or(PrinterKind::Bematech)) {
    case PrinterKind::Shalter:
        run.outcome = face.printShalter(cheque);
        return;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        printOnMatrix(run);
        return;
    case PrinterKind::Laser:
        run.outcome = outcomeOf(ChequeReportPrints::printRelatorioAvulso(
            programFolderOf(*m_context.environment), ChequeReportPrints::chequeRow(cheque, textsOf(run)),
            &m_screen, m_reports, *m_context.reportSink, m_context.clock->now()));
        return;
    case PrinterKind::Sotomaq:
        run.outcome = face.printSotomaq(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        return;
    case PrinterKind::Chronos:
        run.outcome = face.printChronos(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        return;
    case PrinterKind::Elgin:
        run.outcome = face.printElgin(cheque, options);
        return;
    case PrinterKind::Menno:
        run.outcome = face.printMenno(cheque, options);
        return;
    case PrinterKind::PertoChek:
        printPertoChek(run);
        return;
    case PrinterKind::Bematech:
        run.outcome = face.printBematech(cheque, options);
        return;
    }
}

void PrintCommand::printOnMatrix(Run &run)
{
    const PrinterOptions options = m_screen.printerOptions();
    if (m_screen.cheqLayout->isChecked()) {
        const QList<QVariantMap> rows = {ChequeReportPrints::chequeRow(run.cheque, textsOf(run))};
        run.outcome = outcomeOf(ChequeReportPrints::printRelPrint(
            programFolderOf(*m_context.environment), rows, ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text()),
            m_screen.linhasRBuilder->value(), true, *m_context.reportSink, m_context.clock->now()));
        return;
    }
    if (m_screen.ckMatricial->isChecked() && m_screen.chPer->isChecked()) {
        const PersonalizedLayoutFinder findLayout = [this](const QString &bank) { return personalizedLayout(bank); };
        const PersonalizedOutcome outcome =
            IMPRIMIR_PERSONALIZADO(run.cheque, options, findLayout, *m_context.prompt, *m_context.matrixSink);
        if (outcome == PersonalizedOutcome::MissingBank)
            m_screen.edBanco->setFocus(Qt::OtherFocusReason);
        run.outcome = outcome == PersonalizedOutcome::Printed ? PrintOutcome::printed() : PrintOutcome::notSent();
        return;
    }
    std::optional<LayoutLefts> lefts;
    const QString bank = m_screen.edBanco->text();
    if (bankHasLayout(bank))
        lefts = ChequeLayout::read(m_dm.Conexao(), bank).left;
    run.outcome = ChequeFacePrinter(m_context).printTextMode(run.cheque, options, lefts);
}

void PrintCommand::printPertoChek(Run &run)
{
    const int item = m_screen.RGPerto_Check->itemIndex();
    if (item < 0 || item > 3)
        m_screen.RGPerto_Check->setItemIndex(0);
    PertoChekPrinter perto(m_context);
    if (designMode()) {
        // A test file, not a cheque: nothing to stamp or record.
        perto.ImprimirTxtTeste(run.cheque);
        run.outcome = PrintOutcome::notSent();
        return;
    }
    const PrinterOptions options = m_screen.printerOptions();
    if (m_screen.optPertoCOM->isChecked())
        run.outcome = perto.PertoChek128Kb(run.cheque, options);
    else if (m_screen.optPertoLPT->isChecked())
        run.outcome = perto.PertoChek_Paralela(run.cheque, options);
}

bool PrintCommand::orderLineTakesNumber()
{
    const auto line = m_screen.loadedOrderLine();
    const auto refusal = line ? OrderLineWriteBack(m_dm.Conexao(), *m_context.prompt)
                                    .numberRefusal(*line, m_screen.edOrdem->text(), chequeNumberOfSource(m_screen.chequeData()))
                              : std::nullopt;
    if (!refusal)
        return true;
    m_context.prompt->show(QStringLiteral("Atenção"), *refusal, PromptIcon::Warning);
    (m_screen.edChequeO->text().isEmpty() ? m_screen.edCheque : m_screen.edChequeO)->setFocus(Qt::OtherFocusReason);
    return false;
}

void PrintCommand::UpdateOrderCheque(const Run &run)
{
    const auto line = m_screen.loadedOrderLine();
    if (line && OrderLineWriteBack(m_dm.Conexao(), *m_context.prompt)
                    .write(*line, m_screen.edOrdem->text(), run.sourceChequeNumber,
                           parseDateText(m_screen.EdtData->text()), m_context.clock->today()))
        m_screen.varCHEQUE->setText(run.sourceChequeNumber);
}

void PrintCommand::focusNextCheque()
{
    const QString start = m_context.environment->arguments().value(1).trimmed().toUpper();
    QWidget *next = m_screen.edOrdem;
    if (start == QLatin1String("RECEITA") || start == QLatin1String("TRANSF") || start == QLatin1String("BAIXA"))
        next = m_screen.edBanco;
    else if (m_screen.empcheck->isChecked())
        next = m_screen.edEmpenho;
    else if (m_screen.recCheque->isChecked())
        next = m_screen.edReceita;
    next->setFocus(Qt::OtherFocusReason);
}

void PrintCommand::record(const Run &run)
{
    // A new cheque is recorded, a reprint's rows made live again, once the printer was asked
    // to print it (a device failure included: its leaf may be spoiled).
    if (!run.outcome.reachedThePrinter())
        return;
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    const QString printer =
        QString::fromUtf8(printerKindInfo(m_screen.printerKind().value_or(PrinterKind::Bematech)).storedText);
    chequeRegister.RecordPrintedCheque(run.cheque, printer, run.newCheque, run.words);
}

bool PrintCommand::showFailure(std::exception_ptr failure)
{
    if (!failure)
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const ProgramTermination &) {
        return false;
    } catch (...) {
        return UnhandledErrorHandler::handle(&m_screen, failure);
    }
}

void PrintCommand::finish(TImpCheque &screen, PrintOutcome outcome)
{
    if (outcome.aftermath == Aftermath::CloseScreen)
        screen.close();
    else if (outcome.aftermath == Aftermath::EndProgram)
        throw ProgramTermination(1);
}

std::optional<PersonalizedLayout> PrintCommand::personalizedLayout(const QString &bank)
{
    fb::Transaction transaction = m_dm.Conexao().begin();
    std::optional<PersonalizedLayout> layout = loadPersonalizedLayout(transaction, bank);
    transaction.commit();
    return layout;
}

bool PrintCommand::bankHasLayout(const QString &bank)
{
    return m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toInt() > 0;
}

bool PrintCommand::designMode() const
{
    return m_context.environment->arguments().value(1) == QLatin1String("design");
}

} // namespace kivo
