/*
 * Prints the marked rows of the payment-order queue (cdsOrdPag) together in one report run, then
 * stamps and records only what reached the printer. `run` goes through its steps in a fixed order:
 * printer check, the layout bank from the first row, collecting rows, validating them, composing
 * texts, settling rows already in the register, checking orders paid elsewhere, laying out pages,
 * confirming cut text, and presenting. Any step that refuses ends the run before anything is
 * printed or recorded. Each Row keeps its queue position, so later steps can read its order lines
 * and unmark it. One RunProgress window is shared across stages and is closed before each
 * question.
 */
#include "GroupedRun.h"

#include "AlreadyPaidCheck.h"
#include "ChequeReportPrints.h"
#include "GroupedCutText.h"
#include "DateText.h"
#include "Error.h"
#include "LeafClaim.h"
#include "OrderLineWriteBack.h"
#include "PrintCommand.h"
#include "RunProgress.h"
#include "TImpCheque.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "firebird/Attachment.h"
#include "firebird/Transaction.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "protocols/AmountLimits.h"
#include "register/ChequeRegister.h"
#include "register/RegisterWriter.h"
#include "settings/LocateSettingsFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>
#include <optional>

namespace kivo {

namespace {

const QString attention = QStringLiteral("Atenção");

// The amount is rounded to the nearest cent. For example, 10.5 becomes 1050 cents.
QString amountText(double amount)
{
    return Money::fromCents(std::llround(amount * 100)).format();
}

} // namespace

GroupedRun::GroupedRun(TImpCheque &screen, AppContext &context, TDM &dm, int progressDelayMs)
    : m_screen(screen), m_context(context), m_dm(dm), m_progressDelayMs(progressDelayMs)
{
}

QString GroupedRun::mandatoryMessage(const QString &field)
{
    return QStringLiteral("Informação da %1 é de Prenchimento Obrigátorio! conforme parâmetrizado!").arg(field);
}

void GroupedRun::run()
{
    if (!printerPrintsGroups())
        return;
    // The bank of the first row names the layout every row prints with.
    m_screen.cdsOrdPag.first();
    m_screen.edBanco->setText(m_screen.cdsOrdPag.value(QStringLiteral("BANCO")).toString());
    PrintCommand::showBankName(m_screen, m_dm);
    // The snapshot is taken after the first row's bank is placed on the screen, so every composed
    // cheque uses that bank.
    m_screenCheque = m_screen.chequeData();

    QList<Row> rows = markedRows();
    // The count of marked rows is kept before later steps shrink the list, for the closing
    // message.
    const int marked = int(rows.size());
    if (!mandatoryDataFilled(rows) || !eachChequeOnce(rows))
        return;
    RunProgress progress(&m_screen, m_progressDelayMs);
    bool cutShort = false;
    if (!compose(rows, progress, cutShort))
        return;
    // The questions that follow must not open behind the progress window.
    progress.close();
    if (!settleRegistered(rows))
        return;
    if (!ordersPaidNowhereElse(rows))
        return;
    // Numbers outside their accounts' books are told; the run prints them as the orders give them.
    LeafClaim books(m_dm.Conexao(), *m_context.prompt);
    // Numbers outside their books are only told; they do not stop the run.
    QStringList outside;
    for (const Row &row : rows)
        if (books.outsideBooks(row.entry.bankCode, row.entry.agency, row.entry.account, row.entry.chequeNumber))
            outside << rowName(row.cheque);
    if (!outside.isEmpty())
        tell(LeafClaim::outsideBooksMessage(outside), PromptIcon::Information);
    std::optional<ReportDocument> pages = layOut(rows, progress, cutShort);
    progress.close();
    if (!pages)
        return;
    // Text that would print cut asks first; No prints and records nothing.
    if (!GroupedCutText::accepted(*pages, [&rows, this](int row) { return rowName(rows.at(row).cheque); },
                                  *m_context.prompt))
        return;

    // Only the pages the printer received count: the range chosen in the print dialog, or
    // those drawn before a "Cancelar" the printer could not take back.
    const SentPages sent = ChequeReportPrints::present(*pages, *m_context.reportSink);
    QList<Row> printed;
    // sent.pages holds indexes into pages->pages, and each page's rows hold indexes into `rows`.
    for (const int page : sent.pages)
        for (const int row : pages->pages.at(page).rows)
            printed.append(rows.at(row));
    if (printed.isEmpty()) {
        // The preview was closed, or the job cancelled and taken back: nothing to stamp or record.
        if (sent.cancelled)
            tell(QStringLiteral("Impressão cancelada: nenhum cheque foi impresso nem gravado."), PromptIcon::Information);
        return;
    }
    try {
        // If the handler does not take the failure, it is rethrown and nothing is recorded.
        stampOrderLines(printed);
    } catch (...) {
        // The cheques are printed: they are recorded all the same, after the failure is told.
        if (!UnhandledErrorHandler::handle(&m_screen, std::current_exception()))
            throw;
    }
    recordPrinted(printed, progress);
    const bool interrupted = cutShort || sent.cancelled;
    // When every marked row printed without interruption, no row is unmarked and no message is
    // shown.
    if (interrupted || printed.size() < rows.size())
        leaveTheRestMarked(printed, marked, interrupted);
    m_screen.cdsOrdPag.first();
}

bool GroupedRun::printerPrintsGroups()
{
    if (m_screen.printerOptions().printsAdjustedReport())
        return true;
    tell(QStringLiteral("Os cheques da lista de OP são impressos juntos somente na impressora \"Matricial\" ou "
                        "\"SLIP 80 TN\" com \"Ajustar Layout (rbuilder)\" marcado.\r\n"
                        "Escolha uma delas para imprimir a lista, ou clique em \"Voltar\" para imprimir somente o "
                        "cheque da tela.\r\nNenhum cheque foi impresso."),
         PromptIcon::Warning);
    return false;
}

QList<GroupedRun::Row> GroupedRun::markedRows()
{
    CachedTable &queue = m_screen.cdsOrdPag;
    // A cache keyed by account, so each distinct account costs one database lookup.
    QHash<QString, QString> fullAccounts; // the queue's rows share one account
    QList<Row> rows;
    for (int position = 0; position < queue.rowCount(); ++position) {
        // This moves the queue's cursor. queue.first() below leaves the queue on its first row
        // again.
        queue.setCurrentRow(position);
        if (queue.value(QStringLiteral("ITEM")).toString() != QLatin1String("S"))
            continue;
        Row row;
        row.position = position;
        QueueCheque &cheque = row.cheque;
        cheque.chequeNumber = queue.value(QStringLiteral("CHEQN")).toString();
        cheque.paymentDate = queue.value(QStringLiteral("DTPAG")).toDate();
        cheque.payee = queue.value(QStringLiteral("NOME")).toString();
        // VALOR is a double, rounded to whole cents the same way as amountText.
        cheque.amount = Money::fromCents(std::llround(queue.value(QStringLiteral("VALOR")).toDouble() * 100));
        cheque.bankCode = queue.value(QStringLiteral("BANCO")).toString();
        cheque.agency = queue.value(QStringLiteral("AGENCIA")).toString();
        cheque.account = queue.value(QStringLiteral("CONTA")).toString();
        cheque.paymentOrder = queue.value(QStringLiteral("ORDPGSEQ")).toString();
        cheque.creditorCode = queue.value(QStringLiteral("CODIF")).toString();
        const auto known = fullAccounts.constFind(cheque.account);
        cheque.fullAccount =
            known != fullAccounts.constEnd()
                ? *known
                : *fullAccounts.insert(cheque.account, ChequeRegister::fullAccountOf(m_dm.Conexao(), cheque.account));
        rows.append(row);
    }
    queue.first();
    return rows;
}

bool GroupedRun::mandatoryDataFilled(const QList<Row> &rows)
{
    // The check runs only when the setting is "S".
    if (m_screen.chequeDataSetting != QLatin1String("S"))
        return true;
    // Each row carries its own account, agency and cheque number; the screen's do not count.
    for (const Row &row : rows) {
        const QPair<QString, QString> fields[] = {{row.cheque.account, QStringLiteral("Conta")},
                                                  {row.cheque.agency, QStringLiteral("Agência")},
                                                  {row.cheque.chequeNumber, QStringLiteral("Cheque")}};
        // The first empty field, in the order Conta, Agência, Cheque, of the first failing row is
        // reported, and nothing prints.
        for (const auto &[value, name] : fields) {
            if (!value.trimmed().isEmpty())
                continue;
            tell(mandatoryMessage(name) + QStringLiteral("\r\nFalta no ") + rowName(row.cheque)
                     + QStringLiteral(".\r\nNenhum cheque foi impresso."),
                 PromptIcon::Information);
            return false;
        }
    }
    return true;
}

bool GroupedRun::eachChequeOnce(const QList<Row> &rows)
{
    // A cheque is one leaf: two marked rows with one number (the queue keeps the orders of
    // different dates or creditors apart) would print it twice.
    QMap<QString, QList<const Row *>> byCheque;
    for (const Row &row : rows) {
        const QueueCheque &c = row.cheque;
        QStringList identity;
        for (const QVariant &part : RegisterWriter::sameChequeParams(c.bankCode, c.agency, c.account, c.chequeNumber))
            identity << part.toString().toUpper();
        // Parts are uppercased and joined with the unit separator, so no two different part lists
        // can join to the same key; for example ("1","23") and ("12","3") stay apart. QMap lists
        // the repeats in key order.
        byCheque[identity.join(QChar(0x1f))].append(&row);
    }
    QStringList repeated;
    for (const QList<const Row *> &same : std::as_const(byCheque)) {
        if (same.size() < 2)
            continue;
        const QueueCheque &first = same.front()->cheque;
        QStringList orders;
        for (const Row *row : same)
            orders << QStringLiteral("Ordem de Pagamento %1 (R$ %2, %3, %4)")
                          .arg(row->cheque.paymentOrder, row->cheque.amount.format(), row->cheque.payee,
                               formatDateText(row->cheque.paymentDate));
        repeated << QStringLiteral("Cheque %1 (Banco %2, Agência %3, Conta %4): %5")
                        .arg(first.chequeNumber, first.bankCode, first.agency, first.account,
                             orders.join(QStringLiteral("; ")));
    }
    if (repeated.isEmpty())
        return true;
    tell(QStringLiteral("O mesmo cheque está em mais de uma linha marcada da lista:\r\n") + repeated.join(QStringLiteral("\r\n"))
             + QStringLiteral("\r\nUm cheque é impresso uma só vez: corrija o número do cheque nas Ordens de Pagamento "
                              "ou desmarque as linhas a mais.\r\nNenhum cheque foi impresso."),
         PromptIcon::Warning);
    return false;
}

bool GroupedRun::compose(QList<Row> &rows, RunProgress &progress, bool &cutShort)
{
    // The layout kind is Slip when the slip box is checked, otherwise Matricial; its stored text
    // goes into every register entry.
    const PrinterKind kind = m_screen.ckSlip->isChecked() ? PrinterKind::Slip : PrinterKind::Matricial;
    const QString printer = QString::fromUtf8(printerKindInfo(kind).storedText);
    progress.startStage(QStringLiteral("Preparando os cheques da lista"), int(rows.size()), true);
    const AmountWordsOnCheque words = ChequeReportPrints::relPrintWords(
        {}, ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text()), m_screen.linhasRBuilder->value());
    for (int i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        // One refused amount stops the whole run before anything prints.
        if (const auto refusal = amountRefusal(kind, row.cheque.amount)) {
            tell(QStringLiteral("No ") + rowName(row.cheque) + QStringLiteral(":\r\n") + *refusal,
                 PromptIcon::Warning);
            return false;
        }
        try {
            ChequeTexts texts = composeQueueCheque(m_screenCheque, row.cheque);
            if (!words.place(texts)) {
                tell(QStringLiteral("No ") + rowName(row.cheque) + QStringLiteral(":\r\n") + words.refusal(texts),
                     PromptIcon::Warning);
                return false;
            }
            row.fileRow = ChequeReportPrints::chequeRow(chequeOfQueueRow(m_screenCheque, row.cheque), texts);
            row.entry = RegisterEntry::forQueueRow(m_screenCheque, row.cheque, texts);
        } catch (const Error &error) {
            tell(QStringLiteral("Não foi possível preparar o %1: %2\r\nNenhum cheque foi impresso.")
                     .arg(rowName(row.cheque), error.message()),
                 PromptIcon::Warning);
            return false;
        }
        row.entry.printer = printer;
        // step returns false when the clerk cancels. The i + 1 rows done so far are then offered
        // for printing.
        if (!progress.step(i + 1))
            return printPrepared(rows, i + 1, progress, cutShort);
    }
    return true;
}

