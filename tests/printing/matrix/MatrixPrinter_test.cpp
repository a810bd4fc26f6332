/*
 * MatrixPrinter encodes a page and either writes it to the port named in its setup or, for the
 * system-printer route, sends it wherever the station file chose. The tests back ports with files
 * or a spool folder through Devices, and read back what arrived. The preview and setup dialogs are
 * checked by driving their widgets and actions. Page files must load back exactly what was saved,
 * and must refuse anything malformed.
 */
#include "matrix/EscPEncoder.h"
#include "matrix/MatrixPageFile.h"
#include "matrix/MatrixPageView.h"
#include "matrix/MatrixPreviewDialog.h"
#include "matrix/MatrixPrinter.h"
#include "matrix/MatrixSetupDialog.h"
#include "matrix/PersonalizedLayoutPrints.h"
#include "ScriptedPrompt.h"
#include "devices/InputOutputError.h"
#include "devices/Devices.h"
#include "devices/PrinterErrorReporter.h"
#include "Error.h"
#include "settings/IniFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

struct NoPrinterErrors final : PrinterErrorReporter {
    // Swallows printer error reports so that no error window opens during a test.
    void showPrinterError(int) override {}
};

// The station's LPT1 and LPT2 written to files; LPT3 leads to a folder that does not exist.
DeviceSettings filePorts(const QTemporaryDir &dir)
{
    // LPT3 points into a folder that is never created, so opening it fails.
    DeviceSettings settings;
    settings.ports = {{QStringLiteral("LPT1"), dir.filePath(QStringLiteral("LPT1"))},
                      {QStringLiteral("LPT2"), dir.filePath(QStringLiteral("LPT2"))},
                      {QStringLiteral("LPT3"), dir.filePath(QStringLiteral("missing/LPT3"))}};
    return settings;
}

struct FilePorts {
    QByteArray written(const QString &port) const
    {
        QFile file(dir.filePath(port));
        // Empty when nothing was ever written to that port.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    NoPrinterErrors errors;
    // Declared after dir and errors, so it is built from them once they exist.
    Devices devices{filePorts(dir), errors};
};

MatrixPage samplePage()
{
    // 8 lines per inch, 4 lines of 30 columns, at 12 cpi.
    MatrixPage page({8, 4, 30, MatrixPitch::Cpi12});
    page.place(1, 3, u"CHEQUE");
    page.place(3, 1, u"negrito", MatrixStyle::Bold);
    return page;
}

TEST(MatrixPrinter, DirectJobGoesToTheSetUpPortInTheChosenCommandSet)
{
    FilePorts ports;
    MatrixPrinter printer(ports.devices);
    printer.setup().port = QStringLiteral("LPT2");
    // With preview false, the page goes straight to the port without a dialog.
    printer.deliver(samplePage(), {false, QStringLiteral("Rdprint Preview"), MatrixDelivery::Route::Port});
    EXPECT_EQ(ports.written(QStringLiteral("LPT2")), encodeEscP(samplePage(), EscPCommandSet::epson()));

    printer.setup().customModel = true;
    printer.print(samplePage(), MatrixDelivery::Route::Port);
    // The file holds only the second job's bytes, so each job replaces the previous one.
    EXPECT_EQ(ports.written(QStringLiteral("LPT2")), encodeEscP(samplePage(), EscPCommandSet::customEpson()));

    // LPT3 cannot be opened and LPT9 is not in the port map. Both fail as an input/output error.
    for (const char *port : {"LPT3", "LPT9"}) {
        printer.setup().port = QString::fromUtf8(port);
        EXPECT_THROW(printer.print(samplePage(), MatrixDelivery::Route::Port), InputOutputError) << port;
    }
}

// A training station: every port on the simulated device, and the station file's matrix printer.
TEST(MatrixPrinter, AJobForThePrintManagerGoesWhereTheStationChose)
{
    struct Case {
        const char *portaMatrix; // nullptr: the key is absent
        const char *spooledTo;   // nullptr: nothing reaches a port
    };
    // An absent or empty key falls back to LPT1, and "lpt2" matches LPT2 regardless of case. A
    // printer name that is not a port goes to a system printer, which this station cannot reach.
    const Case cases[] = {{nullptr, "LPT1.prn"}, {"", "LPT1.prn"}, {"lpt2", "LPT2.prn"}, {"Epson LX-300", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.portaMatrix ? c.portaMatrix : "(no key)");
        QTemporaryDir dir;
        const QString stationFile = dir.filePath(QStringLiteral("ParamCheque.ini"));
        IniFile(stationFile).writeString(QStringLiteral("Cheque"), QStringLiteral("ImpPadrao"), QStringLiteral("Matricial"));
        if (c.portaMatrix)
            IniFile(stationFile).writeString(QStringLiteral("Cheque"), QStringLiteral("PortaMatrix"),
                                             QString::fromUtf8(c.portaMatrix));
        // The training station writes each port into the spool folder as a file named after the
        // port, with ".prn".
        DeviceSettings settings = DeviceSettings::simulatedStation(dir.filePath(QStringLiteral("spool")));
        settings.stationFile = stationFile;
        NoPrinterErrors errors;
        Devices devices(settings, errors);
        // This station has no print command: a job for a system printer says so.
        MatrixPrinter printer(devices, RawSystemPrinter(dir.filePath(QStringLiteral("sem-lp"))));

        if (c.spooledTo) {
            printer.print(samplePage(), MatrixDelivery::Route::SystemPrinter);
            QFile spooled(dir.filePath(QStringLiteral("spool/") + QString::fromUtf8(c.spooledTo)));
            ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
            EXPECT_EQ(spooled.readAll(), encodeEscP(samplePage(), EscPCommandSet::epson()));
        } else {
            try {
                printer.print(samplePage(), MatrixDelivery::Route::SystemPrinter);
                ADD_FAILURE() << "the job was taken as printed";
            } catch (const Error &error) {
                // The error must name the package to install, instead of the job passing silently.
                EXPECT_TRUE(error.message().contains(QStringLiteral("instale o pacote cups-client"))) << error.what();
            }
            // A failed system-printer job must not fall back to LPT1.
            EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("spool"))).exists(QStringLiteral("LPT1.prn")));
        }
    }
}

