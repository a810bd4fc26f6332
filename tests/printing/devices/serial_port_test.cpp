/*
 * Sends a Menno cheque through a real pseudo-terminal instead of the simulated device, and checks
 * that the bytes the protocol builds for the sample cheque arrive at the other end unchanged. The
 * station's COM2 is mapped to the terminal's slave, and the test reads from the master.
 */
#include "DeviceFixture.h"

#include "devices/ChequeFacePrinter.h"
#include "protocols/ChequeFaceFields.h"
#include "protocols/MennoProtocol.h"

#include "../protocols/SampleCheque.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace kivo;

namespace {

// The master end of a pseudo-terminal: the program writes to the slave as to a serial port.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal.
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave path is set only when opening, granting and unlocking all succeed. Otherwise
        // it stays empty, and the test stops at its assertion.
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(ptsname(m_master));
        termios raw{};
        if (m_master >= 0 && tcgetattr(m_master, &raw) == 0) {
            // Raw mode stops the terminal layer from echoing or translating line ends, which would
            // change the bytes read back.
            cfmakeraw(&raw);
            tcsetattr(m_master, TCSANOW, &raw);
        }
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            close(m_master);
    }
    const QString &slavePath() const { return m_slave; }

    // Reads until `count` bytes arrived or nothing comes for a while.
    QByteArray read(qsizetype count)
    {
        QByteArray bytes;
        pollfd fd{m_master, POLLIN, 0};
        // Each wait lasts up to 2000 ms and ends as soon as data arrives. A silent gap returns
        // whatever came, so a short transmission fails the comparison instead of hanging.
        while (bytes.size() < count && poll(&fd, 1, 2000) > 0) {
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            // End of file or a read error stops reading, and the bytes gathered so far are kept.
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        return bytes;
    }

private:
    int m_master = -1;
    QString m_slave;
};

class SerialPortTest : public test::DeviceFixture {};

TEST_F(SerialPortTest, MennoChequeCrossesARealSerialLineUnchanged)
{
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.slavePath().isEmpty());
    DeviceSettings settings;
    settings.ports = DeviceSettings::defaultPorts();
    settings.ports[QStringLiteral("COM2")] = terminal.slavePath();
    useDevices(settings);

    const ChequeData cheque = test::sampleCheque();
    PrinterOptions options;
    // Serial port index 1 is the second port, COM2, which the transcript test also shows as port
    // 2.
    options.RgPortaSerial = 1;
    EXPECT_EQ(ChequeFacePrinter(context).printMenno(cheque, options), test::printed);

    // The expected bytes come from the same protocol functions the printer uses, so this checks
    // the transport, not the encoding.
    const QByteArray expected = mennoCheque(mennoFields(cheque));
    EXPECT_EQ(terminal.read(expected.size()), expected);
}

} // namespace
