/*
 * Tests the file in which a station keeps printed cheques that are not yet written to the shared
 * list. A ChequeJournal is built over a folder, the database location it serves and a prompt, and
 * keep, find, forget and entries all work on one JSON file there. Entries carry their database, so
 * cheques kept for another location stay in the file untouched. A file that cannot be read is
 * renamed aside with one warning through the prompt and the journal carries on empty, while a file
 * that cannot be written raises an Error naming it.
 */
#include "Error.h"
#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "register/ChequeJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace kivo;
using kivo::test::ScriptedPrompt;

// Two database locations; the journal keeps its entries apart by these strings.
const QString here = QStringLiteral("db01/3050:/srv/kivo/ARQ2024/KIVO2024.FDB");
const QString lastYear = QStringLiteral("db01/3050:/srv/kivo/ARQ2023/KIVO2023.FDB");

// A cheque as a station keeps it: accents, quotes and line breaks in the long texts, the
// commitment's columns empty, an account in mixed case.
ChequeJournal::Entry keptCheque(const QString &number, double amount = 1234.56)
{
    // Built anew on each call, so tests compare two equal but separate entries.
    RegisterEntry cheque;
    cheque.date = QDate(2024, 3, 15);
    cheque.bankCode = QStringLiteral("001");
    cheque.agency = QStringLiteral("0123-4");
    cheque.account = QStringLiteral("12345-x");
    cheque.chequeNumber = number;
    cheque.amount = amount;
    cheque.payee = QStringLiteral("JOSE DA CONCEICAO \"ZE\" D'AVILA");
    cheque.originalPayee = QString::fromUtf8("José da Conceição \"Zé\" D'Ávila");
    cheque.printer = QStringLiteral("MATRICIAL");
    cheque.fullAccount = QStringLiteral("0012345-X");
    cheque.amountLine1 = QStringLiteral("UM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS");
    cheque.amountLine2 = QStringLiteral("CENTAVOS");
    cheque.city = QString::fromUtf8("SÃO JOAQUIM DO IRAPÉ");
    cheque.day = QStringLiteral("15");
    cheque.monthName = QStringLiteral("MARCO");
    cheque.year = QStringLiteral("2024");
    // More than 600 characters, with a newline and a tab, to show that long texts and control
    // characters survive the round trip.
    cheque.history = QString::fromUtf8("PAGAMENTO DA TRANSFERÊNCIA 13\nSEGUNDA LINHA\t") + QString(600, u'H');
    cheque.reference = QStringLiteral("REF. TRANSF.: 13");
    cheque.referenceType = QStringLiteral("T");
    cheque.referenceKey1 = QStringLiteral("13");
    // The entry also holds the entity code 7 and the moment it was kept.
    return {cheque, 7, QDateTime(QDate(2024, 3, 15), QTime(10, 31, 7))};
}

