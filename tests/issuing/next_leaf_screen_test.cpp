/*
 * Checks that the issuing screen fills the next free cheque leaf of an account from its registered
 * books. Leaving the account field fills the leaf and names its book, and a warning appears when
 * few free leaves remain. At print time, a leaf taken by another station gives way to the next
 * free one, and a number outside every book is asked about first. commitmentOn fills every other
 * field before leaving the account, so that leave is what triggers the fill. keyRows reads the
 * leaves of 3333-0 held in CHEQUE_CONTROLE_CHAVE, where taken leaves appear.
 */
#include "PrintFixture.h"

#include "loading/NextLeafFill.h"

namespace kivo::test {
namespace {

// The ledger fixture's accounts, with the register emptied of its rows by the print fixture:
// '3333-0' holds books 101..120 and 121..140 with leaf 103 voided; '3333-1' the book
// 201..205 with 201 and 202 voided.
class NextLeafOnTheScreen : public PrintFixture {
protected:
    // A cheque typed by the clerk, the account last.
    TImpCheque &commitmentOn(const QString &account)
    {
        // Each field is typed and then left for the next, so every leave handler runs in screen
        // order.
        TImpCheque &s = openWithCommands();
        choosePrinter("ckBematech");
        typeAndLeave(s.edValorCH, QStringLiteral("150,00"), s.edFavorecido);
        typeAndLeave(s.edFavorecido, QStringLiteral("PAPELARIA GAMA"), s.EdtData);
        // The date is typed without separators.
        typeAndLeave(s.EdtData, QStringLiteral("15032024"), s.edBanco);
        typeAndLeave(s.edBanco, QStringLiteral("001"), s.edAgencia);
        typeAndLeave(s.edAgencia, QStringLiteral("0123-4"), s.edConta);
        typeAndLeave(s.edConta, account, s.edCheque);
        return s;
    }
    QStringList keyRows()
    {
        QStringList keys;
        // Ordered by CHEQUE as text, matching the string lists the tests expect.
        for (const QVariantList &row : dm.queryRows(QStringLiteral("SELECT CHEQUE FROM CHEQUE_CONTROLE_CHAVE "
                                                                   "WHERE CONTA = '3333-0' ORDER BY CHEQUE")))
            keys << row[0].toString();
        return keys;
    }
};

TEST_F(NextLeafOnTheScreen, TheAccountTypedGetsItsNextLeafNamedByItsBookAndFewLeavesAreTold)
{
    // No leaf of 3333-0 is taken yet and 101 is not voided, so the first leaf of the first book is
    // filled, with no warning.
    TImpCheque &s = commitmentOn(QStringLiteral("3333-0"));
    EXPECT_EQ(s.edCheque->text(), QStringLiteral("101"));
    EXPECT_EQ(s.lblTalao->text(), QString::fromUtf8("Talão 101 a 120"));
    EXPECT_EQ(prompt.texts(), QStringList());

    // A number typed over it is named by its book, or as outside them.
    for (const auto &[number, book] : {std::pair{"125", "Talão 121 a 140"}, std::pair{"900", ""}}) {
        s.edCheque->clear();
        typeAndLeave(s.edCheque, QLatin1String(number), s.edValorCH);
        EXPECT_EQ(s.edCheque->text(), QLatin1String(number));
        EXPECT_EQ(s.lblTalao->text(), *book ? QString::fromUtf8(book) : NextLeafFill::outsideText()) << number;
    }

    // Another account whose books run out: its leaf, and the warning.
    s.edCheque->clear();
    // The 201..205 book with 201 and 202 voided gives 203 as the leaf; 203, 204 and 205 are free,
    // which is the 3 the warning counts.
    typeAndLeave(s.edConta, QStringLiteral("3333-1"), s.edCheque);
    leaveTo(s.edValorCH);
    EXPECT_EQ(s.edCheque->text(), QStringLiteral("203"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QString::fromUtf8("Restam apenas 3 folha(s) livre(s) nos talões da conta 3333-1. Cadastre o "
                                            "próximo talão em \"Talões de Cheques\".")});

    // An account without books: as before, nothing filled or named.
    prompt.clear();
    s.edCheque->clear();
    // The account with no books fills nothing and names nothing, and gives no warning.
    typeAndLeave(s.edConta, QStringLiteral("1234-5"), s.edCheque);
    leaveTo(s.edValorCH);
    EXPECT_EQ(s.edCheque->text(), QString());
    EXPECT_EQ(s.lblTalao->text(), QString());
    EXPECT_EQ(prompt.texts(), QStringList());
}

TEST_F(NextLeafOnTheScreen, ThePrintedLeafIsTakenAndTheLeafAnotherStationTookGivesWayToTheNext)
{
    // Printing takes leaf 101 and records it.
    TImpCheque &s = commitmentOn(QStringLiteral("3333-0"));
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(recorded()[0][0].toString(), QStringLiteral("101"));

    // Another station took 102 meanwhile: the clerk's 102 prints on 103... which is voided, so 104.
    execute(QStringLiteral("INSERT INTO CHEQUE_CONTROLE_CHAVE (CHEQUE, BANCO, AGENCIA, CONTA) "
                           "VALUES ('102', '001', '0123-4', '3333-0')"));
    prompt.clear();
    s.edCheque->clear();
    typeAndLeave(s.edConta, QStringLiteral("3333-0"), s.edCheque);
    // With 102 taken and 103 voided, leaving the account offers 104.
    EXPECT_EQ(s.edCheque->text(), QStringLiteral("104")); // the taken leaf is not offered
    // The clerk forces 102 anyway; printing moves the cheque to 104 and tells the clerk to load
    // that leaf.
    s.edCheque->setText(QStringLiteral("102"));
    pressPrint(s);
    EXPECT_TRUE(prompt.texts().contains(QString::fromUtf8("A folha 102 foi tomada por outra estação. O cheque será "
                                                          "impresso na folha 104: coloque-a na impressora.")))
        << prompt.texts().join(u'|').toStdString();
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[1][0].toString(), QStringLiteral("104"));
    // After printing, the field is either emptied or still holds 104.
    EXPECT_EQ(s.edCheque->text().isEmpty() || s.edCheque->text() == QStringLiteral("104"), true);
    // 102 is held by the other station's key row; the screen's rows are 101 and 104.
    EXPECT_EQ(keyRows(), (QStringList{"101", "102", "104"}));
}

TEST_F(NextLeafOnTheScreen, ANumberOutsideTheBooksIsAskedAboutAndNotPrintedWhenRefused)
{
    TImpCheque &s = commitmentOn(QStringLiteral("3333-0"));
    // 777 lies in no book of 3333-0; a No stops everything, with nothing recorded, nothing sent
    // and no key row taken.
    s.edCheque->setText(QStringLiteral("777"));
    prompt.answer(No);
    pressPrint(s);
    EXPECT_EQ(prompt.texts(),
              QStringList{QString::fromUtf8("O cheque Nº 777 não está em nenhum talão cadastrado da conta 3333-0.\r\n"
                                            "Deseja imprimi-lo assim mesmo?")});
    EXPECT_EQ(recorded().size(), 0u);
    EXPECT_EQ(transcript(), QStringList());
    EXPECT_EQ(keyRows(), QStringList());

    // The same number printed after a Yes is recorded as typed.
    prompt.answer(Yes);
    pressPrint(s);
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0][0].toString(), QStringLiteral("777"));
}

} // namespace
} // namespace kivo::test
