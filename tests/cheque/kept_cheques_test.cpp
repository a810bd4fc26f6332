/*
 * Covers the station journal that keeps printed cheques the register could not record while the
 * database was out of reach. A ChequeRegister given a connection source that always throws
 * ConnectionLost writes the cheques to the ChequeJournal before telling the clerk. checkDuplicate
 * and registeredCheques treat a kept cheque as printed. JournalReplay later inserts the kept
 * cheques, keeps the ones it could not record, and tells the clerk what happened. Each journal is
 * tied to a database location, so cheques kept for another location stay in their own journal.
 */
#include "QStringPrinter.h"

#include "RegisterFixture.h"
#include "firebird/ConnectionLoss.h"
#include "register/ChequeJournal.h"
#include "register/JournalReplay.h"
#include "register/RecordingMessages.h"

#include <QFile>

namespace {

using namespace kivo;
using kivo::test::TestDatabase;

// Two database locations; a journal opened for one of them lists and replays only the cheques kept
// for that location.
const QString here = QStringLiteral("db01/3050:/srv/kivo/ARQ2024/KIVO2024.FDB");
const QString lastYear = QStringLiteral("db01/3050:/srv/kivo/ARQ2023/KIVO2023.FDB");

// Records every message, with how many cheques the journal held when it was shown.
class WatchingPrompt final : public Prompt {
public:
    explicit WatchingPrompt(ChequeJournal &journal) : m_journal(journal) {}
    // Records the text together with the journal's size at that moment, which shows whether the
    // cheques were written before the clerk saw the message. It answers with the message's default
    // button.
    PromptButton ask(const PromptMessage &message) override
    {
        texts << message.text;
        keptWhenTold << int(m_journal.entries().size());
        return message.defaultButton;
    }
    // Never supplies input; it returns an empty optional.
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }

    QStringList texts;
    QList<int> keptWhenTold;

private:
    ChequeJournal &m_journal;
};

// The register's fixture, with the station's journal.
class KeptChequesTest : public test::ChequeRegisterTest {
protected:
    // The cheque as printed, for a row of the register dated `day`.
    RegisterEntry printed(const QString &number, const QDate &day = QDate(2024, 3, 15)) const
    {
        // The day given here becomes the row's date. The printer name "MATRICIAL" is what a
        // replayed row is later expected to hold.
        const ChequeData data = cheque(number);
        return RegisterEntry::forCheque(data, composeCheque(data), "MATRICIAL", day);
    }
    // A register whose server is out of reach: every connection it asks for is lost.
    ChequeRegister unreachable(Prompt &prompt, ChequeJournal *journal)
    {
        // Every call of the connection source throws ConnectionLost, so each attempt the register
        // makes to reach the database fails the same way.
        return ChequeRegister([]() -> fb::Attachment & { throw fb::ConnectionLost(); }, prompt, clock, environment, 1, {}, journal);
    }
    ChequeRegister reachable(Prompt &prompt, ChequeJournal *journal)
    {
        // Hands out the fixture's live connection, so checks and reads go to the copied database.
        return ChequeRegister([this]() -> fb::Attachment & { return *db; }, prompt, clock, environment, 1, {}, journal);
    }
    int rowsOf(const QString &number)
    {
        return scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = ?", {number}).toInt();
    }
    QStringList keptNumbers(ChequeJournal &journal)
    {
        QStringList numbers;
        // Numbers in the journal's own order, so tests can compare both which cheques are kept and
        // their order.
        for (const ChequeJournal::Entry &entry : journal.entries())
            numbers << entry.cheque.chequeNumber;
        return numbers;
    }

    // Declared before journal because members are built in declaration order, and journal needs
    // station.path() when it is built.
    QTemporaryDir station;
    ChequeJournal journal{station.path(), here, prompt};
};

TEST_F(KeptChequesTest, APrintedChequeTheLostConnectionKeptOutOfTheRegisterIsKeptBeforeTheClerkIsTold)
{
    const QList<RegisterEntry> group{printed("900002"), printed("900003")};
    struct Case {
        const char *what;
        std::function<void(ChequeRegister &)> record;
        QList<RegisterEntry> cheques;
    };
    const Case cases[] = {
        {"single cheque", [&](ChequeRegister &r) { r.RecordPrintedCheque(cheque("900001"), "MATRICIAL", true); },
         {printed("900001", clock.today())}},
        {"grouped run", [&](ChequeRegister &r) { r.RecordPrintedCheque(group); }, group},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no journal file, so entries left by the previous case do not
        // count.
        QFile::remove(journal.path());
        WatchingPrompt watching(journal);
        ChequeRegister chequeRegister = unreachable(watching, &journal);
        c.record(chequeRegister);

        // Named, printed, to be recorded; never "print it again".
        ASSERT_EQ(watching.texts.size(), 1);
        EXPECT_EQ(watching.texts[0], "Ocorreram problemas:\r\n" + RecordingMessages::keptForLater(c.cheques, false));
        EXPECT_FALSE(watching.texts[0].contains("repita")) << watching.texts[0].toStdString();
        // One message, shown when the journal already held every cheque of the case.
        EXPECT_EQ(watching.keptWhenTold, QList<int>{int(c.cheques.size())});

        const QList<ChequeJournal::Entry> kept = journal.entries();
        ASSERT_EQ(kept.size(), c.cheques.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].entityCode, 1);
            EXPECT_EQ(kept[i].keptAt, clock.now());
            EXPECT_EQ(kept[i].cheque.date, c.cheques[i].date);
            EXPECT_EQ(kept[i].cheque.amount, c.cheques[i].amount);
            // Every text column of the register entry is compared through its member pointer, and
            // the column name is reported when one differs.
            for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
                EXPECT_EQ(kept[i].cheque.*column.member, c.cheques[i].*column.member) << column.name;
        }
    }
}