QStringList numbersOf(const QList<ChequeJournal::Entry> &entries)
{
    QStringList numbers;
    for (const ChequeJournal::Entry &entry : entries)
        numbers << entry.cheque.chequeNumber;
    return numbers;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class ChequeJournalTest : public testing::Test {
protected:
    // Each call builds a new journal over the same folder and the shared prompt, as another
    // program of the station would.
    ChequeJournal journalOf(const QString &location = here) { return ChequeJournal(dir.path(), location, prompt); }
    QString path() const { return dir.filePath(ChequeJournal::fileName); }
    // Hidden files are listed too, so a temporary file left behind would show.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
};

TEST_F(ChequeJournalTest, KeepsEveryColumnOfTheChequeForTheStationOnly)
{
    // With umask 0, the 0660 asserted below comes from the journal itself and not from the
    // runner's mask.
    const mode_t before = ::umask(0);
    // 0.1 + 0.2 is not exact in binary, and it must still read back equal.
    ChequeJournal::Entry second = keptCheque("850119", 0.1 + 0.2);
    second.cheque.date = QDate(); // a cheque without a date stays without one
    second.cheque.functionalProgramme = QStringLiteral("04.122");
    journalOf().keep({keptCheque("850118"), second});
    ::umask(before);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    // The file is readable and writable by its owner and group only.
    EXPECT_EQ(info.st_mode & 0777, 0660u);

    // Read back by another program of the station.
    const QList<ChequeJournal::Entry> read = journalOf().entries();
    const QList<ChequeJournal::Entry> kept{keptCheque("850118"), second};
    ASSERT_EQ(read.size(), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(read[i].entityCode, kept[i].entityCode);
        EXPECT_EQ(read[i].keptAt, kept[i].keptAt);
        EXPECT_EQ(read[i].cheque.date, kept[i].cheque.date);
        EXPECT_EQ(read[i].cheque.amount, kept[i].cheque.amount);
        // Every text column is compared through the list of member pointers, so a column added to
        // that list is checked here too.
        for (const RegisterEntry::TextColumn &column : RegisterEntry::textColumns())
            EXPECT_EQ(read[i].cheque.*column.member, kept[i].cheque.*column.member) << column.name;
    }
    // Keeping and reading a sound file raises no warning.
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(ChequeJournalTest, FindsAndForgetsAChequeAsTheRegisterComparesIt)
{
    ChequeJournal journal = journalOf();
    // Looking in a journal that has no file finds nothing and creates no file.
    EXPECT_FALSE(journal.find("001", "0123-4", "12345-x", "850118"));
    EXPECT_FALSE(QFile::exists(path())) << "looking writes nothing";

    journal.keep({keptCheque("850118"), keptCheque("ab-77")});
    ChequeJournal::Entry again = keptCheque("850118", 99);
    // The cheque is already kept, so the amount 99 is ignored; find still returns 1234.56 below.
    journal.keep({again}); // kept already: the first keeping stays
    EXPECT_EQ(numbersOf(journal.entries()), (QStringList{"850118", "ab-77"}));

    struct Look {
        const char *bank, *agency, *account, *number;
        bool found;
    };
    // The account and the cheque number match regardless of case, and a different bank, agency or
    // account misses.
    const Look looks[] = {
        {"001", "0123-4", "12345-X", "850118", true}, // capitals on either side
        {"001", "0123-4", "12345-x", "AB-77", true},
        {"001", "0123-4", "12345-x", "850117", false},
        {"237", "0123-4", "12345-x", "850118", false},
        {"001", "0123-5", "12345-x", "850118", false},
        {"001", "0123-4", "54321-x", "850118", false},
    };
    for (const Look &look : looks) {
        const auto found = journal.find(look.bank, look.agency, look.account, look.number);
        EXPECT_EQ(found.has_value(), look.found) << look.number << " " << look.account;
        if (found) {
            EXPECT_EQ(found->cheque.amount, 1234.56);
        }
    }

    // forget takes the cheque itself rather than the journal entry.
    journal.forget({keptCheque("AB-77").cheque});
    EXPECT_EQ(numbersOf(journal.entries()), QStringList{"850118"});
    journal.forget({keptCheque("850118").cheque});
    EXPECT_TRUE(journal.entries().isEmpty());
    // Once the last entry is forgotten the file is removed rather than left empty.
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
}

TEST_F(ChequeJournalTest, ChequesOfAnotherDatabaseWaitForItUntouched)
{
    journalOf(lastYear).keep({keptCheque("850001"), keptCheque("850002")});
    ChequeJournal journal = journalOf();
    // The same number kept for this database becomes its own entry, beside last year's.
    journal.keep({keptCheque("850001")}); // the same number, printed for this year's database
    EXPECT_EQ(numbersOf(journal.entries()), QStringList{"850001"});
    // otherDatabases counts the entries kept for each other location.
    EXPECT_EQ(journal.otherDatabases(), (QList<QPair<QString, int>>{{lastYear, 2}}));

    journal.forget({keptCheque("850001").cheque});
    EXPECT_TRUE(journal.entries().isEmpty());
    // Forgetting here left last year's two entries in place.
    EXPECT_EQ(numbersOf(journalOf(lastYear).entries()), (QStringList{"850001", "850002"}));
}

// A file written whole, then spoiled outside the program.
QByteArray spoiled(const QByteArray &whole, const std::function<void(QJsonObject &)> &spoil)
{
    // The spoil runs on the first cheque and then on the root, so one function can reach either
    // level; set touches only a key the object already has.
    QJsonObject root = QJsonDocument::fromJson(whole).object();
    QJsonArray cheques = root.value("cheques").toArray();
    QJsonObject first = cheques.first().toObject();
    spoil(first);
    cheques.replace(0, first);
    root.insert("cheques", cheques);
    spoil(root);
    return QJsonDocument(root).toJson();
}

TEST_F(ChequeJournalTest, ADamagedFileIsSetAsideAndToldNeverDropped)
{
    journalOf().keep({keptCheque("850118")});
    const QByteArray whole = contentOf(path());
    ASSERT_FALSE(whole.isEmpty());

    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const auto without = [](const char *key) { return [key](QJsonObject &o) { o.remove(key); }; };
    const auto set = [](const char *key, QJsonValue value) { return [key, value](QJsonObject &o) {
        if (o.contains(key))
            o.insert(key, value);
    }; };
    const Case cases[] = {
        {"cut short by a failing disk", whole.left(whole.size() / 2)},
        {"empty", QByteArray("")},
        {"not the journal at all", QByteArray("BANCO;AGENCIA\n001;0123-4\n")},
        {"a list instead of the journal", QByteArray("[1, 2, 3]")},
        {"another format", spoiled(whole, set("formato", 2))},
        {"a cheque without its number", spoiled(whole, without("CHEQUE"))},
        {"an amount as text", spoiled(whole, set("VALOR", "1.234,56"))},
        {"a date that is no date", spoiled(whole, set("DATA", "2024-02-30"))},
        {"no moment of keeping", spoiled(whole, without("GUARDADO_EM"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every file is removed first, so each case starts without an earlier aside copy and the
        // aside name is the same each time.
        for (const QString &file : files())
            QFile::remove(dir.filePath(file));
        writeRaw(path(), c.bytes);
        const QString aside = dir.filePath("CHEQUES_A_GRAVAR-DANIFICADO.JSON");
        prompt.clear();

        ChequeJournal journal = journalOf();
        EXPECT_FALSE(journal.find("001", "0123-4", "12345-x", "850118"));
        // One warning per damaged file, raised on the first use of the journal.
        ASSERT_EQ(prompt.shown().size(), 1);
        const PromptMessage &told = prompt.shown().front().message;
        EXPECT_EQ(told.icon, PromptIcon::Warning);
        EXPECT_EQ(told.text, QString::fromUtf8("O arquivo \"%1\", em que esta estação guarda os cheques impressos que "
                                               "ainda não foram gravados na lista de cheques impressos, está danificado e "
                                               "não pôde ser lido. Ele foi renomeado para \"%2\": os cheques que ele "
                                               "guardava NÃO serão gravados por esta estação. Informe ao responsável "
                                               "pela lista de cheques impressos, que deve conferi-los na lista.")
                                 .arg(path(), aside));
        EXPECT_EQ(contentOf(aside), c.bytes) << "the damaged file is kept as it was";

        // The station goes on with a journal of its own, told once.
        journal.keep({keptCheque("850119")});
        EXPECT_EQ(numbersOf(journal.entries()), QStringList{"850119"});
        // Keeping after the recovery raises no second warning.
        EXPECT_EQ(prompt.shown().size(), 1);
    }

    // A name taken by an earlier damaged file is not overwritten.
    writeRaw(path(), "{");
    // The last case's file still holds the plain aside name, so this one is set aside with the -2
    // suffix.
    journalOf().entries();
    EXPECT_EQ(contentOf(dir.filePath("CHEQUES_A_GRAVAR-DANIFICADO-2.JSON")), QByteArray("{"));
    // The last case was the cheque without a moment of keeping, and the first aside name still
    // holds that file.
    EXPECT_EQ(contentOf(dir.filePath("CHEQUES_A_GRAVAR-DANIFICADO.JSON")),
              spoiled(whole, without("GUARDADO_EM")));
}

TEST_F(ChequeJournalTest, AJournalThatCannotBeWrittenFailsNamingIt)
{
    // The folder does not exist, so keep must throw an Error whose text starts with the file's
    // full path.
    ChequeJournal missingFolder(dir.filePath("sem-pasta"), here, prompt);
    try {
        missingFolder.keep({keptCheque("850118")});
        ADD_FAILURE() << "kept in a folder that does not exist";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(
            QString::fromUtf8("Não foi possível gravar o arquivo \"%1\"").arg(dir.filePath("sem-pasta/CHEQUES_A_GRAVAR.JSON"))))
            << error.what();
    }
}

} // namespace