// With Yes, only the first `prepared` rows are kept, and cutShort records that some were left out.
// Any other answer ends the run.
bool GroupedRun::printPrepared(QList<Row> &rows, int prepared, RunProgress &progress, bool &cutShort)
{
    progress.close(); // the question must not open behind it
    const PromptButton answer = m_context.prompt->ask(
        {attention,
         QStringLiteral("Preparação interrompida: %1 de %2 cheques foram preparados.\r\n"
                        "Deseja imprimir os %1 cheques já preparados? Os demais continuam marcados na lista.")
             .arg(prepared)
             .arg(rows.size()),
         PromptIcon::Question, Yes | No, No});
    if (answer != Yes)
        return false;
    // A cut already recorded stays recorded.
    cutShort = cutShort || prepared < rows.size();
    rows.resize(prepared);
    return true;
}

std::optional<ReportDocument> GroupedRun::layOut(QList<Row> &rows, RunProgress &progress, bool &cutShort)
{
    QList<QVariantMap> fileRows;
    for (const Row &row : std::as_const(rows))
        fileRows.append(row.fileRow);
    progress.startStage(QStringLiteral("Montando as páginas"), int(rows.size()), true);
    ReportDocument pages = ChequeReportPrints::writeAndRenderRelPrint(
        programFolderOf(*m_context.environment), fileRows, ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text()),
        m_screen.linhasRBuilder->value(), false, m_context.clock->now(),
        [&progress](int laidOut) { return progress.step(laidOut); });
    // Without a cancel, every row was laid out and all pages are returned.
    if (!progress.cancelled())
        return pages;
    // Cancelled while the pages were laid out: the rows on finished pages are prepared.
    int prepared = 0;
    for (const RenderedPage &page : std::as_const(pages.pages))
        prepared += int(page.rows.size());
    if (!printPrepared(rows, prepared, progress, cutShort))
        return std::nullopt;
    return pages;
}

