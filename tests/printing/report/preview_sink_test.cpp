// The program's preview on the real widgets and the system's print dialog, printing to PDF
// files: what it sends is exactly what the user chose, a cancelled job leaves nothing behind,
// and cheques leave it only as prints.
#include "PdfText.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"

#include "report/PreviewReportSink.h"
#include "report/ReportPreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// A document of `count` pages, each saying its number ("PAGINA1", ...).
ReportDocument numberedPages(int count, bool cheques)
{
    ReportDocument document;
    document.title = QStringLiteral("rel_print");
    document.page.width = 190;
    document.page.height = 76;
    document.chequePages = cheques;
    for (int i = 0; i < count; ++i) {
        RenderedItem item;
        item.rect = QRectF(10, 10, 120, 8);
        item.text = QStringLiteral("PAGINA%1").arg(i + 1);
        RenderedPage page;
        page.items << item;
        page.rows << i;
        document.pages << page;
    }
    return document;
}

struct PrintChoice {
    int from = 0; // a page range from..to, counted from 1; 0 prints every page
    int to = 0;
    int copies = 1;
};

class PreviewSink : public ::testing::Test {
protected:
    PreviewSink()
    {
        sink.progressDelayMs = 0;
        // Answers the modal windows as they come; a window no step answers fails the test.
        QObject::connect(&driver, &QTimer::timeout, &driver, [this] { answerModal(); });
        driver.start(10);
    }

    // Presents the document; in its preview the user triggers `action` once.
    SentPages present(const ReportDocument &document, const char *action)
    {
        m_action = action;
        m_step = Step::Act;
        return sink.present(document);
    }

    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *preview = qobject_cast<ReportPreviewDialog *>(modal)) {
            if (m_step == Step::Act) {
                m_step = Step::Acting;
                QAction *action = preview->findChild<QAction *>(QLatin1String(m_action));
                ASSERT_NE(action, nullptr);
                // Queued: its dialogs run their own loops, in which this timer must fire again.
                QMetaObject::invokeMethod(
                    action,
                    [this, action] {
                        action->trigger();
                        m_step = Step::Close;
                    },
                    Qt::QueuedConnection);
            } else if (m_step == Step::Close) {
                preview->reject(); // the user closes the preview
            }
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            // The file is the dialog's last printer; a print system with queues puts them first.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            printers->setCurrentIndex(printers->count() - 1);
            dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
            if (choice.from > 0) {
                dialog->findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
                dialog->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(choice.from);
                dialog->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(choice.to);
            }
            dialog->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(choice.copies);
            dialog->accept();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            files->selectFile(pdf);
            static_cast<QDialog *>(files)->accept(); // QFileDialog hides it, QDialog does not
        } else if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
            if (cancelAtPage > 0 && progress->value() >= cancelAtPage && progress->labelText().contains("Montando"))
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        }
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("cheques.pdf"));
    test::ScriptedPrompt prompt;
    PreviewReportSink sink{prompt};
    PrintChoice choice;
    int cancelAtPage = 0; // "Cancelar" once the printer's drawing reached that page
    QTimer driver;

private:
    enum class Step { Act, Acting, Close };
    const char *m_action = nullptr;
    Step m_step = Step::Act;
};

QStringList pagesOf(const QString &pdf)
{
    QStringList pages;
    for (const test::PdfWord &word : test::readPdfWords(pdf))
        if (word.text.startsWith(QStringLiteral("PAGINA")))
            pages << QStringLiteral("%1:%2").arg(word.page).arg(word.text);
    return pages;
}

