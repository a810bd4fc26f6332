/*
 * Checks the cheque-book screen TFrmTaloes and the BookEntry parser it relies on. The first test
 * passes raw field text to BookEntry::read and readVoid and compares the refusal they return,
 * which is empty when the text is accepted. The fixture runs the ledger rows, opens the screen on
 * account 3333-0 and reads the grid back as pipe-joined rows. Each screen test then drives buttons
 * and keys and checks the prompts, the grid, lblProxima and the CHEQUE_TALAO and
 * CHEQUE_INUTILIZADO tables. The last test removes one schema step and expects the screen to show
 * a message and open nothing.
 */
#include "BookEntry.h"
#include "LayoutsFixture.h"
#include "LedgerRegisterRows.h"
#include "TFrmTaloes.h"
#include "schema/SchemaCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

namespace kivo::test {
namespace {

// Each refusal is the exact message the clerk sees, so a change to its wording must be made here
// as well.
TEST(BookEntry, TheFieldsAreReadOrRefusedWithWhatToFix)
{
    struct Case {
        const char *first, *last, *received, *notes;
        const char *refusal; // empty: read
    };
    // Spaces around numbers and notes are accepted, leading zeros are accepted ("000141"), and an
    // unfilled date mask counts as no date. A letter O in place of a zero, a zero leaf and an
    // impossible date such as 31/02 are each refused with the field to fix.
    const Case cases[] = {
        {"101", "120", "10/01/2024", " Talão 1 ", ""},
        {" 000141", "160", "  /  /    ", "", ""},
        {"", "120", "", "", "Informe a primeira folha com um número de folha maior que zero."},
        {"1O1", "120", "", "", "Informe a primeira folha com um número de folha maior que zero."},
        {"101", "0", "", "", "Informe a última folha com um número de folha maior que zero."},
        {"101", "120", "31/02/2024", "", "A data de recebimento (31/02/2024) não é uma data válida."},
    };
    for (const Case &c : cases) {
        // A fresh book for each case, so no case can pass on fields left by an earlier one.
        ChequeBook book;
        EXPECT_EQ(BookEntry::read(QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.received),
                                  QString::fromUtf8(c.notes), book),
                  QString::fromUtf8(c.refusal))
            << c.first << "/" << c.last;
    }
    ChequeBook book;
    // The notes limit is 200 characters, so 201 is refused even though every other field would be
    // read.
    ASSERT_EQ(BookEntry::read(" 000141", "160", "  /  /    ", QString(201, u'x'), book),
              QString::fromUtf8("A observação tem 201 caracteres; o limite é 200."));
    // A read that succeeds fills the book: the numbers are parsed and the notes are trimmed, so "
    // Talão 1 " is stored as "Talão 1".
    ASSERT_EQ(BookEntry::read("101", "120", "10/01/2024", QString::fromUtf8(" Talão 1 "), book), QString());
    EXPECT_EQ(book.first, 101);
    EXPECT_EQ(book.last, 120);
    EXPECT_EQ(book.receivedOn, QDate(2024, 1, 10));
    EXPECT_EQ(book.notes, QString::fromUtf8("Talão 1"));

    int first = 0, last = 0;
    // An empty last leaf voids a single leaf, so last takes the value of first, 110.
    EXPECT_EQ(BookEntry::readVoid("110", "", LeafVoids::Reason::Lost, {}, first, last), QString());
    EXPECT_EQ(last, 110);
    // The Other reason needs a description, and a description made only of spaces counts as none.
    EXPECT_EQ(BookEntry::readVoid("110", "112", LeafVoids::Reason::Other, " ", first, last),
              QString::fromUtf8("Descreva o motivo da inutilização."));
    EXPECT_EQ(BookEntry::readVoid("110", "x", LeafVoids::Reason::Lost, {}, first, last),
              QString::fromUtf8("Informe a última folha a inutilizar com um número de folha maior que zero."));
}

class ChequeBooksScreen : public LayoutsFixture {
protected:
    void SetUp() override
    {
        // The ledger rows are run before the screen is built, because the screen loads the
        // account's books when it opens.
        for (const QString &row : ledgerRegisterRows())
            execute(row);
        screen = std::make_unique<TFrmTaloes>(context, dm);
        showActive(screen.get());
        // The combo entry only starts with the account number, so a prefix match is used; the
        // assertion stops SetUp if the seeded account is absent.
        const int index = screen->cbConta->findText(QStringLiteral("3333-0"), Qt::MatchStartsWith);
        ASSERT_GE(index, 0);
        screen->cbConta->setFocus();
        screen->cbConta->setCurrentIndex(index);
    }