bool GroupedRun::settleRegistered(QList<Row> &rows)
{
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    QStringList found;
    for (Row &row : rows) {
        const QueueCheque &c = row.cheque;
        const auto registered = chequeRegister.registeredCheque(c.bankCode, c.agency, c.account, c.chequeNumber);
        if (!registered)
            continue;
        // A registered cheque is kept as a reprint and is recorded later with the reprints, not as
        // a new entry.
        row.reprint = true;
        found << QStringLiteral("Cheque %1 (R$ %2, %3) - na lista: R$ %4, %5, de %6%7")
                     .arg(c.chequeNumber, c.amount.format(), Maiusculas(c.payee), amountText(registered->amount),
                          registered->payee, formatDateText(registered->date),
                          registered->kept      ? QStringLiteral(", impresso nesta estação e ainda não gravado")
                          : registered->deleted ? QStringLiteral(", excluído")
                                                : QString());
    }
    if (found.isEmpty())
        return true;
    const PromptButton answer = m_context.prompt->ask(
        {attention,
         QStringLiteral("Os cheques abaixo já constam na Lista de Cheques Impressos:\r\n") + found.join(QStringLiteral("\r\n"))
             + QStringLiteral("\r\n\r\nSim: imprimir também estes, como reimpressão (a lista mantém o registro que já tem).\r\n"
                              "Não: imprimir a lista sem estes cheques.\r\n"
                              "Cancelar: não imprimir nada."),
         PromptIcon::Question, Yes | No | Cancel, Cancel});
    if (answer == Yes)
        return true;
    if (answer == No) {
        rows.removeIf([](const Row &row) { return row.reprint; });
        if (!rows.isEmpty())
            return true;
        // Reached when No removed every row; nothing prints.
        tell(QStringLiteral("Nenhum cheque a imprimir."), PromptIcon::Information);
    }
    return false;
}

