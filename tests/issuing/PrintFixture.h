#pragma once

#include "IssuingFixture.h"

#include "CopyCommands.h"
#include "PaymentOrderQueue.h"
#include "PrintCommand.h"
#include "TdmRelatorios.h"

#include "../printing/matrix/RecordingMatrixSink.h"
#include "../printing/report/PdfText.h"
#include "devices/Devices.h"
#include "devices/PrinterErrorReporter.h"
#include "devices/SimulatedDevice.h"
#include "register/ChequeJournal.h"
#include "report/ChequeDataFiles.h"
#include "report/FileReportSink.h"
#include "settings/ResolveInstallPath.h"

#include <QDir>
#include <QTemporaryDir>

namespace kivo::test {

class IgnoredPrinterErrors final : public PrinterErrorReporter {
public:
    void showPrinterError(int code) override { codes << code; }
    QList<int> codes;
};

// The issuing screen with its print, queue and copy commands on a station whose libraries
// and ports are all the simulated device; page reports become PDF files, matrix pages stay
// in memory, and the register is emptied of everything but the shared fixture's cheques.
class PrintFixture : public IssuingFixture {
protected:
    PrintFixture()
    {
        for (const char *folder : {"pdf", "spool", "D", "RTM"})
            QDir(work.path()).mkpath(QLatin1String(folder));
        context.reportSink = &pdfs;
        context.matrixSink = &matrix;
        simulate();
        TdmRelatorios::Settings settings;
        settings.programName = QStringLiteral("KivoCheque");
        settings.version = QStringLiteral("8.0.1.1");
        settings.resolveInstallPath = [this](const QString &kind) {
            return QDir(work.path()).filePath(kind) + QLatin1Char('/');
        };
        reports.emplace(dm, context, settings);
        execute(QStringLiteral("DELETE FROM CHEQUE_CONTROLE WHERE NUMERO > 3"));
    }

    // Starts the simulated device again, answering the programmed results; the ports named
    // are not configured on the station.
    void simulate(const QHash<QString, QList<int>> &results = {}, const QStringList &missingPorts = {})
    {
        DeviceSettings settings =
            DeviceSettings::simulatedStation(QDir(work.path()).filePath(QStringLiteral("spool")), results);
        for (const QString &port : missingPorts)
            settings.ports.remove(port);
        devices = std::make_unique<Devices>(settings, printerErrors);
        context.devices = devices.get();
    }

    // Opens the screen with the template module its page reports load from.
    TImpCheque &openWithCommands(const QStringList &arguments = {})
    {
        TImpCheque &s = open(arguments);
        s.setReportModule(&*reports);
        print = s.printCommand.get();
        queue = s.orderQueue;
        copies = s.copyCommands;
        return s;
    }

    // Loads payment order 52 (cheque 850002 of 1.000,00 on account 1234-5, bank 001).
    void loadOrder52(TImpCheque &s)
    {
        click(s.ordemcheck);
        typeAndLeave(s.edOrdem, QStringLiteral("52"), s.de);
        s.edBanco->setText(QStringLiteral("001"));
        s.edAgencia->setText(QStringLiteral("0123-4"));
    }

    void choosePrinter(const char *radioButton)
    {
        click(control<QRadioButton>(radioButton));
    }

    void pressPrint(TImpCheque &s)
    {
        QTest::mouseClick(s.BitImpressao, Qt::LeftButton);
        settle();
    }

    QStringList transcript() const
    {
        QFile file(devices->simulator().transcriptPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QByteArray portBytes(const QString &port) const
    {
        QFile file(devices->simulator().portFilePath(port));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The journal in which the station keeps the cheques it printed and could not record.
    ChequeJournal stationJournal()
    {
        return ChequeJournal(installation.programFolder(),
                             ResolveInstallPath(installation.environment(), QStringLiteral("B"))
                                 + QStringLiteral("KIVO%1.FDB").arg(installation.year()),
                             prompt);
    }
    // Keeps a printed cheque in the station's journal, as the lost connection left it.
    void keepPrinted(const QString &account, const QString &number, double amount, const QDate &date)
    {
        RegisterEntry printed;
        printed.date = date;
        printed.bankCode = QStringLiteral("001");
        printed.agency = QStringLiteral("0123-4");
        printed.account = account;
        printed.chequeNumber = number;
        printed.amount = amount;
        printed.payee = printed.originalPayee = QStringLiteral("JOSE DA CONCEICAO");
        printed.printer = QStringLiteral("MATRICIAL");
        stationJournal().keep({{printed, 1, clock.now()}});
    }

    // The words of the n-th PDF written (counting from 0).
    QList<PdfWord> pdfWords(int n = 0) const { return readPdfWords(pdfs.files().value(n)); }

    // Rows of the register added by the test: CHEQUE, IMPRESSORA, VALOR, FAVORECIDO, REFERENCIA.
    std::vector<QVariantList> recorded()
    {
        return recordedColumns(QStringLiteral("CHEQUE, IMPRESSORA, VALOR, FAVORECIDO, REFERENCIA"));
    }
    // The columns named of the register rows added by the test, in the order they were added.
    std::vector<QVariantList> recordedColumns(const QString &columns)
    {
        fb::Transaction t = dm.Conexao().begin();
        auto rows = fb::queryRows(
            t, QStringLiteral("SELECT %1 FROM CHEQUE_CONTROLE WHERE NUMERO > 3 ORDER BY NUMERO").arg(columns));
        t.commit();
        return rows;
    }
    // CHEQN and DTIMP of an order's first line.
    QVariantList orderLine(int ordpg)
    {
        fb::Transaction t = dm.Conexao().begin();
        auto rows = fb::queryRows(
            t, QStringLiteral("SELECT CHEQN, DTIMP FROM CHEQORD WHERE ORDPG = ? AND CHEQORD = 1"), {ordpg});
        t.commit();
        return rows.empty() ? QVariantList{} : rows.front();
    }

    QTemporaryDir work;
    FileReportSink pdfs{QDir(work.path()).filePath(QStringLiteral("pdf"))};
    RecordingMatrixSink matrix;
    IgnoredPrinterErrors printerErrors;
    std::unique_ptr<Devices> devices;
    std::optional<TdmRelatorios> reports;
    PrintCommand *print = nullptr;
    PaymentOrderQueue *queue = nullptr;
    CopyCommands *copies = nullptr;
};

} // namespace kivo::test
