#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace kivo::test {

// A Perto Chek on the far end of a pseudo-terminal: the program opens the other end as its
// serial port. It reads each command up to its carriage return and answers "OK" and a carriage
// return, as long as it answers at all: it can stop answering after a number of commands, and
// a line set to another speed than its own reaches it as noise, which it never answers.
class PertoChekOnALine {
public:
    explicit PertoChekOnALine(int baudRate = 4800, int answers = -1);
    ~PertoChekOnALine();
    PertoChekOnALine(const PertoChekOnALine &) = delete;
    PertoChekOnALine &operator=(const PertoChekOnALine &) = delete;

    // The device file the station maps its COM port to.
    QString linePath() const { return m_linePath; }
    // The commands it understood, in order.
    QList<QByteArray> commands() const;
    // The speed the program set on the line when it last sent a command; 0 before any.
    int speedSeen() const { return m_speedSeen; }

private:
    void serve();
    void heard(const QByteArray &command);

    int m_device = -1;
    QString m_linePath;
    const int m_baudRate;
    int m_answersLeft; // negative: answers for ever
    std::atomic<int> m_speedSeen{0};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    std::thread m_thread;
};

} // namespace kivo::test
