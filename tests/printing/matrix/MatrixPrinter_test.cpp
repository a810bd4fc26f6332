#include "matrix/EscPEncoder.h"
#include "matrix/MatrixPageFile.h"
#include "matrix/MatrixPageView.h"
#include "matrix/MatrixPreviewDialog.h"
#include "matrix/MatrixPrinter.h"
#include "RecordingPortWriter.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

MatrixPage samplePage()
{
    MatrixPage page({8, 4, 30, MatrixPitch::Cpi12});
    page.place(1, 3, u"CHEQUE");
    page.place(3, 1, u"negrito", MatrixStyle::Bold);
    return page;
}

TEST(MatrixPrinter, DirectJobGoesToTheSetUpPortInTheChosenCommandSet)
{
    test::RecordingPortWriter ports;
    MatrixPrinter printer(ports);
    printer.setup().port = QStringLiteral("LPT2");
    printer.deliver(samplePage(), {false, QStringLiteral("Rdprint Preview"), MatrixDelivery::Route::Port});
    printer.setup().customModel = true;
    printer.print(samplePage(), MatrixDelivery::Route::Port);

    ASSERT_EQ(ports.writes.size(), 2);
    EXPECT_EQ(ports.writes[0].first, QStringLiteral("LPT2"));
    EXPECT_EQ(ports.writes[0].second, encodeEscP(samplePage(), EscPCommandSet::epson()));
    EXPECT_EQ(ports.writes[1].second, encodeEscP(samplePage(), EscPCommandSet::customEpson()));

    ports.failingPort = QStringLiteral("LPT2");
    EXPECT_THROW(printer.print(samplePage(), MatrixDelivery::Route::Port), Error);
}

TEST(MatrixPreviewDialog, ShowsTheGridAtItsPitchAndPrintsFromThePrintAction)
{
    test::RecordingPortWriter ports;
    MatrixPrinter printer(ports);
    MatrixPreviewDialog preview(samplePage(), {true, QStringLiteral("Rdprint Preview"), MatrixDelivery::Route::Port},
                                printer);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Rdprint Preview"));
    auto *view = preview.findChild<MatrixPageView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page(), samplePage());
    EXPECT_DOUBLE_EQ(view->cellSize().width(), view->logicalDpiX() / 12.0);
    EXPECT_DOUBLE_EQ(view->cellSize().height(), view->logicalDpiY() / 8.0);
    EXPECT_FALSE(view->grab().isNull());

    for (QAction *action : {preview.actImprimir, preview.actConfigurar, preview.actSalvar, preview.actAbrir})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    preview.actImprimir->trigger();
    ASSERT_EQ(ports.writes.size(), 1);
    EXPECT_EQ(ports.writes[0].first, QStringLiteral("LPT1"));
    EXPECT_EQ(ports.writes[0].second, encodeEscP(samplePage(), EscPCommandSet::epson()));
}

TEST(MatrixPageFile, SavedPageLoadsBackWithItsFormatAndBold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cheque.mtx"));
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
    EXPECT_EQ(MatrixPageFile::load(write("empty-text.mtx", "{\"linesPerInch\":8,\"lines\":2,\"columns\":5,\"pitch\":17}"))
                  .format(),
              (MatrixPageFormat{8, 2, 5, MatrixPitch::Cpi17}));
}

} // namespace
} // namespace kivo
