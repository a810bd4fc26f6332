// A station printing through a real print system: the page printer's queue chosen by its name
// in the print dialog, the matrix printer's raw queue named in the station file. What each
// job holds is read back from the job the queue kept.
#include "StationPrinting.h"

#include <QRegularExpression>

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
    const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    choosePrinter("ckLaser");
    pressPrint(s);

    const QByteArray job = TestPrinters::nextJob(printers.laserJobs, before);
    ASSERT_TRUE(job.startsWith("%PDF")) << job.left(16).toStdString();
    const QStringList words = wordsOf(job);
    for (const char *word : {"JOSE", "CONCEICAO", "(1.000,00)"})
        EXPECT_TRUE(words.contains(QLatin1String(word))) << word << ": " << words.join(u' ').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{recordedMessage});
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "850002");
    EXPECT_EQ(rows[0][1].toString(), "LASER/JATO TINTA");
    EXPECT_EQ(TestPrinters::jobs(printers.laserJobs).size(), before + 1);
}

TEST_F(StationPrinting, ThePersonalisedMatrixChequeGoesRawToTheStationsMatrixQueueAndIsRecordedOnce)
{
    const qsizetype before = TestPrinters::jobs(printers.matrixJobs).size();
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    choosePrinter("ckMatricial");
    s.chPer->setChecked(true);
    s.chVis->setChecked(false);
    pressPrint(s);

    const QByteArray job = TestPrinters::nextJob(printers.matrixJobs, before);
    EXPECT_TRUE(job.startsWith("\x1b@")) << job.left(16).toHex().toStdString();
    for (const char *text : {"JOSE DA CONCEICAO", "1.000,00"})
        EXPECT_TRUE(job.contains(text)) << text << ": " << job.toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{recordedMessage});
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1].toString(), "MATRICIAL");
}

} // namespace
} // namespace kivo::test
