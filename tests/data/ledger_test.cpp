/*
 * Tests the cheque-book ledger at two levels: the pure rules that accept or refuse saving,
 * deleting or voiding, plus the search for the lowest free leaf, and then their database-backed
 * counterparts over the rows loaded from ledgerRegisterRows. ChequeBooks saves and deletes books
 * under BookRules. NextLeaf offers leaves and takes them for a station, so another attachment
 * skips a taken leaf until it is given back. LeafVoids voids unused or printed leaves and writes
 * events, and ChequeRegister's duplicate check and RegisterWriter then respect those voids.
 * Refusals come back as user-facing text, where an empty string means allowed.
 */
#include "DatabaseFixture.h"
#include "FixedClock.h"
#include "LedgerRegisterRows.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TestEnvironment.h"
#include "ledger/BookRules.h"
#include "ledger/ChequeBooks.h"
#include "ledger/LeafVoids.h"
#include "ledger/NextLeaf.h"
#include "register/ChequeRegister.h"

#include <gtest/gtest.h>

namespace {

using namespace kivo;
using kivo::test::DatabaseFixture;
using kivo::test::FixedClock;
using kivo::test::ScriptedPrompt;
using kivo::test::TestEnvironment;

// Every book built here belongs to account 001 / 0123-4 / 3333-0; id 0 marks a book that has not
// been saved.
ChequeBook book(int first, int last, int id = 0)
{
    ChequeBook b;
    b.id = id;
    b.bank = "001";
    b.agency = "0123-4";
    b.account = "3333-0";
    b.first = first;
    b.last = last;
    return b;
}

// The account holds books 101-120, 121-140 and 300-300, and leaves 101, 104 and 130 are consumed.
// A book may touch another but not overlap it, and an edited book is checked against the others,
// not against its own original. Shrinking is allowed only while every consumed leaf of the
// original stays inside the book.
TEST(BookRules, ABookIsRefusedWhenItsLeavesAreWrongOverlapOrLeaveAConsumedLeafOut)
{
    const QList<ChequeBook> account{book(101, 120, 1), book(121, 140, 2), book(300, 300, 3)};
    const QSet<int> consumed{101, 104, 130};
    struct Case {
        const char *what;
        ChequeBook edited;
        std::optional<ChequeBook> original;
        const char *refusal; // empty: allowed
    };
    const Case cases[] = {
        {"new book after the others", book(141, 160), {}, ""},
        {"one leaf", book(200, 200), {}, ""},
        {"first after last", book(160, 141), {}, "A primeira folha (160) não pode ser maior que a última (141)."},
        {"leaf zero", book(0, 20), {}, "A primeira e a última folha do talão devem ser números maiores que zero."},
        {"overlaps the end of another", book(115, 125), {},
         "As folhas 115 a 125 se sobrepõem ao talão de 101 a 120 desta conta."},
        {"holds another", book(290, 310), {}, "As folhas 290 a 310 se sobrepõem ao talão de 300 a 300 desta conta."},
        {"touches another", book(141, 141), {}, ""},
        {"edited onto itself", book(101, 125, 1), book(101, 120, 1),
         "As folhas 101 a 125 se sobrepõem ao talão de 121 a 140 desta conta."},
        {"grown at its free end", book(301, 310, 3), book(300, 300, 3), ""},
        {"shrunk above its used leaves", book(101, 110, 1), book(101, 120, 1), ""},
        {"shrunk below a used leaf", book(105, 120, 1), book(101, 120, 1),
         "A folha 101 do talão já foi usada ou inutilizada: o talão não pode deixar de incluí-la."},
        {"shrunk from the top below a used leaf", book(121, 129, 2), book(121, 140, 2),
         "A folha 130 do talão já foi usada ou inutilizada: o talão não pode deixar de incluí-la."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BookRules::refusalToSave(c.edited, c.original, account, consumed), QString::fromUtf8(c.refusal))
            << c.what;

    // Deleting is refused while the book holds a consumed leaf; book 300-300 holds none.
    EXPECT_EQ(BookRules::refusalToDelete(book(121, 140, 2), consumed),
              QString::fromUtf8("O talão de 121 a 140 não pode ser excluído: a folha 130 já foi usada ou inutilizada."));
    EXPECT_EQ(BookRules::refusalToDelete(book(300, 300, 3), consumed), QString());

    // The range to void must be ordered, lie inside the book and hold no consumed leaf: 105-110
    // passes, while 103-110 holds 104.
    EXPECT_EQ(BookRules::refusalToVoid(book(101, 120), 105, 110, consumed), QString());
    EXPECT_EQ(BookRules::refusalToVoid(book(101, 120), 103, 110, consumed),
              QString::fromUtf8("A folha 104 já foi usada ou inutilizada: inutilize apenas folhas não usadas."));
    EXPECT_EQ(BookRules::refusalToVoid(book(101, 120), 115, 125, consumed),
              QString::fromUtf8("As folhas a inutilizar devem estar entre 101 e 120, as folhas do talão."));
    EXPECT_EQ(BookRules::refusalToVoid(book(101, 120), 110, 105, consumed),
              QString::fromUtf8("A primeira folha (110) não pode ser maior que a última (105)."));
}

// Books 101-105 and 201-203 give 8 leaves. freeLeaves counts every leaf that is neither consumed
// nor taken, even below from: with consumed {101, 103, 104} the free leaves are 102, 105, 201, 202
// and 203, so 5, with 102 the lowest. Starting from 104 offers 104 but still counts 8.
TEST(NextLeafRule, TheLowestLeafNeitherConsumedNorTakenWithTheFreeLeavesLeft)
{
    const QList<ChequeBook> books{book(101, 105, 1), book(201, 203, 2)};
    struct Case {
        const char *what;
        QSet<int> consumed;
        QSet<int> taken;
        int from;
        std::optional<int> leaf;
        int bookId;
        int free;
    };
    const Case cases[] = {
        {"fresh books", {}, {}, 1, 101, 1, 8},
        {"a skipped leaf comes first", {101, 103, 104}, {}, 1, 102, 1, 5},
        {"first book used up", {101, 102, 103, 104, 105}, {}, 1, 201, 2, 3},
        {"a leaf taken by a station", {101}, {102}, 1, 103, 1, 7},
        {"from a wanted leaf on", {}, {}, 104, 104, 1, 8},
        {"leaves outside the books do not count", {99, 150, 204}, {}, 1, 101, 1, 8},
        {"everything used", {101, 102, 103, 104, 105, 201, 202}, {203}, 1, {}, 0, 0},
    };
    for (const Case &c : cases) {
        // Taken leaves are given as a predicate, here a lookup in the case's set.
        const auto offer = NextLeaf::lowestFree(books, c.consumed, [&](int leaf) { return c.taken.contains(leaf); },
                                                c.from);
        ASSERT_EQ(offer.has_value(), c.leaf.has_value()) << c.what;
        // There is no offer once every leaf is consumed or taken, and then nothing else to check.
        if (!offer)
            continue;
        EXPECT_EQ(offer->leaf, *c.leaf) << c.what;
        EXPECT_EQ(offer->book.id, c.bookId) << c.what;
        EXPECT_EQ(offer->freeLeaves, c.free) << c.what;
    }
}

// Loads the ledgerRegisterRows statements in a single committed transaction before each test, so
// every expected leaf and count below follows from those rows.
class LedgerTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fb::Transaction t = db->begin();
        for (const QString &row : test::ledgerRegisterRows())
            fb::execute(t, row);
        t.commit();
    }
    // Lists an account's voids in cheque order as cheque:reason:number, with 0 where no register
    // row is linked.
    QString voidsOf(const QString &account)
    {
        return scalar("SELECT LIST(CHEQUE || ':' || MOTIVO || ':' || COALESCE(NUMERO, 0), ',') FROM (SELECT CHEQUE, "
                      "MOTIVO, NUMERO FROM CHEQUE_INUTILIZADO WHERE CONTA = ? ORDER BY CHEQUE)",
                      {account})
            .toString();
    }
    TestEnvironment station;
};

