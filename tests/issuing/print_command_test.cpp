#include "PrintFixture.h"

namespace kivo::test {
namespace {

// --- one cheque on every printer kind ---------------------------------------------------

struct KindCase {
    // Gives the generated test its suffix and is what PrintTo prints, so it must be unique and use
    // only letters, digits or underscores.
    const char *name;
    // Object name of the screen's radio button that choosePrinter selects.
    const char *radioButton;
    std::function<void(TImpCheque &)> options; // ticks the kind's own options
    const char *storedText;                     // IMPRESSORA of the register row
    // The fixture class is named here before it is defined below, so each check can take it by
    // reference and reach its transcript, ports and PDFs.
    std::function<void(class PrintOnEveryKind &)> output;
};

// Lets gtest print a case by its name instead of dumping the struct's raw bytes, which include the
// std::function members.
void PrintTo(const KindCase &c, std::ostream *out) { *out << c.name; }

// The using-declarations make these inherited members public, so the case lambdas, which are not
// members, can call them.
class PrintOnEveryKind : public PrintFixture, public ::testing::WithParamInterface<KindCase> {
public:
    using PrintFixture::matrix;
    using PrintFixture::portBytes;
    // The whole transcript is compared, so both the order and the number of device calls matter.
    void expectTranscript(const QStringList &expected) { EXPECT_EQ(transcript(), expected); }
    void expectPdfWith(const QString &reportFile, const QStringList &words, QSizeF pageMm)
    {
        // An assertion, not an expectation, because first() below needs a file to exist.
        ASSERT_EQ(pdfs.files().size(), 1);
        EXPECT_TRUE(pdfs.files().first().endsWith(reportFile)) << pdfs.files().first().toStdString();
        const PdfInfo info = readPdfInfo(pdfs.files().first());
        EXPECT_EQ(info.pages, 1);
        // Allows 1 mm either way, which still tells the matrix report's 190 x 76 page from the
        // laser's 76 x 176.
        EXPECT_NEAR(info.pageSize.width(), pageMm.width(), 1);
        EXPECT_NEAR(info.pageSize.height(), pageMm.height(), 1);
        const QList<PdfWord> read = pdfWords();
        // Each word only has to appear somewhere on the page; the order of the words is not
        // checked.
        for (const QString &word : words)
            EXPECT_NE(findWord(read, word), nullptr) << word.toStdString();
    }
};

// Must match the payee that every transcript below prints, since the register row is checked
// against this value.
const QString payee = QStringLiteral("JOSE DA CONCEICAO");

const KindCase kindCases[] = {
    {"Shalter", "ckSHALTER", {}, "SHALTER",
     [](PrintOnEveryKind &t) {
         // The printed date is the cheque's 20/03/2024, not the 15/03/2024 stamped on the order
         // line.
         t.expectTranscript({R"(ecfChequeDPrint300(1, "1.000,00", "JOSE DA CONCEICAO", "SAO TESTE", "20032024", "", "REAL", "REAIS") = 0)"});
     }},
    {"Bematech", "ckBematech", {}, "BEMATECH",
     [](PrintOnEveryKind &t) {
         t.expectTranscript({R"(Bematech_DP_ImprimeCheque("001", "1.000,00", "JOSE DA CONCEICAO", "SAO TESTE", "20032024", "") = 1)",
                             R"(Bematech_DP_TravaDocumento(1) = 1)", R"(Bematech_DP_ImprimeTexto("\x0A", 1) = 1)",
                             R"(Bematech_DP_ImprimeTexto(".", 1) = 1)", R"(Bematech_DP_TravaDocumento(0) = 1)"});
     }},
    {"Elgin", "ckELGIN", {}, "ELGIN",
     [](PrintOnEveryKind &t) {
         t.expectTranscript({R"(Imprecheq_Abre(1) = 1)", R"(Imprecheq_CampoCheque(1, 0, "JOSE DA CONCEICAO") = 1)",
                             R"(Imprecheq_CampoCheque(1, 1, "SAO TESTE") = 1)", R"(Imprecheq_CampoCheque(1, 2, "001") = 1)",
                             R"(Imprecheq_CampoCheque(1, 3, "000000100000") = 1)",
                             R"(Imprecheq_CampoCheque(1, 4, "200324") = 1)", R"(Imprecheq_ImprimeCheque(1) = 1)",
                             R"(Imprecheq_Fecha(1) = 1)"});
     }},
    {"Sotomaq", "CkSotomaq", {}, "SOTOMAQ",
     [](PrintOnEveryKind &t) {
         // Unlike the other kinds, Sotomaq is given the bank's layout name instead of the code
         // 001.
         t.expectTranscript({R"(PLUS_AbreEx(1, 9600, 0, 8, 1) = 1)", R"(PLUS_ProgramaBancos(1, 1, "ATLÂNTICO") = 1)",
                             R"(PLUS_CampoCheque(1, 0, "JOSE DA CONCEICAO") = 1)", R"(PLUS_CampoCheque(1, 1, "SAO TESTE") = 1)",
                             R"(PLUS_CampoCheque(1, 2, "ATLÂNTICO") = 1)", R"(PLUS_CampoCheque(1, 3, "1000,00") = 1)",
                             R"(PLUS_CampoCheque(1, 4, "20/03/24") = 1)", R"(PLUS_CampoCheque(1, 99, "_") = 1)",
                             R"(PLUS_ImprimeCheque(1) = 1)", R"(PLUS_Ejeta(1) = 1)", R"(PLUS_Ejeta(1) = 1)",
                             R"(PLUS_Fecha(1) = 1)"});
     }},
    {"Chronos", "CkChronos", {}, "CHRONOS",
     [](PrintOnEveryKind &t) {
         t.expectTranscript({R"(PLUS_AbreEx(1, 9600, 0, 8, 1) = 1)", R"(PLUS_Abre(1) = 1)",
                             R"(PLUS_CampoCheque(1, 0, "JOSE DA CONCEICAO") = 1)", R"(PLUS_CampoCheque(1, 1, "SAO TESTE") = 1)",
                             R"(PLUS_CampoCheque(1, 2, "001") = 1)", R"(PLUS_CampoCheque(1, 3, "1000,00") = 1)",
                             R"(PLUS_CampoCheque(1, 4, "20/03/24") = 1)", R"(PLUS_CampoCheque(1, 5, "Real,Reais") = 1)",
                             R"(PLUS_ImprimeCheque(1) = 1)", R"(PLUS_Ejeta(1) = 1)", R"(PLUS_Fecha(1) = 1)",
                             R"(PLUS_UltimoErro(1) = 0)"});
     }},
    {"Menno", "ckMenno", {}, "MENNO",
     [](PrintOnEveryKind &t) {
         // The whole stream is compared. The literal is split after each hex escape so that digits
         // such as "001" are not read as part of the escape.
         EXPECT_EQ(t.portBytes(QStringLiteral("COM1")),
                   QByteArray("\x1b@\x1b\xa0JOSE DA CONCEICAO\r\x1b\xa1SAO TESTE\r\x1b\xa2"
                              "001\r\x1b\xa3"
                              "1000,00\r\x1b\xa4"
                              "20/03/2024\r\x1b\xb0\r\n"));
     }},
    {"PertoChekOnSerialPort", "RBPerto_Chek", [](TImpCheque &s) { s.optPertoCOM->setChecked(true); }, "PERTO CHECK",
     [](PrintOnEveryKind &t) {
         // Every send except the last one waits on RecComm(500) before the port is closed.
         t.expectTranscript({R"(IniComm("COM1:4800,N,8,1") = 1)", R"(EnvComm("% JOSE DA CONCEICAO") = 1)",
                             R"(RecComm(500) = 1)", R"(EnvComm("!200324") = 1)", R"(RecComm(500) = 1)",
                             R"(EnvComm("#SAO TESTE") = 1)", R"(RecComm(500) = 1)",
                             R"(EnvComm("$4000000100000001") = 1)", R"(EndComm() = 1)"});
     }},
    {"MatrixTextMode", "ckMatricial", {}, "MATRICIAL",
     [](PrintOnEveryKind &t) {
         const QByteArray bytes = t.portBytes(QStringLiteral("LPT1"));
         // The literal is split for the same hex-escape reason; on failure, the first 12 bytes are
         // shown in hex.
         EXPECT_TRUE(bytes.startsWith("\x1b@\x11\x1b" "0\x1bx0\r\n")) << bytes.left(12).toHex().toStdString();
         for (const char *text : {"#1.000,00#", "(um mil reais)****", "JOSE DA CONCEICAO\r\n", "SAO TESTE\r", "2024\r\n"})
             EXPECT_TRUE(bytes.contains(text)) << text;
     }},
    {"MatrixReport", "ckMatricial", [](TImpCheque &s) { s.cheqLayout->setChecked(true); }, "MATRICIAL",
     [](PrintOnEveryKind &t) {
         // The adjusted-layout report becomes a single PDF rather than bytes on LPT1.
         t.expectPdfWith(QStringLiteral("rel_print.pdf"), {"JOSE", "CONCEICAO", "(1.000,00)", "MARCO"}, {190, 76});
     }},
    {"MatrixPersonalised", "ckMatricial",
     [](TImpCheque &s) {
         s.chPer->setChecked(true);
         s.chVis->setChecked(false);
     },
     "MATRICIAL",
     [](PrintOnEveryKind &t) {
         // With the preview off, the personalised page is handed to the matrix sink, and its lines
         // are searched as one text.
         ASSERT_EQ(t.matrix.delivered.size(), 1);
         const QString page = t.matrix.delivered.first().page.lines().join(u'\n');
         EXPECT_TRUE(page.contains(payee)) << page.toStdString();
         EXPECT_TRUE(page.contains(QStringLiteral("1.000,00"))) << page.toStdString();
     }},
    {"Slip", "ckSlip", {}, "SLIP",
     [](PrintOnEveryKind &t) {
         EXPECT_TRUE(t.portBytes(QStringLiteral("LPT1")).contains("JOSE DA CONCEICAO\r\n"));
     }},
    {"Laser", "ckLaser", {}, "LASER/JATO TINTA",
     [](PrintOnEveryKind &t) {
         t.expectPdfWith(QStringLiteral("RelatorioAvulso.pdf"), {"JOSE", "CONCEICAO", "(1.000,00)"}, {76, 176});
     }},
};

TEST_P(PrintOnEveryKind, PrintsTheLoadedOrderRecordsItAndMarksTheOrderLine)
{
    const KindCase &c = GetParam();
    TImpCheque &s = openWithCommands();
    loadOrder52(s);
    choosePrinter(c.radioButton);
    // Most kinds have no options of their own, so the callback is empty for them.
    if (c.options)
        c.options(s);
    pressPrint(s);

    c.output(*this);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const auto rows = recorded();
    // An assertion so that the rows[0] lookups below cannot go out of range.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "850002");
    EXPECT_EQ(rows[0][1].toString(), QString::fromUtf8(c.storedText));
    // Stored as the number 1000 however the device was sent it.
    EXPECT_EQ(rows[0][2].toDouble(), 1000.0);
    EXPECT_EQ(rows[0][3].toString(), payee);
    EXPECT_EQ(rows[0][4].toString(), "REF. ORD. PAG.: 52");
    const QVariantList line = orderLine(502);
    EXPECT_EQ(line.value(0).toString(), "850002");
    // Every printer that printed stamps the order line with today.
    EXPECT_EQ(line.value(1).toDateTime(), QDateTime(QDate(2024, 3, 15), {}));
    EXPECT_EQ(s.lblBanco->text(), "ATLÂNTICO"); // the bank's layout name
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintOnEveryKind, ::testing::ValuesIn(kindCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kivo::test