// The guide page as the personalised layouts screen prints it: its preview, then "Imprimir",
// on a training station that chose no system printer.
TEST(MatrixPrinter, TheGuidePagePrintedFromItsPreviewReachesTheStationsPort)
{
    QTemporaryDir dir;
    NoPrinterErrors errors;
    Devices devices(DeviceSettings::simulatedStation(dir.filePath(QStringLiteral("spool"))), errors);
    MatrixPrinter printer(devices, RawSystemPrinter(dir.filePath(QStringLiteral("sem-lp"))));
    test::ScriptedPrompt prompt;
    MatrixPage shown;
    // The timer runs once the preview's modal loop has started, and takes the page actually shown
    // before printing from it.
    QTimer::singleShot(0, [&shown] {
        auto *preview = qobject_cast<MatrixPreviewDialog *>(QApplication::activeModalWidget());
        // A failed assertion here returns only from the lambda, not from the test.
        ASSERT_NE(preview, nullptr);
        shown = preview->findChild<MatrixPageView *>()->page();
        preview->actImprimir->trigger();
    });
    printPersonalizedGuidePage(prompt, printer);

    QFile spooled(dir.filePath(QStringLiteral("spool/LPT1.prn")));
    ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
    // Compared with the page the preview showed, so the bytes must be exactly those of the guide
    // page on screen.
    EXPECT_EQ(spooled.readAll(), encodeEscP(shown, EscPCommandSet::epson()));
}

