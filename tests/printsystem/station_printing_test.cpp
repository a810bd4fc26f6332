// A station printing through a real print system: the page printer's queue chosen by its name
// in the print dialog, the matrix printer's raw queue named in the station file. What each
// job holds is read back from the job the queue kept.
#include "StationPrinting.h"

#include "../printing/matrix/MatrixTestHelpers.h"
#include "matrix/PersonalizedLayoutPrints.h"


namespace kivo::test {
namespace {

QStringList wordsOf(const QByteArray &pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QStringList words;
    for (const PdfWord &word : readPdfWords(path))
        words << word.text;
    return words;
}

const QString recordedMessage = QStringLiteral("Cheque salvo na lista com sucesso! \r\nData do Registro: 15/03/2024");

TEST_F(StationPrinting, TheLaserChequeGoesToTheQueueChosenAndIsRecordedOnce)
{
    // Counting the queue's jobs first lets nextJob pick out only the job this print adds, whatever
    // earlier tests left in the queue.
    const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
    // The argument names the option that picks the page printer; the matrix test passes the other
    // option.
    printOrder52("ckLaser");

    const QByteArray job = TestPrinters::nextJob(printers.laserJobs, before);
    // On failure, the first 16 bytes show what came out instead of a PDF.
    ASSERT_TRUE(job.startsWith("%PDF")) << job.left(16).toStdString();
    const QStringList words = wordsOf(job);
    // The PDF reader splits text into words, so the name is checked word by word and the amount as
    // one word with its parentheses.
    for (const char *word : {"JOSE", "CONCEICAO", "(1.000,00)"})
        EXPECT_TRUE(words.contains(QLatin1String(word))) << word << ": " << words.join(u' ').toStdString();
    // Exactly one message is expected, so a second record or an error text fails the test.
    EXPECT_EQ(prompt.texts(), QStringList{recordedMessage});
    const auto rows = recorded();
    // ASSERT stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "850002");
    EXPECT_EQ(rows[0][1].toString(), "LASER/JATO TINTA");
    // Exactly one new job, so the cheque was sent once.
    EXPECT_EQ(TestPrinters::jobs(printers.laserJobs).size(), before + 1);
}

TEST_F(StationPrinting, ThePersonalisedMatrixChequeGoesRawToTheStationsMatrixQueueAndIsRecordedOnce)
{
    const qsizetype before = TestPrinters::jobs(printers.matrixJobs).size();
    printOrder52("ckMatricial");

    const QByteArray job = TestPrinters::nextJob(printers.matrixJobs, before);
    // The raw job must begin with the bytes ESC and '@'. Its start is shown in hex because raw
    // bytes do not print as text.
    EXPECT_TRUE(job.startsWith("\x1b@")) << job.left(16).toHex().toStdString();
    // The raw bytes are searched directly, without parsing a PDF, so the full name is matched as
    // one run.
    for (const char *text : {"JOSE DA CONCEICAO", "1.000,00"})
        EXPECT_TRUE(job.contains(text)) << text << ": " << job.toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{recordedMessage});
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    // Column 1 of the recorded row holds the printer kind.
    EXPECT_EQ(rows[0][1].toString(), "MATRICIAL");
}

// The copy and the history text of the cheque on the screen, on the page printer chosen.
TEST_F(StationPrinting, ThePageCopyAndHistoryGoToTheQueueChosen)
{
    // Each case holds a pointer to a QAction member of CopyCommands, so one loop can fire every
    // menu item.
    const struct {
        const char *name;
        QAction *CopyCommands::*action;
        QStringList words;
    } cases[] = {
        {"copy", &CopyCommands::ImprimirnaLaserJatodeTinta1, {"CONCEICAO", "1.000,00"}},
        {"history", &CopyCommands::MenuItem3, {"DESTINADO:", "MANUTENCAO"}},
    };
    // The screen is opened and loaded once, and both cases print from the same cheque.
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
        (copies->*c.action)->trigger();
        const QStringList words = wordsOf(TestPrinters::nextJob(printers.laserJobs, before));
        for (const QString &word : c.words)
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << ": " << words.join(u' ').toStdString();
    }
    // A copy or a history page is not a cheque print, so nothing is prompted or recorded.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(recorded().empty());
}

// The register's list of printed cheques and the bank register's list, on the page printer
// chosen; neither prints or records a cheque.
TEST_F(StationPrinting, TheRegisterListAndTheBankListGoToTheQueueChosen)
{
    // std::function lets each case call a fixture member through the captured this.
    const struct {
        const char *name;
        std::function<void()> print;
        QStringList words;
    } cases[] = {
        {"register list", [this] { printRegisterList(); },
         {QString::fromUtf8("Relação"), "850001", "000777", "AGUIA", "CONCEICAO"}},
        {"bank list", [this] { printBankList(); },
         {"BANCOS", "CADASTRADOS", QString::fromUtf8("ATLÂNTICO"), "PLANALTO"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
        c.print();
        const QStringList words = wordsOf(TestPrinters::nextJob(printers.laserJobs, before));
        for (const QString &word : c.words)
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << ": " << words.join(u' ').toStdString();
        // Each list adds exactly one job to the page printer's queue.
        EXPECT_EQ(TestPrinters::jobs(printers.laserJobs).size(), before + 1);
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(recorded().empty());
}

// The personalised layouts' test cheque and guide page, printed from their preview.
TEST_F(StationPrinting, TheTestChequeAndGuidePageGoRawToTheStationsMatrixQueue)
{
    // before is not const because it is counted again for the second print.
    qsizetype before = TestPrinters::jobs(printers.matrixJobs).size();
    // The cheque print reports success as a bool; ASSERT stops the test if it fails, before any
    // queue is read.
    ASSERT_TRUE(printPersonalizedTestCheque(fixtureLayout(), clock, prompt, *matrixPrinter));
    const QByteArray cheque = TestPrinters::nextJob(printers.matrixJobs, before);
    EXPECT_TRUE(cheque.startsWith("\x1b@")) << cheque.left(16).toHex().toStdString();
    EXPECT_TRUE(cheque.contains("1.000,00")) << cheque.toStdString();

    // Recounting here makes nextJob return the guide page's job, not the cheque's.
    before = TestPrinters::jobs(printers.matrixJobs).size();
    printPersonalizedGuidePage(prompt, *matrixPrinter);
    const QByteArray guide = TestPrinters::nextJob(printers.matrixJobs, before);
    EXPECT_TRUE(guide.startsWith("\x1b@")) << guide.left(16).toHex().toStdString();
    EXPECT_TRUE(guide.contains("1234567890")) << guide.toStdString();
    // Neither preview print puts up a message.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

} // namespace
} // namespace kivo::test
