// A station printing cheques against the database its KIVO.INI names, the way the print
// command does it:
//   kivo_test_station <program folder> single <station> <account> <first> <count>
//       cheques first .. first+count-1 one at a time: duplicate check, IMPCHEQUE.XML,
//       recording. Prints "R <n>" for a cheque recorded, "D <n>" for one found registered
//       (not printed) and "N <n>" for one printed but not recorded.
//   kivo_test_station <program folder> group <station> <account> <first> <count>
//       one grouped payment: IMPCHEQUE.XML with every cheque, then the cheques sent to the
//       printer one by one, each number written to IMPRESSO.TXT in the program folder as it
//       goes, until the printer runs out of forms with a tenth of them left; "P <printed>"
//       then, and the grouped recording of the printed cheques: "G <recorded>".
//   kivo_test_station <program folder> kept <station> <account> <number> 1
//       one cheque as the print command prints it, on the data module's register: duplicate
//       check, the cheque written to IMPRESSO.TXT, "P <n>"; a line on its input, then the
//       recording ("R <n>" or "N <n>"); another line, then the next action reaches the database
//       ("A") and the same cheque is printed again ("D <n>" when the register asks).
//   kivo_test_station <program folder> next|take|void <station> <account> <first> <count>
//       the leaves of the account's books (StationLeaves.h).
// The station's name is the printer text of its rows. Messages go to standard error.
#include "ChequeComposition.h"
#include "StationCheque.h"
#include "StationLeaves.h"
#include "TestEnvironment.h"
#include "context/Clock.h"
#include "context/Prompt.h"
#include "module/TDM.h"
#include "register/ChequeRegister.h"
#include "report/ChequeDataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace kivo;

// Answers every message with its default button, and writes it down.
class StationPrompt final : public Prompt {
public:
    PromptButton ask(const PromptMessage &message) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(message.caption), qPrintable(message.text));
        return message.defaultButton;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

void say(const char *tag, int value)
{
    std::printf("%s %d\n", tag, value);
    std::fflush(stdout);
}

int single(TDM &dm, ChequeRegister &chequeRegister, const QString &folder, const QString &station,
           const QString &account, int first, int count)
{
    for (int number = first; number < first + count; ++number) {
        dm.Conexao(); // every print starts in the data module, which reconnects when needed
        const ChequeData data = test::stationCheque(account, number);
        if (chequeRegister.checkDuplicate(data) != ChequeRegister::DuplicateCheck::NewCheque) {
            say("D", number);
            continue;
        }
        ChequeDataFiles::writeChequeFile(folder, {test::stationChequeFileRow(data)});
        say(chequeRegister.RecordPrintedCheque(data, station, true).recorded ? "R" : "N", number);
    }
    return 0;
}

// Waits for the test to say go on.
void awaitInput()
{
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}

void printOnTheStation(const QString &folder, int number)
{
    QFile printer(QDir(folder).filePath(QStringLiteral("IMPRESSO.TXT")));
    if (!printer.open(QIODevice::Append | QIODevice::Text))
        std::exit(1);
    printer.write(QByteArray::number(number) + '\n');
}

// Prints the cheque unless the register asks first; the recording waits for the test.
void printKept(TDM &dm, Prompt &prompt, const Clock &clock, const QString &folder, const QString &station,
               const ChequeData &data, int number)
{
    if (dm.chequeRegister(prompt, clock).checkDuplicate(data) != ChequeRegister::DuplicateCheck::NewCheque) {
        say("D", number);
        return;
    }
    printOnTheStation(folder, number);
    say("P", number);
    awaitInput();
    say(dm.chequeRegister(prompt, clock).RecordPrintedCheque(data, station, true).recorded ? "R" : "N", number);
}

int kept(TDM &dm, Prompt &prompt, const Clock &clock, const QString &folder, const QString &station,
         const QString &account, int number)
{
    const ChequeData data = test::stationCheque(account, number);
    printKept(dm, prompt, clock, folder, station, data, number);
    awaitInput();
    dm.Conexao();
    say("A", number);
    printKept(dm, prompt, clock, folder, station, data, number);
    return 0;
}

// The cheques a station's printer takes before its forms run out.
int printableOf(int count)
{
    return count - count / 10;
}

int group(ChequeRegister &chequeRegister, const Clock &clock, const QString &folder,
          const QString &station, const QString &account, int first, int count)
{
    QList<QVariantMap> fileRows;
    for (int number = first; number < first + count; ++number)
        fileRows.append(test::stationChequeFileRow(test::stationCheque(account, number)));
    ChequeDataFiles::writeChequeFile(folder, fileRows);

    QFile printer(QDir(folder).filePath(QStringLiteral("IMPRESSO.TXT")));
    if (!printer.open(QIODevice::Append | QIODevice::Text))
        return 1;
    QList<RegisterEntry> printed;
    for (int number = first; number < first + printableOf(count); ++number) {
        const ChequeData data = test::stationCheque(account, number);
        printer.write(QByteArray::number(number) + '\n');
        printer.flush();
        printed.append(RegisterEntry::forCheque(data, composeCheque(data), station, clock.today()));
    }
    say("P", int(printed.size()));
    say("G", chequeRegister.RecordPrintedCheque(printed));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QStringList modes{QStringLiteral("single"), QStringLiteral("group"), QStringLiteral("kept"),
                            QStringLiteral("next"),   QStringLiteral("take"),  QStringLiteral("void")};
    if (args.size() != 6 || !modes.contains(args[1])) {
        std::fprintf(stderr, "uso: %s <pasta> single|group|kept|next|take|void <estação> <conta> <primeiro> <quantos>\n", argv[0]);
        return 2;
    }
    const QString folder = args[0];
    test::TestEnvironment environment(folder);
    environment.setArguments({QStringLiteral("ok")});
    StationPrompt prompt;
    SystemClock clock;
    try {
        TDM dm(prompt, environment);
        dm.EntityCode = QStringLiteral("1");
        ChequeRegister chequeRegister(dm.Conexao(), prompt, clock, environment, 1, dm.TD);
        const int first = args[4].toInt();
        const int count = args[5].toInt();
        if (args[1] == QLatin1String("kept"))
            return kept(dm, prompt, clock, folder, args[2], args[3], first);
        if (args[1] == QLatin1String("next"))
            return test::takeNextLeaves(dm.Conexao(), chequeRegister, args[2], args[3], count);
        if (args[1] == QLatin1String("take"))
            return test::takeLeaves(dm.Conexao(), chequeRegister, args[2], args[3], first, count);
        if (args[1] == QLatin1String("void"))
            return test::voidLeaves(dm.Conexao(), environment, args[3], first, count);
        return args[1] == QLatin1String("single")
            ? single(dm, chequeRegister, folder, args[2], args[3], first, count)
            : group(chequeRegister, clock, folder, args[2], args[3], first, count);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "falha: %s\n", error.what());
        return 1;
    } catch (...) {
        return 1; // the program ended after telling the user (ProgramTermination)
    }
}