// From the fixture rows, the lowest free leaf of 3333-0 is 105 in book 9301, with 36 free leaves
// across its books.
TEST_F(LedgerTest, TheNextLeafSkipsWhatTheRegisterAndTheVoidsHoldWhateverItsForm)
{
    NextLeaf next(*db);
    const auto offer = next.offer("001", "0123-4", "3333-0");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->leaf, 105);
    EXPECT_EQ(offer->book.id, 9301);
    EXPECT_EQ(offer->freeLeaves, 36);
    EXPECT_EQ(NextLeaf::bookText(*offer), QString::fromUtf8("Talão 101 a 120"));
    // Typed in other case and with spaces, the same account.
    EXPECT_EQ(next.offer(" 001", "0123-4 ", "3333-0")->leaf, 105);

    const auto few = next.offer("001", "0123-4", "3333-1");
    ASSERT_TRUE(few);
    EXPECT_EQ(few->leaf, 203);
    EXPECT_EQ(few->freeLeaves, 3);
    // Account 3333-1 has only 3 free leaves, which is within the FewLeaves bound.
    EXPECT_LE(few->freeLeaves, NextLeaf::FewLeaves);

    // Accounts without books are offered nothing.
    EXPECT_FALSE(next.offer("001", "0123-4", "1234-5"));
    EXPECT_FALSE(next.hasBooks("001", "0123-4", "1234-5"));
    EXPECT_TRUE(next.hasBooks("001", "0123-4", "3333-1"));
}

