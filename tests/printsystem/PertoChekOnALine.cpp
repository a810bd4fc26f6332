#include "PertoChekOnALine.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kivo::test {

namespace {

int baudOf(speed_t speed)
{
    switch (speed) {
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    default: return -1; // none a station sets, such as the line's own default
    }
}

// The speed set on the line by whoever has it open: the terminal's settings are the line's.
int lineSpeed(const QString &linePath)
{
    const int line = ::open(linePath.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (line < 0)
        return 0;
    termios settings{};
    const int speed = tcgetattr(line, &settings) == 0 ? baudOf(cfgetospeed(&settings)) : 0;
    ::close(line);
    return speed;
}

} // namespace

PertoChekOnALine::PertoChekOnALine(int baudRate, int answers)
    : m_baudRate(baudRate), m_answersLeft(answers)
{
    m_device = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_device < 0 || grantpt(m_device) != 0 || unlockpt(m_device) != 0)
        return;
    m_linePath = QString::fromLocal8Bit(ptsname(m_device));
    termios raw{};
    if (tcgetattr(m_device, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(m_device, TCSANOW, &raw);
    }
    m_thread = std::thread([this] { serve(); });
}

PertoChekOnALine::~PertoChekOnALine()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_device >= 0)
        ::close(m_device);
}

QList<QByteArray> PertoChekOnALine::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

void PertoChekOnALine::serve()
{
    QByteArray received;
    pollfd fd{m_device, POLLIN, 0};
    while (!m_stop) {
        if (poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN))
            continue;
        char buffer[256];
        const ssize_t n = ::read(m_device, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        received.append(buffer, n);
        for (qsizetype end = received.indexOf('\r'); end >= 0; end = received.indexOf('\r')) {
            heard(received.left(end));
            received.remove(0, end + 1);
        }
    }
}

void PertoChekOnALine::heard(const QByteArray &command)
{
    // The program gives the line back as it found it once it closes the port, which it may do
    // before the last command is read: the speed it set stays the one last seen.
    if (const int speed = lineSpeed(m_linePath); speed > 0)
        m_speedSeen = speed;
    if (m_speedSeen != m_baudRate)
        return; // noise at another speed: nothing understood, nothing answered
    {
        std::lock_guard lock(m_mutex);
        m_commands.append(command);
    }
    if (m_answersLeft == 0)
        return;
    if (m_answersLeft > 0)
        --m_answersLeft;
    const char answer[] = "OK\r";
    [[maybe_unused]] const ssize_t written = ::write(m_device, answer, sizeof answer - 1);
}

} // namespace kivo::test