TEST_F(KeptChequesTest, AChequeTheStationCannotKeepIsToldToBeNotedDown)
{
    // The journal's folder does not exist, so keeping fails. The message is then expected to state
    // the lost connection and name the file it could not write, inside that folder.
    ChequeJournal nowhere(station.filePath("sem-pasta"), here, prompt);
    unreachable(prompt, &nowhere).RecordPrintedCheque(cheque("900001"), "MATRICIAL", true);
    ASSERT_EQ(prompt.texts().size(), 1);
    const QString told = prompt.texts().front();
    EXPECT_TRUE(told.startsWith("Ocorreram problemas:\r\n"
                                + RecordingMessages::connectionLost({printed("900001", clock.today())}, false) + "\r\n"
                                + QString::fromUtf8("Não foi possível gravar o arquivo \"")
                                + station.filePath("sem-pasta/CHEQUES_A_GRAVAR.JSON")))
        << told.toStdString();
}

TEST_F(KeptChequesTest, AKeptChequeCountsAsPrintedUntilTheRegisterHoldsIt)
{
    // One entry: the printed cheque, entity code 1, and the time it was kept.
    journal.keep({{printed("900001"), 1, clock.now()}});
    const QString kept = QString::fromUtf8("O Cheque Nº 900001\rBanco: 001 - Agência: 0123-4 - Conta: 1234-5\r\r"
                                           "Já foi impresso nesta estação e aguarda a gravação na Lista de Cheques "
                                           "Impressos, Deseja Continuar?");
    // Not yet in the register (another station held it when the journal was replayed, or
    // another program of the station kept it).
    ChequeRegister chequeRegister = reachable(prompt, &journal);
    // The question defaults to No, so without an answer the check stops. With Yes scripted, the
    // same question leads to a reprint.
    EXPECT_EQ(chequeRegister.checkDuplicate(cheque("900001")), ChequeRegister::DuplicateCheck::Stop);
    prompt.answer(Yes);
    EXPECT_EQ(chequeRegister.checkDuplicate(cheque("900001")), ChequeRegister::DuplicateCheck::Reprint);
    EXPECT_EQ(prompt.texts(), (QStringList{kept, kept}));
    EXPECT_EQ(prompt.shown().front().message.defaultButton, No);
    // A number that is not in the journal passes as a new cheque without any question.
    EXPECT_EQ(chequeRegister.checkDuplicate(cheque("900002")), ChequeRegister::DuplicateCheck::NewCheque);
    const auto registered = chequeRegister.registeredCheques({{"001", "0123-4", "1234-5", "900001"}}).front();
    ASSERT_TRUE(registered);
    // The registered result comes from the journal, marked as kept, with the printed amount and
    // date, although the table has no row for it.
    EXPECT_TRUE(registered->kept);
    EXPECT_EQ(registered->amount, 1234.56);
    EXPECT_EQ(registered->date, QDate(2024, 3, 15));
    EXPECT_EQ(rowsOf("900001"), 0) << "a kept cheque is recorded by the journal only";

    // Once recorded, the register asks as for any cheque it holds.
    JournalReplay(*db, journal, prompt, environment, {}).run();
    EXPECT_EQ(rowsOf("900001"), 1);
    prompt.clear();
    EXPECT_EQ(reachable(prompt, &journal).checkDuplicate(cheque("900001")), ChequeRegister::DuplicateCheck::Stop);
    EXPECT_EQ(prompt.texts(),
              QStringList{QString::fromUtf8("O Cheque Nº 900001\rBanco: 001 - Agência: 0123-4 - Conta: 1234-5\r\r"
                                            "Já Consta na Lista de Cheques Impresso, Deseja Continuar?")});
}

