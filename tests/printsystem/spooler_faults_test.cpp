// What the print system does wrong, met by a station printing a cheque: the queue chosen was
// removed, is stopped, refuses the job, or the spooler is not running. The clerk is told, with
// the printer's name; nothing is kept by the queue, and the register keeps nothing.
#include "StationPrinting.h"

namespace kivo::test {
namespace {

struct Fault {
    const char *name;
    // Breaks the queue; the text the clerk must be told holds `told`.
    std::function<bool(const TestPrinters &, const QString &queue, const QString &jobs)> cause;
    std::function<bool(const TestPrinters &, const QString &queue, const QString &jobs)> mend;
    const char *told;
};

void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.name;
}

bool run(const char *program, const QStringList &arguments)
{
    return TestPrinters::administer(QLatin1String(program), arguments);
}

const Fault faults[] = {
    {"QueueRemoved",
     [](const TestPrinters &, const QString &queue, const QString &) { return run("lpadmin", {"-x", queue}); },
     [](const TestPrinters &, const QString &queue, const QString &jobs) {
         return run("lpadmin", {"-p", queue, "-E", "-v", "kivoarquivo:" + jobs});
     },
     "não existe"},
    {"QueueStopped",
     [](const TestPrinters &, const QString &queue, const QString &) { return run("cupsdisable", {queue}); },
     [](const TestPrinters &, const QString &queue, const QString &) {
         return run("cancel", {"-a", queue}) && run("cupsenable", {queue});
     },
     "está parada"},
    {"JobRefused",
     // The queue is ready and takes jobs, but not this user's: only the spooler's answer to
     // the job itself says so.
     [](const TestPrinters &, const QString &queue, const QString &) {
         return run("lpadmin", {"-p", queue, "-u", "allow:ninguem"});
     },
     [](const TestPrinters &, const QString &queue, const QString &) {
         return run("lpadmin", {"-p", queue, "-u", "allow:all"});
     },
     "recusou"},
    {"SpoolerNotRunning",
     [](const TestPrinters &printers, const QString &, const QString &) { return printers.stopScheduler(); },
     [](const TestPrinters &printers, const QString &, const QString &) { return printers.startScheduler(); },
     "não está respondendo"},
};

class SpoolerFaults : public StationPrinting, public ::testing::WithParamInterface<Fault> {
protected:
    ~SpoolerFaults() override
    {
        if (m_broken)
            EXPECT_TRUE(GetParam().mend(printers, m_queue, m_jobs)) << "the print system was not mended";
    }

    // Breaks the queue the moment before the clerk prints: after the print dialog listed it.
    void breakOnPrinting(const QString &queue, const QString &jobs)
    {
        m_orderLineBefore = orderLine(502);
        m_queue = queue;
        m_jobs = jobs;
        beforePrinting = [this] {
            if (!m_broken)
                m_broken = GetParam().cause(printers, m_queue, m_jobs);
            ASSERT_TRUE(m_broken);
        };
    }

    // Nothing reached the queue, nothing was recorded, and the clerk was told which printer
    // failed and how.
    void expectNothingPrinted(const QString &queue, const QString &jobs, qsizetype jobsBefore)
    {
        EXPECT_TRUE(m_broken);
        // A message of the printing, or an error that reaches the program's error handler.
        const QStringList told = prompt.texts() + errors;
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.first().contains(queue)) << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(QString::fromUtf8(GetParam().told))) << told.first().toStdString();
        EXPECT_TRUE(recorded().empty());
        EXPECT_EQ(orderLine(502), m_orderLineBefore);
        ASSERT_TRUE(GetParam().mend(printers, m_queue, m_jobs));
        m_broken = false;
        // Mended, the queue holds no job that would print later.
        QTest::qWait(300);
        EXPECT_EQ(TestPrinters::jobs(jobs).size(), jobsBefore);
    }

private:
    QString m_queue;
    QString m_jobs;
    QVariantList m_orderLineBefore;
    bool m_broken = false;
};

TEST_P(SpoolerFaults, TheLaserChequeIsToldAsNotPrintedAndNotRecorded)
{
    const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
    breakOnPrinting(printers.laserQueue, printers.laserJobs);
    printOrder52("ckLaser");
    expectNothingPrinted(printers.laserQueue, printers.laserJobs, before);
}

TEST_P(SpoolerFaults, ThePersonalisedMatrixChequeIsToldAsNotPrintedAndNotRecorded)
{
    const qsizetype before = TestPrinters::jobs(printers.matrixJobs).size();
    // The station file names the queue: it breaks after the clerk chose it there.
    breakOnPrinting(printers.matrixQueue, printers.matrixJobs);
    beforePrinting();
    printOrder52("ckMatricial");
    expectNothingPrinted(printers.matrixQueue, printers.matrixJobs, before);
}

TEST_P(SpoolerFaults, TheRegisterListAndTheBankListAreToldAsNotPrinted)
{
    const struct {
        const char *name;
        std::function<void()> print;
    } lists[] = {
        {"register list", [this] { printRegisterList(); }},
        {"bank list", [this] { printBankList(); }},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        prompt.clear();
        errors.clear();
        const qsizetype before = TestPrinters::jobs(printers.laserJobs).size();
        breakOnPrinting(printers.laserQueue, printers.laserJobs);
        list.print();
        expectNothingPrinted(printers.laserQueue, printers.laserJobs, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SpoolerFaults, ::testing::ValuesIn(faults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kivo::test