QList<OrderLineKey> GroupedRun::linesOf(const Row &row) const
{
    const CachedTable &queue = m_screen.cdsOrdPag;
    // The LINHAS value is read at the row's stored position, without moving the queue's cursor.
    return OrderLineKey::listOf(queue.value(row.position, queue.columnIndex(QStringLiteral("LINHAS"))).toString());
}

bool GroupedRun::ordersPaidNowhereElse(const QList<Row> &rows)
{
    QList<AlreadyPaidCheck::RunRow> named;
    for (const Row &row : rows)
        named.append({rowName(row.cheque), linesOf(row)});
    return AlreadyPaidCheck(m_dm.Conexao(), m_dm.EntityCode.toInt()).accepted(*m_context.prompt, named);
}

void GroupedRun::stampOrderLines(const QList<Row> &rows)
{
    // Each printed row stamps the lines it pays (the queue summed them into it), by their keys.
    QList<OrderLineKey> lines;
    for (const Row &row : rows)
        lines += linesOf(row);
    // All rows are stamped in one transaction. If stampPrinted throws, commit is not reached.
    fb::Transaction transaction = m_dm.Conexao().begin();
    OrderLineWriteBack::stampPrinted(transaction, lines, m_context.clock->today());
    transaction.commit();
}

void GroupedRun::recordPrinted(const QList<Row> &rows, RunProgress &progress)
{
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    QList<RegisterEntry> entries;
    QList<RegisterEntry> reprints; // made live again in the same transaction as the new rows
    for (const Row &row : rows)
        (row.reprint ? reprints : entries).append(row.entry);
    // The cheques are printed: their recording is not for cancelling.
    progress.startStage(QStringLiteral("Gravando os cheques na lista"), int(entries.size()), false);
    // The window goes before the register's closing message, so that message is in front.
    chequeRegister.RecordPrintedCheque(
        entries,
        [&progress](int done, int total) {
            progress.step(done);
            // The window closes at the last step, before the register shows its closing message.
            if (done == total)
                progress.close();
        },
        reprints);
    progress.close();
}