// The two attachments act as two stations sharing the key rows.
TEST_F(LedgerTest, ATakenLeafIsNotOfferedOrTakenAgainUntilGivenBack)
{
    fb::Attachment other = fb::Attachment::connect(test::TestDatabase::params(path));
    NextLeaf here(*db);
    NextLeaf there(other);
    // take returns the leaf it actually reserved, which is the next free one when the wanted leaf
    // is already held.
    EXPECT_EQ(here.take("001", "0123-4", "3333-0", 105), 105);
    // The other station wanting the same leaf is given the next one.
    EXPECT_EQ(there.take("001", "0123-4", "3333-0", 105), 106);
    EXPECT_EQ(there.offer("001", "0123-4", "3333-0")->leaf, 107);
    // A leaf that lies after the last free one of the books: none.
    EXPECT_EQ(here.take("001", "0123-4", "3333-1", 206), std::nullopt);

    here.giveBack("001", "0123-4", "3333-0", 105);
    // Once 105 is given back, it is again the lowest free leaf.
    EXPECT_EQ(there.offer("001", "0123-4", "3333-0")->leaf, 105);
    // A consumed leaf is never given back: its key row stays.
    here.giveBack("001", "0123-4", "3333-0", 104);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE_CHAVE WHERE CONTA = '3333-0'").toInt(), 1);
}

// save trims the bank to "001" and cuts the notes to 200 characters. A refused book keeps id 0,
// while a saved one gets a new positive id.
TEST_F(LedgerTest, BooksAreSavedAndDeletedOnlyAsTheRulesAllow)
{
    ChequeBooks books(*db);
    ChequeBook added = book(141, 160);
    added.bank = "001 ";
    added.notes = QString::fromUtf8("Talão 3 ") + QString(250, u'x');
    EXPECT_EQ(books.save(added), QString());
    EXPECT_GT(added.id, 0);
    ChequeBook overlapping = book(160, 170);
    EXPECT_EQ(books.save(overlapping),
              QString::fromUtf8("As folhas 160 a 170 se sobrepõem ao talão de 141 a 160 desta conta."));
    EXPECT_EQ(overlapping.id, 0);

    // Book 9301 holds the consumed leaf 101, so it can be neither shrunk past 101 nor deleted.
    ChequeBook shrunk = book(103, 120, 9301);
    EXPECT_EQ(books.save(shrunk),
              QString::fromUtf8("A folha 101 do talão já foi usada ou inutilizada: o talão não pode deixar de incluí-la."));
    EXPECT_EQ(books.remove(book(101, 120, 9301)),
              QString::fromUtf8("O talão de 101 a 120 não pode ser excluído: a folha 101 já foi usada ou inutilizada."));
    // Book 9302 holds no consumed leaf, so it is deleted, leaving 9301 and the added book.
    EXPECT_EQ(books.remove(book(121, 140, 9302)), QString());

    const QList<ChequeBook> left = books.of("001", "0123-4", "3333-0");
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].id, 9301);
    EXPECT_EQ(left[0].first, 101);
    EXPECT_EQ(left[0].notes, QString::fromUtf8("Talão 1 - retirado na agência"));
    EXPECT_EQ(left[1].bank, QStringLiteral("001"));
    EXPECT_EQ(left[1].notes.size(), 200);
}

// voidUnused checks the whole range before writing anything: a consumed leaf (104) or a leaf taken
// by a station (107) refuses the range, so only the fixture's void of 103 remains.
TEST_F(LedgerTest, UnusedLeavesAreVoidedAllOrNone)
{
    LeafVoids voids(*db, station);
    using R = LeafVoids::Reason;
    EXPECT_EQ(voids.voidUnused("001", "0123-4", "3333-0", 104, 106, R::Lost, {}),
              QString::fromUtf8("A folha 104 já foi usada ou inutilizada: inutilize apenas folhas não usadas."));
    NextLeaf(*db).take("001", "0123-4", "3333-0", 107);
    EXPECT_EQ(voids.voidUnused("001", "0123-4", "3333-0", 105, 108, R::Lost, {}),
              QString::fromUtf8("A folha 107 foi tomada por uma estação para imprimir um cheque: nenhuma folha foi "
                                "inutilizada."));
    EXPECT_EQ(voidsOf("3333-0"), QStringLiteral("103:E:0"));

    // With the Other reason, the free text follows the reason's label in each leaf's event
    // description.
    EXPECT_EQ(voids.voidUnused("001", "0123-4", "3333-0", 108, 110, R::Other, QString::fromUtf8("Folhas rasgadas")),
              QString());
    EXPECT_EQ(voidsOf("3333-0"), QStringLiteral("103:E:0,108:O:0,109:O:0,110:O:0"));
    EXPECT_EQ(scalar("SELECT LIST(EVENTO || ':' || CHEQUE || ':' || DESCRICAO, ',') FROM CHEQUE_EVENTO").toString(),
              QString::fromUtf8("INUTILIZADO:108:Outro motivo: Folhas rasgadas,INUTILIZADO:109:Outro motivo: Folhas "
                                "rasgadas,INUTILIZADO:110:Outro motivo: Folhas rasgadas"));
    // The voids of 108-110 leave 105 as the lowest free leaf.
    EXPECT_EQ(NextLeaf(*db).offer("001", "0123-4", "3333-0")->leaf, 105);
}

