/*
 * Runs one print of the issuing screen: a queue shown on the screen is handed to GroupedRun, and
 * otherwise a single cheque goes through gates (mandatory fields, amount, order line,
 * already-paid, duplicate, cut text, leaf claim) that each end the command before anything is
 * printed. One Run value carries the request, the parsed cheque, the amount in words, the device
 * outcome and its error through every helper. amountPrintable must fill Run::words before textsOf,
 * reportPage or print read it. The print itself sits in a try so that recording, the leaf's return
 * and the failure message still happen when it throws; the exception is rethrown afterwards only
 * if no handler showed it.
 */
#include "PrintCommand.h"

#include "AfterPrint.h"
#include "AlreadyPaidCheck.h"
#include "ChequeReportPrints.h"
#include "CutTextCheck.h"
#include "GroupedRun.h"
#include "LeafClaim.h"
#include "OrderLineWriteBack.h"
#include "PrintScreenPort.h"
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

#include <QWidget>

namespace kivo {

namespace {

// Shown when the queue has rows but none is marked.
const QString noQueueItemMessage = QStringLiteral("Selecione ao menos um Item na lista de OP.");

} // namespace

// m_reports may be null; the page reports then print their built-in designs.
PrintCommand::PrintCommand(PrintScreenPort &screen, AppContext &context, TDM &dm, TdmRelatorios *reports)
    : m_screen(screen), m_context(context), m_dm(dm), m_reports(reports)
{
}

void PrintCommand::run()
{
    // The request is read anew from the screen on each call, so nothing typed since the last print
    // is missed.
    run(m_screen.request());
}

void PrintCommand::run(const PrintRequest &request)
{
    // 1. queue selection
    if (request.queue.noneMarked()) {
        // Reached only when the queue is shown with rows and none is marked, which is exactly what
        // noneMarked tests.
        m_context.prompt->show(QStringLiteral("Atenção"), noQueueItemMessage, PromptIcon::Information);
        return;
    }
    // While the queue is shown it is what prints: the cheque hidden behind it does not.
    if (request.queue.shown) {
        // A shown queue with no rows reports that nothing was found instead of printing the cheque
        // behind the panel.
        if (request.queue.hasRows)
            GroupedRun(m_screen, request, m_context, m_dm, progressDelayMs).run();
        else
            m_context.prompt->show(QStringLiteral("Atenção"), QStringLiteral("Nenhum Registro Encontrado!"),
                                   PromptIcon::Information);
        // Both queue branches return here, so the single-cheque steps below never run while the
        // queue is shown.
        return;
    }
    // 2. mandatory fields
    if (!mandatoryFieldsFilled(request))
        return;

    // 3. A value that is no amount, one the printer cannot carry, a number the loaded order line
    // cannot take, or a document another cheque already pays (unless the clerk goes on) ends the
    // command here, before anything is printed. A reprint revives its register rows only once it
    // printed. The amount and the date are read here, once, for everything that follows.
    Run run;
    // The request is copied, so printPertoChek can reset the mode in run.request.options without
    // touching the caller's request.
    run.request = request;
    // Parsing sits outside the try below, so an invalid amount or date leaves run before any leaf
    // is claimed or anything is printed.
    const ParsedCheque parsed = ParsedCheque::parse(request.cheque);
    run.cheque = parsed.data;
    run.date = parsed.date;
    // The gates short-circuit in order: the order line is only checked once the amount is
    // accepted, and the database is queried for an earlier payment only after both pass.
    // amountPrintable also fills run.words here.
    if (!amountPrintable(run, run.words) || !orderLineTakesNumber(run)
        || !AlreadyPaidCheck(m_dm.Conexao(), m_dm.EntityCode.toInt())
                .accepted(*m_context.prompt, run.cheque, request.document.orderLine))
        return;
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    // Stop ends the command, NewCheque marks a new register row, and any other answer treats the
    // print as a reprint, leaving newCheque false.
    const ChequeRegister::DuplicateCheck check = chequeRegister.checkDuplicate(run.cheque);
    if (check == ChequeRegister::DuplicateCheck::Stop)
        return;
    run.newCheque = check == ChequeRegister::DuplicateCheck::NewCheque;

    // 4. bank name and the cheque number of the document
    run.cheque.bankName = bankName(m_dm, run.cheque.bankCode);
    m_screen.showBankName(run.cheque.bankName);
    // Bank name and full account are set on run.cheque before the cut-text checks, so those checks
    // see the same cheque the print uses.
    run.cheque.fullAccount = ChequeRegister::fullAccountOf(m_dm.Conexao(), run.cheque.account);
    run.sourceChequeNumber = chequeNumberOfSource(run.cheque);

    // Text that a page report or a device would print cut asks first; No prints and records
    // nothing.
    if (const std::optional<ReportDocument> page = reportPage(run);
        page && !CutTextCheck::accepted(*page, *m_context.prompt))
        return;
    // The device check runs even after the page check was accepted; declining either one ends the
    // command.
    if (!CutTextCheck::accepted(request.printer(), fieldsCut(run), *m_context.prompt))
        return;
    // The leaf of a new cheque is taken for this station (accounts with books); it may be the next one.
    LeafClaim leaf(m_dm.Conexao(), *m_context.prompt);
    if (run.newCheque) {
        // No number means the claim failed or was refused, and the command stops before printing.
        const std::optional<QString> number = leaf.claim(run.cheque);
        if (!number)
            return;
        // When the claimed leaf differs from the number typed, the screen, the cheque and the
        // source number all take the claimed one, so the print, the order write-back and the
        // register agree.
        if (*number != run.sourceChequeNumber) {
            m_screen.setChequeNumber(*number);
            run.cheque.chequeNumber = run.sourceChequeNumber = *number;
        }
    }

    // Holds an exception from steps 5 to 8 until the register and the leaf have been dealt with.
    std::exception_ptr failure;
    try {
        // 5. order label
        if (request.document.orderFieldsShown && request.cheque.paymentOrder.isEmpty())
            m_screen.setOrderLineNumber({});
        // 6. print; the order is stamped and the focus moved only for a cheque that printed.
        print(run);
        // Stamping and the focus move both depend on the outcome, so a refused or failed print
        // leaves the order line and the focus as they were.
        if (AfterPrint::of(run.outcome).stampDocument) {
            UpdateOrderCheque(run); // 7
            m_screen.moveFocus(nextChequeField(m_context.environment->arguments().value(1),
                                               request.document.kind)); // 8
        }
    } catch (...) {
        // Everything is caught, including ProgramTermination; showFailure decides which failures
        // are shown here.
        failure = std::current_exception();
    }
    // The failure is told first; the register then says what it kept.
    const bool failureShown = showFailure(failure);
    // Read after the try, so a print that threw is judged by whatever outcome run held when it
    // stopped.
    const AfterPrint after = AfterPrint::of(run.outcome);
    // 10. recording
    if (after.record)
        record(run);
    // Short-circuit keeps leafSpentAfterFailure from being asked when the print was already
    // recorded, so its NotAsked branch, which records, cannot record a second time. The leaf is
    // kept when recorded or when the clerk says it is spent, and given back otherwise.
    leaf.giveBackUnless(after.record || (after.askAboutLeaf && leafSpentAfterFailure(run)));
    // Rethrown only after the leaf is settled; finish is then skipped.
    if (failure && !failureShown)
        std::rethrow_exception(failure);
    after.finish(m_screen);
}

// The check applies only when the setting is exactly "S".
bool PrintCommand::mandatoryFieldsFilled(const PrintRequest &request)
{
    if (request.chequeDataSetting != QLatin1String("S"))
        return true;
    const struct {
        QString value;
        const char *field;
        QString name;
    } fields[] = {
        {request.cheque.account, "edConta", QStringLiteral("Conta")},
        {request.cheque.agency, "edAgencia", QStringLiteral("Agência")},
        {request.cheque.chequeNumber, "edCheque", QStringLiteral("Cheque")},
    };
    bool filled = true;
    // The loop does not stop at the first gap: each empty field gets its own message, and the
    // focus ends on the last one. For example, with account and cheque both empty, two messages
    // show and the focus stays on edCheque.
    for (const auto &field : fields) {
        // Spaces alone count as empty because of the trim.
        if (!field.value.trimmed().isEmpty())
            continue;
        filled = false;
        m_context.prompt->show(QStringLiteral("Atenção"), GroupedRun::mandatoryMessage(field.name),
                               PromptIcon::Information);
        m_screen.moveFocus(QLatin1String(field.field));
    }
    return filled;
}

bool PrintCommand::amountPrintable(const Run &run, AmountLines &words)
{
    // Texts are composed from the parsed cheque, so the amount checked is the reformatted one.
    ChequeTexts texts = composeCheque(run.cheque);
    std::optional<QString> refusal = amountRefusal(run.request.printer(), texts.amount);
    // The figure limit is checked first; the rule for words is only built when the figures pass,
    // and a missing rule counts as accepted.
    if (!refusal)
        if (const std::optional<AmountWordsOnCheque> rule = amountWords(run, texts); rule && !rule->place(texts))
            refusal = rule->refusal(texts);
    if (!refusal) {
        // Words are written only on success, so a refusal leaves the caller's words untouched.
        words = {texts.amountLine1, texts.amountLine2};
        return true;
    }
    m_context.prompt->show(QStringLiteral("Atenção"), *refusal, PromptIcon::Warning);
    // Every refusal, of figures or of words, sends the focus to the amount field.
    m_screen.moveFocus(QStringLiteral("edValorCH"));
    return false;
}

std::optional<AmountWordsOnCheque> PrintCommand::amountWords(const Run &run, const ChequeTexts &texts)
{
    AmountWordsOnCheque::Printer printer;
    printer.options = run.request.options;
    printer.options.printerKind = run.request.printer();
    const QString bank = run.cheque.bankCode;
    // The bank layout is read only when LAYOUT_CHEQUE has a row for the bank, which avoids reading
    // a missing layout.
    if (bankHasLayout(bank))
        printer.bankLayout = ChequeLayout::read(m_dm.Conexao(), bank);
    printer.screen = m_screen.window();
    printer.reports = m_reports;
    // The personalised layout is loaded only if the rule calls this lambda. It captures this, so
    // it must not outlive the command.
    printer.personalisedLayout = [this, bank] { return personalizedLayout(bank); };
    return AmountWordsOnCheque::forPrinter(printer, ChequeReportPrints::chequeRow(run.cheque, texts));
}

// Uses the words chosen in amountPrintable in place of the freshly composed amount lines, so it
// gives the wrong words if called before that step.
ChequeTexts PrintCommand::textsOf(const Run &run)
{
    ChequeTexts texts = composeCheque(run.cheque);
    texts.setAmountLines(run.words);
    return texts;
}

QString PrintCommand::bankName(TDM &dm, const QString &bank)
{
    // The bank code is bound as a parameter rather than pasted into the SQL.
    return dm.queryValue(QStringLiteral("SELECT NOME FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toString();
}

std::optional<ReportDocument> PrintCommand::reportPage(const Run &run)
{
    const PrinterOptions &options = run.request.options;
    const QVariantMap row = ChequeReportPrints::chequeRow(run.cheque, textsOf(run));
    const QDateTime now = m_context.clock->now();
    // Laser always yields its loose page, and the other kinds yield a page only when they print
    // the adjusted report; anything else returns nothing, so only the device cut check applies.
    if (options.printerKind == PrinterKind::Laser)
        return ChequeReportPrints::renderRelatorioAvulso(row, m_screen.window(), m_reports, now);
    if (!options.printsAdjustedReport())
        return std::nullopt;
    return ChequeReportPrints::renderRelPrint({row}, ChequeLayout::read(m_dm.Conexao(), run.cheque.bankCode),
                                              options.linhasRBuilder, true, now);
}

QList<CutField> PrintCommand::fieldsCut(const Run &run)
{
    const PrinterOptions &options = run.request.options;
    const PrinterKind kind = run.request.printer();
    // A matrix personalised print takes its cut fields from the bank's personalised layout unless
    // the adjusted report prints instead. A bank without such a layout gives an empty list, so no
    // cut question is asked.
    if (kind == PrinterKind::Matricial && options.chPer && !options.printsAdjustedReport()) {
        const std::optional<PersonalizedLayout> layout = personalizedLayout(run.cheque.bankCode);
        return layout ? personalizedCutFields(run.cheque, *layout) : QList<CutField>();
    }
    return fieldsCutByPrinter(kind, run.cheque);
}

void PrintCommand::print(Run &run)
{
    ChequeFacePrinter face(m_context);
    const PrinterOptions &options = run.request.options;
    const ChequeData &cheque = run.cheque;
    // The cases that return have no lastError from face to read: printOnMatrix and printPertoChek
    // set deviceError themselves, and the laser report does not use face.
    switch (run.request.printer()) {
    case PrinterKind::Shalter:
        run.outcome = face.printShalter(cheque);
        break;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        printOnMatrix(run);
        return;
    case PrinterKind::Laser:
        // The report's result is turned into an outcome, so a preview closed without printing is
        // judged by AfterPrint like a device outcome.
        run.outcome = AfterPrint::outcomeOf(ChequeReportPrints::printRelatorioAvulso(
            programFolderOf(*m_context.environment), ChequeReportPrints::chequeRow(cheque, textsOf(run)),
            m_screen.window(), m_reports, *m_context.reportSink, m_context.clock->now()));
        return;
    case PrinterKind::Sotomaq:
        run.outcome = face.printSotomaq(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        break;
    case PrinterKind::Chronos:
        run.outcome = face.printChronos(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        break;
    case PrinterKind::Elgin:
        run.outcome = face.printElgin(cheque, options);
        break;
    case PrinterKind::Menno:
        run.outcome = face.printMenno(cheque, options);
        break;
    case PrinterKind::PertoChek:
        printPertoChek(run);
        return;
    case PrinterKind::Bematech:
        run.outcome = face.printBematech(cheque, options);
        break;
    }
    run.deviceError = face.lastError();
}

void PrintCommand::printOnMatrix(Run &run)
{
    const PrinterOptions &options = run.request.options;
    const QString bank = run.cheque.bankCode;
    // The matrix and slip paths are tried in order: the adjusted report when cheqLayout is on,
    // then the personalised print (matrix only), and text mode otherwise.
    if (options.cheqLayout) {
        const QList<QVariantMap> rows = {ChequeReportPrints::chequeRow(run.cheque, textsOf(run))};
        run.outcome = AfterPrint::outcomeOf(ChequeReportPrints::printRelPrint(
            programFolderOf(*m_context.environment), rows, ChequeLayout::read(m_dm.Conexao(), bank),
            options.linhasRBuilder, true, *m_context.reportSink, m_context.clock->now()));
        return;
    }
    if (run.request.printer() == PrinterKind::Matricial && options.chPer) {
        const PersonalizedLayoutFinder findLayout = [this](const QString &bank) { return personalizedLayout(bank); };
        const PersonalizedOutcome outcome =
            IMPRIMIR_PERSONALIZADO(run.cheque, options, findLayout, *m_context.prompt, *m_context.matrixSink);
        // A missing bank also moves the focus to the bank field so the clerk can correct it.
        if (outcome == PersonalizedOutcome::MissingBank)
            m_screen.moveFocus(QStringLiteral("edBanco"));
        // Any result but Printed counts as not sent.
        run.outcome = outcome == PersonalizedOutcome::Printed ? PrintOutcome::printed() : PrintOutcome::notSent();
        return;
    }
    // Text mode gets left margins only from a bank that has a layout row; without one, lefts stays
    // empty.
    std::optional<LayoutLefts> lefts;
    if (bankHasLayout(bank))
        lefts = ChequeLayout::read(m_dm.Conexao(), bank).left;
    ChequeFacePrinter face(m_context);
    run.outcome = face.printTextMode(run.cheque, options, lefts);
    run.deviceError = face.lastError();
}

void PrintCommand::printPertoChek(Run &run)
{
    PrinterOptions &options = run.request.options;
    // A mode outside 0..3 is reset to 0 in the run's options and on the screen before anything is
    // sent.
    if (options.RGPerto_Check < 0 || options.RGPerto_Check > 3) {
        options.RGPerto_Check = 0;
        m_screen.setPertoChekMode(0);
    }
    PertoChekPrinter perto(m_context);
    // Design mode is checked before the port, so neither port is used for a test print.
    if (designMode()) {
        // A test file, not a cheque: nothing to stamp or record.
        perto.ImprimirTxtTeste(run.cheque);
        run.outcome = PrintOutcome::notSent();
        return;
    }
    // COM is preferred when both options are set.
    if (options.optPertoCOM)
        run.outcome = perto.PertoChek128Kb(run.cheque, options);
    else if (options.optPertoLPT)
        run.outcome = perto.PertoChek_Paralela(run.cheque, options);
    run.deviceError = perto.lastError();
}

bool PrintCommand::orderLineTakesNumber(const Run &run)
{
    const auto &line = run.request.document.orderLine;
    // Without a loaded order line there is nothing to refuse, and the command goes on.
    const auto refusal = line ? OrderLineWriteBack(m_dm.Conexao(), *m_context.prompt)
                                    .numberRefusal(*line, run.cheque.paymentOrder, chequeNumberOfSource(run.cheque))
                              : std::nullopt;
    if (!refusal)
        return true;
    m_context.prompt->show(QStringLiteral("Atenção"), *refusal, PromptIcon::Warning);
    // The focus goes to the order's own cheque field when that field holds a number, and to
    // edCheque otherwise.
    m_screen.moveFocus(run.cheque.orderChequeNumber.isEmpty() ? QStringLiteral("edCheque")
                                                              : QStringLiteral("edChequeO"));
    return false;
}

void PrintCommand::UpdateOrderCheque(const Run &run)
{
    const auto &line = run.request.document.orderLine;
    // Writes the number that was printed (possibly the claimed leaf), the parsed cheque date and
    // today's date. The screen's order number changes only if the write succeeds.
    if (line && OrderLineWriteBack(m_dm.Conexao(), *m_context.prompt)
                    .write(*line, run.cheque.paymentOrder, run.sourceChequeNumber, run.date, m_context.clock->today()))
        m_screen.setOrderLineNumber(run.sourceChequeNumber);
}

QString PrintCommand::nextChequeField(const QString &startArgument, std::optional<SourceKind> kind)
{
    // Trimmed and upper-cased, so " receita " becomes "RECEITA" and sends the focus to edBanco.
    const QString start = startArgument.trimmed().toUpper();
    // A start argument for a single document takes precedence over the document kind.
    if (start == QLatin1String("RECEITA") || start == QLatin1String("TRANSF") || start == QLatin1String("BAIXA"))
        return QStringLiteral("edBanco");
    // Comparing the optional kind with a value is false when no kind is set, so an unset kind
    // falls through to edOrdem.
    if (kind == SourceKind::Commitment)
        return QStringLiteral("edEmpenho");
    if (kind == SourceKind::RevenueRefund)
        return QStringLiteral("edReceita");
    return QStringLiteral("edOrdem");
}

std::optional<PersonalizedLayout> PrintCommand::personalizedLayout(const QString &bank)
{
    // Each lookup opens and commits its own transaction, even when no layout is found.
    fb::Transaction transaction = m_dm.Conexao().begin();
    std::optional<PersonalizedLayout> layout = loadPersonalizedLayout(transaction, bank);
    transaction.commit();
    return layout;
}

bool PrintCommand::bankHasLayout(const QString &bank)
{
    // True for any number of rows above zero; bankName's query then returns the first NOME.
    return m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toInt() > 0;
}

bool PrintCommand::designMode() const
{
    // An exact, case-sensitive match on the first argument, unlike the trimmed, upper-cased
    // compare in nextChequeField.
    return m_context.environment->arguments().value(1) == QLatin1String("design");
}

} // namespace kivo