TEST_F(PreviewSink, EveryPageOrTheRangeChosenIsWhatPrints)
{
    const struct {
        PrintChoice choice;
        QList<int> sent;
        QStringList inFile; // file page : page printed
    } cases[] = {
        {{}, {0, 1, 2}, {"0:PAGINA1", "1:PAGINA2", "2:PAGINA3"}},
        {{2, 2}, {1}, {"0:PAGINA2"}},
        {{2, 3}, {1, 2}, {"0:PAGINA2", "1:PAGINA3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sent.size());
        QFile::remove(pdf);
        choice = c.choice;
        const SentPages sent = present(numberedPages(3, true), "actImprimir");
        EXPECT_EQ(sent.pages, c.sent);
        EXPECT_FALSE(sent.cancelled);
        EXPECT_EQ(pagesOf(pdf), c.inFile);
    }
}

// "Cancelar" while the pages are drawn for a PDF file: the file, which would hold the pages
// drawn so far, is removed, and nothing counts as printed.
TEST_F(PreviewSink, ACancelledJobLeavesNoFileAndSendsNothing)
{
    cancelAtPage = 5;
    const SentPages sent = present(numberedPages(60, true), "actImprimir");
    EXPECT_TRUE(sent.cancelled);
    EXPECT_TRUE(sent.pages.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PreviewSink, AJobThePrinterRefusesIsToldAndSendsNothing)
{
    pdf = folder.filePath(QStringLiteral("sem-pasta/cheques.pdf"));
    const SentPages sent = present(numberedPages(2, true), "actImprimir");
    EXPECT_TRUE(sent.pages.isEmpty());
    EXPECT_FALSE(sent.cancelled);
    EXPECT_EQ(prompt.texts(), QStringList{"A impressora ou o arquivo não aceitou a impressão. Nada foi impresso."});
}

// A cheque is printed once: more copies are refused before anything is drawn. Other reports
// print the copies asked for.
TEST_F(PreviewSink, ChequesPrintOneCopyOnly)
{
    choice.copies = 2;
    SentPages sent = present(numberedPages(2, true), "actImprimir");
    EXPECT_TRUE(sent.pages.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(prompt.texts(), QStringList{"Cada cheque é impresso uma só vez: escolha 1 cópia. Nada foi impresso."});

    prompt.clear();
    sent = present(numberedPages(2, false), "actImprimir");
    EXPECT_EQ(sent.pages, (QList<int>{0, 1}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// "Salvar PDF" is not a print: a cheque saved so is marked as a copy on every page and counts
// as nothing sent; any other report is saved as it is.
TEST_F(PreviewSink, ASavedPdfOfChequesIsMarkedAsACopy)
{
    const struct {
        bool cheques;
        QSizeF page; // the matrix cheque lies, the page printer's stands
    } cases[] = {{true, {190, 76}}, {true, {76, 176}}, {false, {190, 76}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page.width());
        QFile::remove(pdf);
        ReportDocument document = numberedPages(2, c.cheques);
        document.page.width = c.page.width();
        document.page.height = c.page.height();
        const SentPages sent = present(document, "actSalvarPdf");
        EXPECT_TRUE(sent.pages.isEmpty());
        const QList<test::PdfWord> words = test::readPdfWords(pdf);
        for (int page = 0; page < 2; ++page) {
            EXPECT_NE(test::findWord(words, QStringLiteral("PAGINA%1").arg(page + 1), page), nullptr);
            for (const QString &word : {QStringLiteral("CÓPIA"), QStringLiteral("SEM"), QStringLiteral("VALOR")})
                EXPECT_EQ(test::findWord(words, word, page) != nullptr, c.cheques) << page << word.toStdString();
        }
    }
}

TEST(ReportPreviewDialog, ChosenPagesFollowThePrintDialogsRange)
{
    const struct {
        QPrinter::PrintRange range;
        QString ranges;
        int current;
        QList<int> pages;
    } cases[] = {
        {QPrinter::AllPages, {}, 0, {0, 1, 2, 3}},
        {QPrinter::PageRange, QStringLiteral("2-3"), 0, {1, 2}},
        {QPrinter::PageRange, QStringLiteral("1,4"), 0, {0, 3}},
        {QPrinter::PageRange, QStringLiteral("7-9"), 0, {}},
        {QPrinter::CurrentPage, {}, 2, {2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ranges.toStdString());
        QPrinter printer;
        printer.setPrintRange(c.range);
        if (!c.ranges.isEmpty())
            printer.setPageRanges(QPageRanges::fromString(c.ranges));
        EXPECT_EQ(ReportPreviewDialog::chosenPages(printer, 4, c.current), c.pages);
    }
}

} // namespace