// Voiding printed row 1993000003 marks it deleted, voids its leaf 104 with reason C linked to that
// row, and records the station's event; a second void is refused.
TEST_F(LedgerTest, APrintedChequeVoidedIsDeletedFoundByTheDuplicateCheckAndNeverRevived)
{
    LeafVoids voids(*db, station);
    EXPECT_EQ(voids.voidPrinted(1993000003, LeafVoids::Reason::Cancelled, {}), QString());
    EXPECT_EQ(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1993000003").toString(), QStringLiteral("S"));
    EXPECT_EQ(voidsOf("3333-0"), QStringLiteral("103:E:0,104:C:1993000003"));
    EXPECT_EQ(scalar("SELECT EVENTO || ':' || NUMERO || ':' || ESTACAO FROM CHEQUE_EVENTO").toString(),
              QStringLiteral("INUTILIZADO:1993000003:TESOURARIA-01"));
    EXPECT_EQ(voids.voidPrinted(1993000003, LeafVoids::Reason::Cancelled, {}),
              QString::fromUtf8("O cheque Nº 104 já foi inutilizado."));

    ScriptedPrompt prompt;
    FixedClock clock{QDateTime(QDate(2024, 6, 1), QTime(9, 0))};
    ChequeRegister chequeRegister(*db, prompt, clock, station, 1);
    // "104" and "000104" name the same leaf, and "103" was voided by the fixture; each must stop
    // with exactly one prompt.
    for (const char *number : {"104", "000104", "103"}) {
        ChequeData data;
        data.bankCode = "001";
        data.agency = "0123-4";
        data.account = "3333-0";
        data.chequeNumber = number;
        prompt.clear();
        EXPECT_EQ(chequeRegister.checkDuplicate(data), ChequeRegister::DuplicateCheck::Stop) << number;
        ASSERT_EQ(prompt.texts().size(), 1) << number;
        EXPECT_TRUE(prompt.texts()[0].contains(QString::fromUtf8("Um cheque inutilizado não pode ser impresso")))
            << prompt.texts()[0].toStdString();
    }
    // The prompt is cleared on each pass, so this text comes from "103" and quotes the fixture
    // void's time, station, reason and description.
    EXPECT_TRUE(prompt.texts()[0].contains(QString::fromUtf8("em 04/05/2024 10:15 por ESTACAO1 (Extraviado ou roubado: "
                                                             "Folha perdida na tesouraria)")))
        << prompt.texts()[0].toStdString();

    // A reprint reaching the recording anyway (a grouped run) leaves the voided row deleted.
    fb::Transaction t = db->begin();
    RegisterWriter writer(t, 1, station);
    RegisterEntry entry;
    entry.bankCode = "001";
    entry.agency = "0123-4";
    entry.account = "3333-0";
    entry.chequeNumber = "104";
    // revive reports true here, yet the row stays deleted afterwards.
    EXPECT_TRUE(writer.revive(entry));
    t.commit();
    EXPECT_EQ(scalar("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1993000003").toString(), QStringLiteral("S"));
}

TEST_F(LedgerTest, ALeafSpoiledByAFailedPrintIsVoidedOnce)
{
    LeafVoids voids(*db, station);
    const LeafKey leaf = LeafKey::of("001", "0123-4", "3333-0", "000115");
    // Recording the same spoiled leaf twice must still leave a single void row; "000115" is stored
    // as 115 with reason I.
    for (int i = 0; i < 2; ++i) {
        fb::Transaction t = db->begin();
        voids.recordSpoiled(t, leaf, QStringLiteral("Papel enroscado"));
        t.commit();
    }
    EXPECT_EQ(voidsOf("3333-0"), QStringLiteral("103:E:0,115:I:0"));
    // find looks the leaf up by its text "115" and returns the reason, description, user and
    // station that were stored.
    const auto found = LeafVoids::find(*db, "001", "0123-4", "3333-0", "115");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->reason, LeafVoids::Reason::Spoiled);
    EXPECT_EQ(found->description, QStringLiteral("Papel enroscado"));
    EXPECT_EQ(found->user, QStringLiteral("KRVKIVO8"));
    EXPECT_EQ(found->station, QStringLiteral("TESOURARIA-01"));
}

} // namespace
