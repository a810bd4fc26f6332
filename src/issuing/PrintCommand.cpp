#include "PrintCommand.h"

#include "ChequeReportPrints.h"
#include "CutTextCheck.h"
#include "register/ChequeRegister.h"
#include "register/ChequeSettings.h"
#include "DateText.h"
#include "RadioGroup.h"
#include "TImpCheque.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "context/Environment.h"
#include "context/Prompt.h"
#include "devices/ChequeFacePrinter.h"
#include "devices/PertoChekPrinter.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"
#include "firebird/Transaction.h"
#include "matrix/PersonalizedCheque.h"
#include "matrix/PersonalizedLayoutLoader.h"
#include "module/ProgramTermination.h"
#include "module/TDM.h"
#include "settings/LocateSettingsFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

namespace kivo {

namespace {

const QString noQueueItemMessage = QStringLiteral("Selecione ao menos um Item na lista de OP.");

bool isMarked(const CachedTable &queue, int row)
{
    return queue.value(row, queue.columnIndex(QStringLiteral("ITEM"))).toString() == QLatin1String("S");
}

} // namespace

PrintCommand::PrintCommand(TImpCheque &screen, AppContext &context, TDM &dm, TdmRelatorios *reports)
    : m_screen(screen), m_context(context), m_dm(dm), m_reports(reports)
{
    queueProgress = [this, dialog = std::shared_ptr<QProgressDialog>()](int done, int total) mutable {
        if (!dialog) {
            dialog = std::make_shared<QProgressDialog>(QStringLiteral("Preparando os cheques da lista..."),
                                                       QStringLiteral("Cancelar"), 0, total, &m_screen);
            dialog->setWindowTitle(QStringLiteral("Impressão da lista de OP"));
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(500);
        }
        dialog->setLabelText(QStringLiteral("Cheque %1 de %2").arg(done).arg(total));
        dialog->setValue(done);
        const bool goOn = !dialog->wasCanceled();
        if (done == total || !goOn)
            dialog.reset();
        return goOn;
    };
}

void PrintCommand::run()
{
    // 1. queue selection
    if (m_screen.NoQueueItemMarked()) {
        m_context.prompt->show(QStringLiteral("Atenção"), noQueueItemMessage, PromptIcon::Information);
        return;
    }
    // 2. mandatory fields
    if (!mandatoryFieldsFilled())
        return;

    // 3. mode
    Run run;
    run.grouped = !m_screen.grupoListaOrdem->isHidden() && m_screen.cdsOrdPag.isOpen() && !m_screen.cdsOrdPag.isEmpty();
    ChequeRegister chequeRegister(m_dm.Conexao(), *m_context.prompt, *m_context.clock, m_dm.EntityCode.toInt(), m_dm.TD);
    if (!run.grouped) {
        const ChequeRegister::DuplicateCheck check = chequeRegister.checkDuplicate(m_screen.chequeData());
        if (check == ChequeRegister::DuplicateCheck::Stop)
            return;
        run.newCheque = check == ChequeRegister::DuplicateCheck::NewCheque;
        // A value that is no amount ends the command here, before anything prints.
        composeCheque(m_screen.chequeData());
    } else {
        m_screen.cdsOrdPag.first();
        m_screen.edBanco->setText(m_screen.cdsOrdPag.value(QStringLiteral("BANCO")).toString());
    }

    // 4. bank name and the cheque number of the document
    showBankName();
    run.cheque = m_screen.chequeData();
    run.cheque.fullAccount = ChequeRegister::fullAccountOf(m_dm.Conexao(), run.cheque.account);
    run.sourceChequeNumber = chequeNumberOfSource(run.cheque);

    // Text that a page report would print cut asks first; No prints and records nothing.
    if (const std::optional<ReportDocument> pages = reportPages(run);
        pages && !CutTextCheck::accepted(*pages, *m_context.prompt))
        return;

    // Steps 5 to 9 may end early or fail: the recording runs all the same.
    std::exception_ptr failure;
    try {
        // 5. order label
        if (!m_screen.grupoOrdem->isHidden() && m_screen.edOrdem->text().isEmpty())
            m_screen.varCHEQUE->clear();
        // 6. print
        if (print(run) == Next::OrderUpdate) {
            UpdateOrderCheque(run); // 7
            focusNextCheque();      // 8
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // 10. recording
    record(run);
    if (failure)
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
        m_context.prompt->show(QStringLiteral("Atenção"),
                               QStringLiteral("Informação da %1 é de Prenchimento Obrigátorio! conforme parâmetrizado!")
                                   .arg(name),
                               PromptIcon::Information);
        field->setFocus(Qt::OtherFocusReason);
    }
    return filled;
}

void PrintCommand::showBankName()
{
    const QVariant name = m_dm.queryValue(QStringLiteral("SELECT NOME FROM LAYOUT_CHEQUE WHERE BANCO = ?"),
                                          {m_screen.edBanco->text()});
    m_screen.lblBanco->setText(name.toString());
}

PrintCommand::Next PrintCommand::print(Run &run)
{
    ChequeFacePrinter face(m_context);
    const PrinterOptions options = m_screen.printerOptions();
    const ChequeData &cheque = run.cheque;
    switch (m_screen.printerKind().value_or(PrinterKind::Bematech)) {
    case PrinterKind::Shalter:
        run.outcome = face.printShalter(cheque);
        return Next::Recording;
    case PrinterKind::Matricial:
    case PrinterKind::Slip:
        return printOnMatrix(run);
    case PrinterKind::Laser:
        ChequeReportPrints::printRelatorioAvulso(programFolderOf(*m_context.environment),
                                                 ChequeReportPrints::chequeRow(cheque, composeCheque(cheque)),
                                                 &m_screen, m_reports, *m_context.reportSink, m_context.clock->now());
        return Next::OrderUpdate;
    case PrinterKind::Sotomaq:
        run.outcome = face.printSotomaq(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        return Next::OrderUpdate;
    case PrinterKind::Chronos:
        run.outcome = face.printChronos(cheque, options, ChequeSettings::read(m_dm.Conexao()).copy);
        return Next::OrderUpdate;
    case PrinterKind::Elgin:
        run.outcome = face.printElgin(cheque, options);
        return run.outcome == PrintOutcome::Printed ? Next::OrderUpdate : Next::Recording;
    case PrinterKind::Menno:
        run.outcome = face.printMenno(cheque, options);
        return Next::OrderUpdate;
    case PrinterKind::PertoChek:
        return printPertoChek(run);
    case PrinterKind::Bematech:
        run.outcome = face.printBematech(cheque, options);
        return run.outcome == PrintOutcome::Printed ? Next::Recording : Next::OrderUpdate;
    }
    return Next::Recording;
}

PrintCommand::Next PrintCommand::printOnMatrix(Run &run)
{
    if (m_screen.cheqLayout->isChecked()) {
        printRelPrint(run);
        return Next::OrderUpdate;
    }
    const PrinterOptions options = m_screen.printerOptions();
    if (m_screen.ckMatricial->isChecked() && m_screen.chPer->isChecked()) {
        const PersonalizedLayoutFinder findLayout = [this](const QString &bank) {
            fb::Transaction transaction = m_dm.Conexao().begin();
            std::optional<PersonalizedLayout> layout = loadPersonalizedLayout(transaction, bank);
            transaction.commit();
            return layout;
        };
        const PersonalizedOutcome outcome =
            IMPRIMIR_PERSONALIZADO(run.cheque, options, findLayout, *m_context.prompt, *m_context.matrixSink);
        if (outcome == PersonalizedOutcome::MissingBank)
            m_screen.edBanco->setFocus(Qt::OtherFocusReason);
        return Next::Recording;
    }
    std::optional<LayoutLefts> lefts;
    const QString bank = m_screen.edBanco->text();
    if (m_dm.queryValue(QStringLiteral("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO = ?"), {bank}).toInt() > 0)
        lefts = ChequeLayout::read(m_dm.Conexao(), bank).left;
    run.outcome = ChequeFacePrinter(m_context).printTextMode(run.cheque, options, lefts);
    return Next::OrderUpdate;
}

PrintCommand::Next PrintCommand::printPertoChek(Run &run)
{
    const int item = m_screen.RGPerto_Check->itemIndex();
    if (item < 0 || item > 3)
        m_screen.RGPerto_Check->setItemIndex(0);
    PertoChekPrinter perto(m_context);
    if (designMode()) {
        perto.ImprimirTxtTeste(run.cheque);
        return Next::OrderUpdate;
    }
    const PrinterOptions options = m_screen.printerOptions();
    if (m_screen.optPertoCOM->isChecked())
        run.outcome = perto.PertoChek128Kb(run.cheque, options);
    else if (m_screen.optPertoLPT->isChecked())
        run.outcome = perto.PertoChek_Paralela(run.cheque, options);
    return Next::OrderUpdate;
}

void PrintCommand::printRelPrint(Run &run)
{
    const QString programFolder = programFolderOf(*m_context.environment);
    const int advance = m_screen.linhasRBuilder->value();
    const ChequeLayout layout = ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text());
    if (!run.grouped) {
        ChequeReportPrints::printRelPrint(programFolder,
                                          {ChequeReportPrints::chequeRow(run.cheque, composeCheque(run.cheque))},
                                          layout, advance, true, *m_context.reportSink, m_context.clock->now());
        return;
    }
    const QList<int> marked = markedQueueRows();
    QList<QVariantMap> rows;
    QHash<QString, QString> fullAccounts; // the queue's rows share one account
    for (int position : marked) {
        QueueCheque row = queueCheque(position);
        const auto known = fullAccounts.constFind(row.account);
        row.fullAccount = known != fullAccounts.constEnd()
            ? *known
            : *fullAccounts.insert(row.account, ChequeRegister::fullAccountOf(m_dm.Conexao(), row.account));
        rows.append(ChequeReportPrints::chequeRow(chequeOfQueueRow(run.cheque, row),
                                                  composeQueueCheque(run.cheque, row)));
        run.printedRows.append(row);
        run.printedRowPositions.append(position);
        if (queueProgress && !queueProgress(int(rows.size()), int(marked.size())))
            break;
    }
    m_screen.cdsOrdPag.first();
    if (!rows.isEmpty())
        ChequeReportPrints::printRelPrint(programFolder, rows, layout, advance, false, *m_context.reportSink,
                                          m_context.clock->now());
    if (rows.size() < marked.size()) {
        // What went to the printer is unmarked, so printing again resumes with the rest.
        for (int position : std::as_const(run.printedRowPositions)) {
            m_screen.cdsOrdPag.setCurrentRow(position);
            m_screen.cdsOrdPag.edit();
            m_screen.cdsOrdPag.setValue(QStringLiteral("ITEM"), QStringLiteral("N"));
            m_screen.cdsOrdPag.post();
        }
        m_screen.cdsOrdPag.first();
        m_context.prompt->show(QStringLiteral("Atenção"),
                               QStringLiteral("Impressão interrompida: %1 de %2 cheques foram impressos. "
                                              "Os demais continuam marcados na lista.")
                                   .arg(rows.size())
                                   .arg(marked.size()),
                               PromptIcon::Information);
    }
}

std::optional<ReportDocument> PrintCommand::reportPages(const Run &run)
{
    const std::optional<PrinterKind> kind = m_screen.printerKind();
    const QDateTime now = m_context.clock->now();
    if (kind == PrinterKind::Laser)
        return ChequeReportPrints::renderRelatorioAvulso(
            ChequeReportPrints::chequeRow(run.cheque, composeCheque(run.cheque)), &m_screen, m_reports, now);
    if ((kind != PrinterKind::Matricial && kind != PrinterKind::Slip) || !m_screen.cheqLayout->isChecked())
        return std::nullopt;
    QList<QVariantMap> rows;
    if (!run.grouped) {
        rows.append(ChequeReportPrints::chequeRow(run.cheque, composeCheque(run.cheque)));
    } else {
        for (int position : markedQueueRows()) {
            const QueueCheque row = queueCheque(position);
            rows.append(ChequeReportPrints::chequeRow(chequeOfQueueRow(run.cheque, row),
                                                      composeQueueCheque(run.cheque, row)));
        }
        m_screen.cdsOrdPag.first();
    }
    return ChequeReportPrints::renderRelPrint(rows, ChequeLayout::read(m_dm.Conexao(), m_screen.edBanco->text()),
                                              m_screen.linhasRBuilder->value(), !run.grouped, now);
}

void PrintCommand::UpdateOrderCheque(const Run &run)
{
    if (m_screen.grupoOrdem->isHidden() || m_screen.varCHEQUE->text().isEmpty())
        return;
    // The screen shows the order's number (ORDPGSEQ); its lines hang on the order's key.
    const QString where = QStringLiteral(" WHERE ORDPG IN (SELECT ORDPG FROM ORDPAG WHERE ORDPGSEQ = ?) "
                                         "AND CONTA = ? AND CHEQN = ?");
    bool numberIsInteger = false;
    const int order = m_screen.edOrdem->text().trimmed().toInt(&numberIsInteger);
    if (!numberIsInteger)
        return;
    const QVariantList keys = {order, m_screen.nconta->text(), m_screen.varCHEQUE->text()};
    const QVariant current = m_dm.queryValue(QStringLiteral("SELECT FIRST 1 CHEQN FROM CHEQORD") + where, keys);
    if (!current.isValid())
        return;
    if (current.toString() != run.sourceChequeNumber) {
        const PromptButton answer = m_context.prompt->ask(
            {QStringLiteral("Alterar nº do cheque?"),
             QStringLiteral("Houve alteração no número do cheque. Deseja atualizar o número do cheque na Ordem de "
                            "pagamento?"),
             PromptIcon::None, Yes | No, No});
        if (answer == Yes)
            m_dm.execute(QStringLiteral("UPDATE CHEQORD SET CHEQN = ?, DTIMP = ?") + where,
                         QVariantList{run.sourceChequeNumber, QDateTime(parseDateText(m_screen.EdtData->text()), {})}
                             + keys);
    }
    m_dm.execute(QStringLiteral("UPDATE CHEQORD SET DTIMP = ?") + where,
                 QVariantList{QDateTime(m_context.clock->today(), {})} + keys);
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
    ChequeRegister chequeRegister(m_dm.Conexao(), *m_context.prompt, *m_context.clock, m_dm.EntityCode.toInt(), m_dm.TD);
    if (!run.grouped) {
        if (run.newCheque) {
            const QString printer = QString::fromUtf8(
                printerKindInfo(m_screen.printerKind().value_or(PrinterKind::Bematech)).storedText);
            chequeRegister.RecordPrintedCheque(run.cheque, printer, true);
        }
        return;
    }
    QList<RegisterEntry> entries;
    for (const QueueCheque &row : run.printedRows)
        entries.append(RegisterEntry::forQueueRow(run.cheque, row));
    if (!entries.isEmpty())
        chequeRegister.RecordPrintedCheque(entries);
}

void PrintCommand::finish(TImpCheque &screen, PrintOutcome outcome)
{
    if (outcome == PrintOutcome::CloseScreen)
        screen.close();
    else if (outcome == PrintOutcome::EndProgram)
        throw ProgramTermination(1);
}

QList<int> PrintCommand::markedQueueRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_screen.cdsOrdPag.rowCount(); ++row)
        if (isMarked(m_screen.cdsOrdPag, row))
            rows.append(row);
    return rows;
}

QueueCheque PrintCommand::queueCheque(int position)
{
    CachedTable &queue = m_screen.cdsOrdPag;
    queue.setCurrentRow(position);
    QueueCheque row;
    row.chequeNumber = queue.value(QStringLiteral("CHEQN")).toString();
    row.paymentDate = queue.value(QStringLiteral("DTPAG")).toDate();
    row.payee = queue.value(QStringLiteral("NOME")).toString();
    row.amount = Money::fromCents(std::llround(queue.value(QStringLiteral("VALOR")).toDouble() * 100));
    row.bankCode = queue.value(QStringLiteral("BANCO")).toString();
    row.agency = queue.value(QStringLiteral("AGENCIA")).toString();
    row.account = queue.value(QStringLiteral("CONTA")).toString();
    return row;
}

bool PrintCommand::designMode() const
{
    return m_context.environment->arguments().value(1) == QLatin1String("design");
}

} // namespace kivo
