/*
 * Tests the transfer search dialog as the issuing screen opens it, with that screen's query of the
 * entity's transfers by date. The fixture builds the dialog as a member. Each test opens it, types
 * into a filter field, presses Enter or the search button, and reads the NTRANSF column through
 * transfers(), which keeps only the four known transfer numbers. Other tests check that the
 * account buttons open the account search modally and copy its chosen account back, and how Ok and
 * Cancel set the result.
 */
#include "LookupFixture.h"
#include "TFrmpesqconta.h"
#include "TfrmpesqTransf.h"
#include "TypeCheckList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kivo;

namespace {

// The list the issuing screen hands in: the entity's transfers by date.
LookupQuery callersQuery()
{
    return {"SELECT TRANSFERENCIA.NTRANSF, TRANSFERENCIA.DTLAN, TRANSFERENCIA.CONTAORIGEM,"
            " TRANSFERENCIA.CONTADESTINO, TRANSFERENCIA.VALOR, TRANSFERENCIA.NOME, TRANSFERENCIA.TIPO,"
            " TRANSFERENCIA.PERCE FROM TRANSFERENCIA JOIN DESCON ON DESCON.CONTA = TRANSFERENCIA.CONTAORIGEM"
            " WHERE DESCON.EMPRESA = ? ORDER BY TRANSFERENCIA.DTLAN",
            {1}};
}

class TransferSearchTest : public test::LookupFixture {
protected:
    // Keeps the grid's order, so expectations check order as well as content.
    QStringList transfers() const { return only(column(*dialog.grid, "NTRANSF"), {"301", "901", "902", "903"}); }

    // Base-class members such as context and dm are built before this member, so the dialog gets
    // live objects.
    TfrmpesqTransf dialog{context, dm, callersQuery()};
};

TEST_F(TransferSearchTest, ShowsTheCallersListWithTheFocusInTheGrid)
{
    open(dialog);
    // Date order from the caller's query. 902 is missing because it leaves from another entity's
    // account.
    EXPECT_EQ(transfers(), QStringList({"301", "903", "901"}));
    EXPECT_TRUE(dialog.grid->hasFocus());
    EXPECT_EQ(dialog.grid->model()->columnCount(), 8);
    // Finds the row of transfer 301 by position, whatever rows come before it.
    EXPECT_EQ(dialog.grid->displayText(int(column(*dialog.grid, "NTRANSF").indexOf("301")), "VALOR"), "2.500,00");
}

TEST_F(TransferSearchTest, FilterFieldsSelectTheEntitysTransfersByDate)
{
    struct Case {
        QLineEdit *TfrmpesqTransf::*field;
        QString typed;
        QStringList found;
    };
    // Each field is cleared after its case, so every filter is tried on its own.
    const QList<Case> cases = {
        {&TfrmpesqTransf::Ntransf, "901", {"901"}},
        {&TfrmpesqTransf::NCheque, "850010", {"301"}},
        {&TfrmpesqTransf::NCheque, "850'903", {"903"}},
        {&TfrmpesqTransf::DATAINICIO, "02042024", {"901"}},
        // Transfer 902 of the same day leaves from the chamber's account.
        {&TfrmpesqTransf::DATAINICIO, "03042024", {}},
        {&TfrmpesqTransf::EDITCONTA, "1234-5", {"301", "903"}},
        {&TfrmpesqTransf::editdestino, "1234-5", {"901"}},
    };
    open(dialog);
    for (const Case &c : cases) {
        QLineEdit *field = dialog.*(c.field);
        type(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(transfers(), c.found) << field->objectName().toStdString() << " " << c.typed.toStdString();
        field->clear();
    }
    // Checks the "AP" option and searches with the button rather than Enter.
    dialog.ENS->setChecked("AP", true);
    QTest::mouseClick(dialog.btnProcurar, Qt::LeftButton);
    EXPECT_EQ(transfers(), QStringList({"901"}));
    dialog.ENS->setChecked("", true);
    QTest::mouseClick(dialog.btnProcurar, Qt::LeftButton);
    EXPECT_EQ(transfers(), QStringList({"903", "901"}));
}

TEST_F(TransferSearchTest, WithoutAnEntityCodeEveryEntitysTransfersAreFound)
{
    // With no entity code, the button's search also finds 902, which the entity filter left out
    // before.
    dm.EntityCode.clear();
    open(dialog);
    QTest::mouseClick(dialog.btnProcurar, Qt::LeftButton);
    EXPECT_EQ(transfers(), QStringList({"301", "903", "901", "902"}));
}

TEST_F(TransferSearchTest, TheAccountButtonsFillTheirFieldsFromTheAccountSearch)
{
    open(dialog);
    // Scheduled before the click, because the click opens the account search modally and returns
    // only once that search closes. The zero-delay timer runs inside the modal loop.
    whenModal<TFrmpesqconta>([](TFrmpesqconta &search) {
        // Searching bank 237 makes 9876-0 the account taken by Ok, which the button then copies
        // into editdestino.
        search.editbanco->setText("237");
        QTest::mouseClick(search.btnProcurar, Qt::LeftButton);
        QTest::mouseClick(search.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.btnContaDestino, Qt::LeftButton);
    EXPECT_EQ(dialog.editdestino->text(), "9876-0");

    whenModal<TFrmpesqconta>([](TFrmpesqconta &search) { QTest::mouseClick(search.btnCancelar, Qt::LeftButton); });
    QTest::mouseClick(dialog.btnContaOrigem, Qt::LeftButton);
    // A cancelled search leaves the origin field as it was.
    EXPECT_EQ(dialog.EDITCONTA->text(), "");
}

TEST_F(TransferSearchTest, OkHandsTheChosenTransferBackAndCancelDoesNot)
{
    open(dialog);
    type(dialog.Ntransf, "901");
    QTest::keyClick(dialog.Ntransf, Qt::Key_Return);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NTransf().toInt(), 901);

    // A second dialog, because the first has already been accepted.
    TfrmpesqTransf other(context, dm, callersQuery());
    open(other);
    QTest::mouseClick(other.btnCancela, Qt::LeftButton);
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

} // namespace
