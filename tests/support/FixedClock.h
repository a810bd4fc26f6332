/*
 * A Clock that always returns one fixed moment until set() replaces it, so tests get repeatable
 * times.
 */
#pragma once

#include "context/Clock.h"

namespace kivo::test {

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2024, 3, 15), QTime(10, 30)))
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

} // namespace kivo::test