    // Joins cells with '|', so empty cells show as adjacent bars, as in "121|140|20|20||".
    QStringList gridRows() const
    {
        QStringList rows;
        for (int r = 0; r < screen->grdTaloes->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < screen->grdTaloes->columnCount(); ++c)
                cells << screen->grdTaloes->item(r, c)->text();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // A real click on the centre of the row's first cell selects the book through the view, as a
    // clerk would.
    void selectBook(int row)
    {
        const QRect cell = screen->grdTaloes->visualItemRect(screen->grdTaloes->item(row, 0));
        QTest::mouseClick(screen->grdTaloes->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<TFrmTaloes> screen;
};

TEST_F(ChequeBooksScreen, AClerkAddsABookAfterTheLastAndIsRefusedAnOverlapWithNothingSaved)
{
    // The free counts 16 and 20 in the fourth column add up to the 36 free leaves that lblProxima
    // reports.
    EXPECT_EQ(gridRows(), (QStringList{QString::fromUtf8("101|120|20|16|10/01/2024|Talão 1 - retirado na agência"),
                                       "121|140|20|20||"}));
    EXPECT_EQ(screen->lblProxima->text(),
              QString::fromUtf8("Próxima folha: 105 (Talão 101 a 120), 36 folha(s) livre(s) nos talões da conta."));

    click(screen->btnIncluir);
    EXPECT_TRUE(screen->edPrimeira->hasFocus());
    // The new book is offered to start at 141, one past the last book's 140, and the grid is
    // locked while it is edited.
    EXPECT_EQ(screen->edPrimeira->text(), QStringLiteral("141"));
    EXPECT_FALSE(screen->grdTaloes->isEnabled());
    // Tab from edPrimeira must lead to the last-leaf field, because the keys are typed into
    // whatever widget then has focus.
    QTest::keyClick(screen->edPrimeira, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "160");
    type(screen->edObs, QStringLiteral("Talao 3 - entregue pelo Gerente"));
    // Return in edObs saves with no prompt. The received date was never typed, yet it is stored as
    // 15/03/2024, and 141 to 160 gives 20 leaves, all of them free.
    QTest::keyClick(screen->edObs, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList());
    EXPECT_EQ(gridRows().last(), QString::fromUtf8("141|160|20|20|15/03/2024|Talao 3 - entregue pelo Gerente"));
    EXPECT_EQ(row("SELECT BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM, EMPRESA FROM CHEQUE_TALAO "
                  "WHERE PRIMEIRA = 141"),
              (QStringList{"001", "0123-4", "3333-0", "141", "160", "2024-03-15", ""}));

    // 150 to 170 runs into 141 to 160, so saving is refused and the query at the end proves no row
    // was written.
    click(screen->btnIncluir);
    type(screen->edPrimeira, "150");
    type(screen->edUltima, "170");
    click(screen->btnSalvar);
    EXPECT_EQ(prompt.texts(),
              QStringList{QString::fromUtf8("As folhas 150 a 170 se sobrepõem ao talão de 141 a 160 desta conta.")});
    EXPECT_EQ(rows("SELECT 1 FROM CHEQUE_TALAO WHERE PRIMEIRA = 150").size(), 0u);
    // Escape leaves the edit, then the screen.
    QTest::keyClick(screen->edPrimeira, Qt::Key_Escape);
    // The first Escape only leaves the edit: the grid is usable again and still has the three
    // saved books.
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->grdTaloes->isEnabled());
    EXPECT_EQ(gridRows().size(), 3);
    QTest::keyClick(screen->grdTaloes, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(escapedErrors, QStringList());
}

TEST_F(ChequeBooksScreen, ABookCannotLeaveOutOrLoseAUsedLeafAndAFreeOneIsDeleted)
{
    // Answers are queued before the clicks that raise questions, so each Yes is taken by the next
    // confirmation.
    selectBook(0);
    click(screen->btnAlterar);
    EXPECT_EQ(screen->edPrimeira->text(), QStringLiteral("101"));
    // The order matters: "abc" is refused as a number, then 103 would leave out leaf 101, which is
    // already used, then the delete of that book is confirmed but refused, and the free book 121
    // to 140 is deleted.
    type(screen->edPrimeira, "abc");
    click(screen->btnSalvar);
    type(screen->edPrimeira, "103");
    click(screen->btnSalvar);
    click(screen->btnCancelar);
    prompt.answer(Yes);
    click(screen->btnExcluir);
    selectBook(1);
    prompt.answer(Yes);
    click(screen->btnExcluir);
    EXPECT_EQ(prompt.texts(),
              (QStringList{QString::fromUtf8("Informe a primeira folha com um número de folha maior que zero."),
                           QString::fromUtf8("A folha 101 do talão já foi usada ou inutilizada: o talão não pode "
                                             "deixar de incluí-la."),
                           QString::fromUtf8("Excluir o talão de 101 a 120 da conta 3333-0?"),
                           QString::fromUtf8("O talão de 101 a 120 não pode ser excluído: a folha 101 já foi usada "
                                             "ou inutilizada."),
                           QString::fromUtf8("Excluir o talão de 121 a 140 da conta 3333-0?")}));
    // Only the book holding the used leaf remains, both in the grid and as the single ID left for
    // the account in the table.
    EXPECT_EQ(gridRows().size(), 1);
    EXPECT_EQ(row("SELECT LIST(ID) FROM CHEQUE_TALAO WHERE CONTA = '3333-0'"), QStringList{"9301"});
}

TEST_F(ChequeBooksScreen, UnusedLeavesOfTheSelectedBookAreVoidedAndNoLongerOffered)
{
    // The range 105 to 107 lies inside the selected first book; the first click asks for a
    // description because the reason is Other.
    selectBook(0);
    type(screen->edInutDe, "105");
    type(screen->edInutAte, "107");
    screen->cbMotivo->setCurrentIndex(screen->cbMotivo->findData(QChar(u'O')));
    click(screen->btnInutilizar);
    type(screen->edDescricao, QString::fromUtf8("Folhas molhadas na enchente do arquivo"));
    prompt.answer(Yes);
    click(screen->btnInutilizar);
    EXPECT_EQ(prompt.texts(),
              (QStringList{QString::fromUtf8("Descreva o motivo da inutilização."),
                           QString::fromUtf8("Inutilizar as folhas 105 a 107 da conta 3333-0 (Outro motivo)?\r\nUma "
                                             "folha inutilizada não pode mais ser usada.")}));
    // Leaf 103 is left out of the query, so only the rows this test voided are listed, each with
    // reason O.
    EXPECT_EQ(row("SELECT LIST(CHEQUE || MOTIVO, ',') FROM CHEQUE_INUTILIZADO WHERE CONTA = '3333-0' AND NUMERO IS NULL"
                  " AND CHEQUE <> '103'"),
              QStringList{"105O,106O,107O"});
    // Voiding three leaves drops the book's free count from 16 to 13, the next leaf moves past the
    // range to 108, and the range fields are cleared.
    EXPECT_EQ(gridRows().front().section(u'|', 3, 3), QStringLiteral("13"));
    EXPECT_TRUE(screen->lblProxima->text().startsWith(QString::fromUtf8("Próxima folha: 108 ")));
    EXPECT_TRUE(screen->edInutDe->text().isEmpty());

    // A used leaf in the range: nothing is voided.
    prompt.clear();
    type(screen->edInutDe, "108");
    type(screen->edInutAte, "110");
    screen->cbMotivo->setCurrentIndex(screen->cbMotivo->findData(QChar(u'E')));
    // Leaf 109 is voided directly in the table after the range is typed, so the screen has to
    // check the database when the button is clicked.
    execute("INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO) VALUES ('001', '0123-4', '3333-0', "
            "'109', 'I')");
    prompt.answer(Yes);
    click(screen->btnInutilizar);
    EXPECT_EQ(prompt.texts().last(),
              QString::fromUtf8("A folha 109 já foi usada ou inutilizada: inutilize apenas folhas não usadas."));
    // Neither end of 108 to 110 is stored, so a single used leaf stops the whole range from being
    // voided.
    EXPECT_EQ(rows("SELECT 1 FROM CHEQUE_INUTILIZADO WHERE CONTA = '3333-0' AND CHEQUE IN ('108', '110')").size(), 0u);
}

TEST_F(ChequeBooksScreen, ADatabaseWithoutTheLedgerSaysWhatToRunAndOpensNothing)
{
    // The fixture's screen is destroyed first, so only the screen opened through open is tested.
    screen.reset();
    // Removing this step makes the schema check report the ledger as missing, and open shows only
    // that message.
    execute("DELETE FROM CHEQUE_ATUALIZACAO WHERE PASSO = 6");
    TFrmTaloes::open(context, dm, nullptr);
    EXPECT_EQ(prompt.texts(), QStringList{SchemaCheck::ledgerMissingMessage()});
    EXPECT_TRUE(SchemaCheck::ledgerMissingMessage().contains(QStringLiteral("upgrade-database.sh")));
}

} // namespace
} // namespace kivo::test
