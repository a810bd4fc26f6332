#pragma once

#include "PrintFixture.h"
#include "TFRMBancos.h"
#include "TestPrinters.h"
#include "TfrmChequeRel.h"

#include "matrix/MatrixPreviewDialog.h"
#include "matrix/MatrixPrinter.h"
#include "report/PreviewReportSink.h"
#include "report/ReportPreviewDialog.h"

#include <QComboBox>
#include <QPrintDialog>
#include <functional>

namespace kivo::test {

// The issuing screen on a station that prints through the run's print system as a station
// does: page reports through the program's preview and the system's print dialog, in which the
// clerk picks the queue by its name; matrix jobs, printed from their preview when they have
// one, as raw jobs to the station's matrix printer ([Cheque] PortaMatrix), a queue of the same
// print system.
class StationPrinting : public PrintFixture {
protected:
    StationPrinting()
    {
        context.reportSink = &previews;
        previews.progressDelayMs = 0;
        // The station's devices read its station file, where the matrix printer is named.
        DeviceSettings settings =
            DeviceSettings::simulatedStation(QDir(work.path()).filePath(QStringLiteral("spool")), {});
        settings.stationFile = installation.paramChequeIni();
        devices = std::make_unique<Devices>(settings, printerErrors);
        context.devices = devices.get();
        matrixPrinter.emplace(*devices);
        context.matrixSink = &*matrixPrinter;
        station(QStringLiteral("PortaMatrix"), printers.matrixQueue);
        QObject::connect(&driver, &QTimer::timeout, &driver, [this] { answerModal(); });
        driver.start(20);
    }

    // Order 52's cheque on the laser ("ckLaser"), or on the matrix printer in the bank's
    // personalised layout with no preview ("ckMatricial").
    void printOrder52(const char *printer)
    {
        TImpCheque &s = openWithCommands();
        loadOrder52(s);
        choosePrinter(printer);
        if (s.ckMatricial->isChecked()) {
            s.chPer->setChecked(true);
            s.chVis->setChecked(false);
        }
        pressPrint(s);
    }

    // The printed-cheques register's list of every cheque it holds, found by a search without
    // a filter and printed on the page printer.
    void printRegisterList()
    {
        TfrmChequeRel screen(context, dm, *reports);
        screen.show();
        auto *search = screen.findChild<QPushButton *>(QStringLiteral("frm_Cheque_Rel"));
        auto *printList = screen.findChild<QAction *>(QStringLiteral("ImprimirnaImpressoraSelecionada1"));
        ASSERT_TRUE(search && printList);
        QTest::mouseClick(search, Qt::LeftButton);
        printList->trigger();
    }

    // The bank register's list of the banks, printed on the page printer.
    void printBankList()
    {
        TFRMBancos screen(context, dm);
        screen.show();
        QTest::mouseClick(screen.btnImprimir, Qt::LeftButton);
    }

    TestPrinters printers = *TestPrinters::fromEnvironment();
    // The queue the clerk picks in the print dialog, and what happens just before the clerk
    // presses "Imprimir" in it.
    QString chosenQueue = printers.laserQueue;
    std::function<void()> beforePrinting;
    PreviewReportSink previews{prompt};
    std::optional<MatrixPrinter> matrixPrinter;
    QTimer driver;

private:
    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *preview = qobject_cast<ReportPreviewDialog *>(modal)) {
            if (m_previewSeen == preview) {
                if (m_printed)
                    preview->reject(); // the clerk closes the preview
                return;
            }
            m_previewSeen = preview;
            m_printed = false;
            // The next preview may take this one's address: it is a new one all the same.
            QObject::connect(preview, &QObject::destroyed, &driver, [this] { m_previewSeen = nullptr; });
            // Queued: the print dialog runs its own loop, in which this timer must fire again.
            QMetaObject::invokeMethod(
                preview,
                [this, preview] {
                    preview->actImprimir->trigger();
                    m_printed = true;
                },
                Qt::QueuedConnection);
        } else if (auto *matrixPreview = qobject_cast<MatrixPreviewDialog *>(modal)) {
            if (m_previewSeen == matrixPreview)
                return;
            m_previewSeen = matrixPreview;
            QObject::connect(matrixPreview, &QObject::destroyed, &driver, [this] { m_previewSeen = nullptr; });
            QMetaObject::invokeMethod(matrixPreview, [matrixPreview] { matrixPreview->actImprimir->trigger(); },
                                      Qt::QueuedConnection);
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            auto *queues = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            ASSERT_NE(queues, nullptr);
            const int index = queues->findText(chosenQueue);
            ASSERT_GE(index, 0) << chosenQueue.toStdString();
            queues->setCurrentIndex(index);
            if (beforePrinting)
                beforePrinting();
            dialog->accept();
        }
    }

    QWidget *m_previewSeen = nullptr;
    bool m_printed = false;
};

} // namespace kivo::test