void GroupedRun::leaveTheRestMarked(const QList<Row> &printed, int marked, bool interrupted)
{
    // What went to the printer is unmarked, so printing again resumes with the rest.
    CachedTable &queue = m_screen.cdsOrdPag;
    for (const Row &row : printed) {
        queue.setCurrentRow(row.position);
        // Each printed row is set to "N" through edit and post, so it is no longer marked.
        queue.edit();
        queue.setValue(QStringLiteral("ITEM"), QStringLiteral("N"));
        queue.post();
    }
    const QString text = interrupted ? QStringLiteral("Impressão interrompida: %1 de %2 cheques foram impressos. "
                                                      "Os demais continuam marcados na lista.")
                                     : QStringLiteral("Impressão parcial: %1 de %2 cheques foram impressos (as páginas "
                                                      "escolhidas na impressão). Os demais continuam marcados na lista.");
    // For example, 3 of 5 printed reads "3 de 5", and the other two stay marked.
    tell(text.arg(printed.size()).arg(marked), PromptIcon::Information);
}

void GroupedRun::tell(const QString &text, PromptIcon icon)
{
    m_context.prompt->show(attention, text, icon);
}

QString GroupedRun::rowName(const QueueCheque &cheque) const
{
    // Names a queue row by its cheque number and payment order in messages.
    return QStringLiteral("cheque %1 da Ordem de Pagamento %2").arg(cheque.chequeNumber, cheque.paymentOrder);
}

} // namespace kivo
