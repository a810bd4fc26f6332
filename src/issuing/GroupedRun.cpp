#include "GroupedRun.h"

#include "ChequeReportPrints.h"
#include "CutTextCheck.h"
#include "DateText.h"
#include "Error.h"
#include "PrintCommand.h"
#include "RunProgress.h"
#include "TImpCheque.h"
#include "TextRoutines.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "module/TDM.h"
#include "module/UnhandledErrorHandler.h"
#include "protocols/AmountLimits.h"
#include "register/ChequeRegister.h"
#include "settings/LocateSettingsFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

namespace kivo {

namespace {

const QString attention = QStringLiteral("Atenção");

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
    m_screenCheque = m_screen.chequeData();

    QList<Row> rows = markedRows();
    const int marked = int(rows.size());
    if (!mandatoryDataFilled(rows))
        return;
    RunProgress progress(&m_screen, m_progressDelayMs);
    if (!compose(rows, progress))
        return;
    const bool cutShort = rows.size() < marked;
    // The questions that follow must not open behind the progress window.
    progress.close();
    if (!settleRegistered(rows))
        return;

    QList<QVariantMap> fileRows;
    for (const Row &row : std::as_const(rows))
        fileRows.append(row.fileRow);
    const ChequeLayout layout = ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text());
    const int advance = m_screen.linhasRBuilder->value();
    // Text that would print cut asks first; No prints and records nothing.
    if (!CutTextCheck::accepted(ChequeReportPrints::renderRelPrint(fileRows, layout, advance, false,
                                                                   m_context.clock->now()),
                                *m_context.prompt))
        return;
    const JobResult result =
        ChequeReportPrints::printRelPrint(programFolderOf(*m_context.environment), fileRows, layout, advance, false,
                                          *m_context.reportSink, m_context.clock->now());
    if (result != JobResult::Sent)
        return; // the preview was closed: nothing printed, nothing to stamp or record

    try {
        stampOrderLines(rows);
    } catch (...) {
        // The cheques are printed: they are recorded all the same, after the failure is told.
        if (!UnhandledErrorHandler::handle(&m_screen, std::current_exception()))
            throw;
    }
    recordPrinted(rows, progress);
    if (cutShort)
        leaveTheRestMarked(rows, marked);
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
    QHash<QString, QString> fullAccounts; // the queue's rows share one account
    QList<Row> rows;
    for (int position = 0; position < queue.rowCount(); ++position) {
        queue.setCurrentRow(position);
        if (queue.value(QStringLiteral("ITEM")).toString() != QLatin1String("S"))
            continue;
        Row row;
        row.position = position;
        QueueCheque &cheque = row.cheque;
        cheque.chequeNumber = queue.value(QStringLiteral("CHEQN")).toString();
        cheque.paymentDate = queue.value(QStringLiteral("DTPAG")).toDate();
        cheque.payee = queue.value(QStringLiteral("NOME")).toString();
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
    if (m_screen.chequeDataSetting != QLatin1String("S"))
        return true;
    // Each row carries its own account, agency and cheque number; the screen's do not count.
    for (const Row &row : rows) {
        const QPair<QString, QString> fields[] = {{row.cheque.account, QStringLiteral("Conta")},
                                                  {row.cheque.agency, QStringLiteral("Agência")},
                                                  {row.cheque.chequeNumber, QStringLiteral("Cheque")}};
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

bool GroupedRun::compose(QList<Row> &rows, RunProgress &progress)
{
    const PrinterKind kind = m_screen.ckSlip->isChecked() ? PrinterKind::Slip : PrinterKind::Matricial;
    const QString printer = QString::fromUtf8(printerKindInfo(kind).storedText);
    progress.startStage(QStringLiteral("Preparando os cheques da lista"), int(rows.size()), true);
    for (int i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        if (const auto refusal = amountRefusal(kind, row.cheque.amount)) {
            tell(QStringLiteral("No ") + rowName(row.cheque) + QStringLiteral(":\r\n") + *refusal,
                 PromptIcon::Warning);
            return false;
        }
        try {
            row.fileRow = ChequeReportPrints::chequeRow(chequeOfQueueRow(m_screenCheque, row.cheque),
                                                        composeQueueCheque(m_screenCheque, row.cheque));
            row.entry = RegisterEntry::forQueueRow(m_screenCheque, row.cheque);
        } catch (const Error &error) {
            tell(QStringLiteral("Não foi possível preparar o %1: %2\r\nNenhum cheque foi impresso.")
                     .arg(rowName(row.cheque), error.message()),
                 PromptIcon::Warning);
            return false;
        }
        row.entry.printer = printer;
        if (!progress.step(i + 1)) {
            rows.resize(i + 1);
            break;
        }
    }
    return true;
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
        tell(QStringLiteral("Nenhum cheque a imprimir."), PromptIcon::Information);
    }
    return false;
}

void GroupedRun::stampOrderLines(const QList<Row> &rows)
{
    // Each printed row stamps the lines of its own orders: the lines of the account paid by
    // that cheque, on orders of the row's date and creditor.
    const QDateTime today(m_context.clock->today(), {});
    for (const Row &row : rows) {
        const QueueCheque &c = row.cheque;
        m_dm.execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = ? WHERE CONTA = ? AND CHEQN = ? AND ORDPG IN "
                                    "(SELECT ORDPG FROM ORDPAG WHERE DTPAG = ? AND CODIF = ?)"),
                     {today, c.account, c.chequeNumber, QDateTime(c.paymentDate, {}), c.creditorCode});
    }
}

void GroupedRun::recordPrinted(const QList<Row> &rows, RunProgress &progress)
{
    ChequeRegister chequeRegister = m_dm.chequeRegister(*m_context.prompt, *m_context.clock);
    QList<RegisterEntry> entries;
    for (const Row &row : rows) {
        if (row.reprint)
            chequeRegister.revive(row.cheque.bankCode, row.cheque.agency, row.cheque.account, row.cheque.chequeNumber);
        else
            entries.append(row.entry);
    }
    if (entries.isEmpty())
        return;
    // The cheques are printed: their recording is not for cancelling.
    progress.startStage(QStringLiteral("Gravando os cheques na lista"), int(entries.size()), false);
    // The window goes before the register's closing message, so that message is in front.
    chequeRegister.RecordPrintedCheque(entries, [&progress](int done, int total) {
        progress.step(done);
        if (done == total)
            progress.close();
    });
    progress.close();
}

void GroupedRun::leaveTheRestMarked(const QList<Row> &printed, int marked)
{
    // What went to the printer is unmarked, so printing again resumes with the rest.
    CachedTable &queue = m_screen.cdsOrdPag;
    for (const Row &row : printed) {
        queue.setCurrentRow(row.position);
        queue.edit();
        queue.setValue(QStringLiteral("ITEM"), QStringLiteral("N"));
        queue.post();
    }
    tell(QStringLiteral("Impressão interrompida: %1 de %2 cheques foram impressos. "
                        "Os demais continuam marcados na lista.")
             .arg(printed.size())
             .arg(marked),
         PromptIcon::Information);
}

void GroupedRun::tell(const QString &text, PromptIcon icon)
{
    m_context.prompt->show(attention, text, icon);
}

QString GroupedRun::rowName(const QueueCheque &cheque) const
{
    return QStringLiteral("cheque %1 da Ordem de Pagamento %2").arg(cheque.chequeNumber, cheque.paymentOrder);
}

} // namespace kivo