TEST(MatrixPreviewDialog, ShowsTheGridAtItsPitchAndPrintsFromThePrintAction)
{
    FilePorts ports;
    MatrixPrinter printer(ports.devices);
    MatrixPreviewDialog preview(samplePage(), {true, QStringLiteral("Rdprint Preview"), MatrixDelivery::Route::Port},
                                printer);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Rdprint Preview"));
    auto *view = preview.findChild<MatrixPageView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page(), samplePage());
    // A cell is the logical DPI divided by the pitch wide and by the lines per inch high. At 96
    // dpi that is 8 by 12.
    EXPECT_DOUBLE_EQ(view->cellSize().width(), view->logicalDpiX() / 12.0);
    EXPECT_DOUBLE_EQ(view->cellSize().height(), view->logicalDpiY() / 8.0);
    EXPECT_FALSE(view->grab().isNull());

    for (QAction *action : {preview.actImprimir, preview.actConfigurar, preview.actSalvar, preview.actAbrir})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    preview.actImprimir->trigger();
    // The default setup prints to LPT1 with the standard command set.
    EXPECT_EQ(ports.written(QStringLiteral("LPT1")), encodeEscP(samplePage(), EscPCommandSet::epson()));
}

TEST(MatrixSetupDialog, ShowsAndReturnsTheSetUp)
{
    // Fields in order: customModel, port, systemPrinter.
    const MatrixPrinterSetup chosen{true, QStringLiteral("LPT3"), QStringLiteral("Epson LX-300")};
    MatrixSetupDialog dialog(chosen);
    EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cboModelo"))->currentText(),
              QStringLiteral("Modelo Personalizado - (Epson)"));
    const MatrixPrinterSetup back = dialog.setup();
    EXPECT_TRUE(back.customModel);
    EXPECT_EQ(back.port, chosen.port);
    EXPECT_EQ(back.systemPrinter, chosen.systemPrinter);

    dialog.findChild<QComboBox *>(QStringLiteral("cboModelo"))->setCurrentIndex(0);
    // The typed port is trimmed before setup() returns it.
    dialog.findChild<QComboBox *>(QStringLiteral("cboPorta"))->setCurrentText(QStringLiteral(" LPT2 "));
    EXPECT_FALSE(dialog.setup().customModel);
    EXPECT_EQ(dialog.setup().port, QStringLiteral("LPT2"));
}

TEST(MatrixPageFile, SavedPageLoadsBackWithItsFormatAndBold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cheque.mtx"));
    // Equality covers the format, the text and the bold cells.
    MatrixPageFile::save(samplePage(), path);
    EXPECT_EQ(MatrixPageFile::load(path), samplePage());
}

TEST(MatrixPageFile, BadFilesAreRefusedAndCannotCarryPrinterCodes)
{
    QTemporaryDir dir;
    auto write = [&](const char *name, const QByteArray &content) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    };
    // Not JSON, a pitch that is not one of the known ones, a line spacing other than 6 or 8, and
    // more text lines than the page declares.
    const std::pair<const char *, QByteArray> bad[] = {
        {"not-json.mtx", "texto qualquer"},
        {"pitch.mtx", R"({"linesPerInch":6,"lines":2,"columns":5,"pitch":11,"text":[],"bold":[]})"},
        {"spacing.mtx", R"({"linesPerInch":7,"lines":2,"columns":5,"pitch":10,"text":[],"bold":[]})"},
        {"too-many-lines.mtx", R"({"linesPerInch":6,"lines":1,"columns":5,"pitch":10,"text":["a","b"],"bold":[]})"},
    };
    for (const auto &[name, content] : bad)
        EXPECT_THROW(MatrixPageFile::load(write(name, content)), Error) << name;
    EXPECT_THROW(MatrixPageFile::load(dir.filePath(QStringLiteral("missing.mtx"))), Error);

    const MatrixPage page = MatrixPageFile::load(write(
        "escape.mtx", "{\"linesPerInch\":6,\"lines\":1,\"columns\":5,\"pitch\":10,\"text\":[\"a\\u001bEb\"],\"bold\":[\"   *\"]}"));
    EXPECT_EQ(page.lineText(1), QStringLiteral("a Eb"));
    EXPECT_TRUE(page.cell(1, 4).bold);
    // The text and bold keys may be left out, giving an empty page of the declared format.
    EXPECT_EQ(MatrixPageFile::load(write("empty-text.mtx", "{\"linesPerInch\":8,\"lines\":2,\"columns\":5,\"pitch\":17}"))
                  .format(),
              (MatrixPageFormat{8, 2, 5, MatrixPitch::Cpi17}));
}

} // namespace
} // namespace kivo