TEST_F(KeptChequesTest, TheReplayRecordsEachKeptChequeOnceAndLetsItGoOnlyOnceTheRegisterHoldsIt)
{
    const QString header = QString::fromUtf8(
        "Cheques impressos nesta estação enquanto o servidor do banco de dados estava fora do ar:\r\n");
    const auto named = [this](const QStringList &numbers) {
        QList<RegisterEntry> entries;
        for (const QString &number : numbers)
            entries << printed(number);
        return RecordingMessages::chequeList(entries);
    };
    struct Case {
        const char *what;
        QStringList kept;
        QStringList keptForLastYear;
        std::function<void()> before;
        QStringList recorded; // rows added
        QStringList left;     // still kept
        QString told;         // the start of what is said; nothing said when empty
        PromptIcon icon;
    };
    // Recorded, left and told list what each case expects. A cheque already in the register, live
    // or deleted, is dropped from the journal without a new row. With CHEQUE_SALVA switched off,
    // the journal is emptied silently. A closed connection leaves the cheques kept and warns.
    // Cheques kept for the other location are only mentioned.
    const Case cases[] = {
        {"new cheques", {"900001", "900002"}, {}, {}, {"900001", "900002"}, {},
         header + "Gravados agora na lista de cheques impressos: " + named({"900001", "900002"}) + ".",
         PromptIcon::Information},
        {"found in the register, live or deleted", {"850001", "850010", "900001"}, {}, {}, {"900001"}, {},
         header + "Gravados agora na lista de cheques impressos: " + named({"900001"}) + ".\r\n"
             + QString::fromUtf8("Já constavam na lista de cheques impressos, não foram gravados de novo: ")
             + named({"850001", "850010"}) + ".",
         PromptIcon::Information},
        {"one refused by the database", {"900001", "900002"}, {},
         [this] { exec("ALTER SEQUENCE GEN_CHEQUES RESTART WITH 2"); }, {"900002"}, {"900001"},
         header + "Gravados agora na lista de cheques impressos: " + named({"900002"}) + ".\r\n"
             + "Recusados pelo banco de dados (",
         PromptIcon::Warning},
        {"recording switched off", {"900001"}, {}, [this] { exec("UPDATE CADCLI SET CHEQUE_SALVA = 'N'"); },
         {}, {}, {}, PromptIcon::None},
        {"the connection fails", {"900001"}, {}, [this] { db->close(); }, {}, {"900001"},
         header + QString::fromUtf8("Não gravados agora: ") + named({"900001"})
             + QString::fromUtf8(". Eles continuam guardados nesta estação e serão gravados na próxima vez.\r\n"
                                 "Ocorreram problemas:\r\n"),
         PromptIcon::Warning},
        {"kept for another database", {}, {"900001"}, {}, {}, {},
         QString::fromUtf8("Esta estação guarda ainda 1 cheque(s) impresso(s) para outra base de dados (%1), que "
                           "serão gravados quando o programa abrir essa base.")
             .arg(lastYear),
         PromptIcon::Warning},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database copy for each case, so rows inserted by an earlier case do not change
        // the counts.
        QTemporaryDir caseFolder;
        path = TestDatabase::createCopy(caseFolder.path());
        db = fb::Attachment::connect(TestDatabase::params(path));
        QFile::remove(journal.path());
        prompt.clear();
        // Writes the cheques through a separate journal object for the given location. Both
        // locations share the station folder, and each entry carries entity code 7.
        const auto keep = [&](const QString &location, const QStringList &numbers) {
            QList<ChequeJournal::Entry> kept;
            for (const QString &number : numbers)
                kept.append({printed(number), 7, clock.now()});
            ChequeJournal(station.path(), location, prompt).keep(kept);
        };
        keep(here, c.kept);
        keep(lastYear, c.keptForLastYear);
        const int rowsBefore = scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE").toInt();
        if (c.before)
            c.before();

        // The replay uses the journal for this location only; the last-year entries are checked
        // afterwards through their own journal.
        JournalReplay(*db, journal, prompt, environment, {}).run();

        EXPECT_EQ(keptNumbers(journal), c.left);
        ChequeJournal forLastYear(station.path(), lastYear, prompt);
        EXPECT_EQ(keptNumbers(forLastYear), c.keptForLastYear);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
        } else {
            ASSERT_EQ(prompt.shown().size(), 1);
            const PromptMessage &shown = prompt.shown().front().message;
            EXPECT_TRUE(shown.text.startsWith(c.told)) << shown.text.toStdString();
            EXPECT_EQ(shown.icon, c.icon);
            // Every cheque still kept is named in the message by its "Nº" and number.
            for (const QString &number : c.left)
                EXPECT_TRUE(shown.text.contains(QString::fromUtf8("Nº ") + number)) << shown.text.toStdString();
        }

        // Reconnects, since the "connection fails" case closed db before the replay.
        db = fb::Attachment::connect(TestDatabase::params(path));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CHEQUE_CONTROLE").toInt(), rowsBefore + int(c.recorded.size()));
        for (const QString &number : c.recorded) {
            EXPECT_EQ(rowsOf(number), 1) << number.toStdString();
            // The row is the cheque as it was printed and kept, not as of today.
            EXPECT_EQ(scalar("SELECT EMPRESA || '|' || IMPRESSORA || '|' || FAVORECIDO || '|' || REFERENCIA || '|' || "
                             "CAST(DATA AS VARCHAR(10)) FROM CHEQUE_CONTROLE WHERE CHEQUE = ?",
                             {number})
                          .toString(),
                      "7|MATRICIAL|JOSE DA CONCEICAO|REF. EMPENHO/PARC.: 102/|2024-03-15");
        }
    }
}

} // namespace
