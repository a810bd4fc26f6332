#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kivo {

// Takes typed values off the front of a fuzzer's input; an exhausted input yields zeros and
// empty texts, so every input is a valid case.
class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

    template <typename T>
    T value()
    {
        T result{};
        const size_t n = m_size < sizeof(T) ? m_size : sizeof(T);
        if (n > 0)
            std::memcpy(&result, m_data, n);
        m_data += n;
        m_size -= n;
        return result;
    }

    // A text of up to `maxBytes` UTF-8 bytes, its length taken from the input.
    QString text(size_t maxBytes = 255)
    {
        const size_t length = byte() % (maxBytes + 1);
        const size_t n = length < m_size ? length : m_size;
        const QString result = QString::fromUtf8(reinterpret_cast<const char *>(m_data), qsizetype(n));
        m_data += n;
        m_size -= n;
        return result;
    }

    QByteArray rest()
    {
        const QByteArray result(reinterpret_cast<const char *>(m_data), qsizetype(m_size));
        m_data += m_size;
        m_size = 0;
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
};

// A property of the code under test did not hold: stop the run so that libFuzzer keeps the input.
#define KIVO_FUZZ_CHECK(condition)                                                              \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

} // namespace kivo
