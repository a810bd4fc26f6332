#include "Windows1252.h"

#include <array>

namespace kivo {

namespace {
// Code points of the bytes 0x80..0x9F; the rest of the set is Latin-1. Zero marks an unused byte.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The five unused bytes are read as the control characters of the same number; they
    // go back as those bytes, so a file rewritten keeps them.
    if (c < 0xA0 && HighControls[c - 0x80] == 0)
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c && c != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}
} // namespace

QByteArray toWindows1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(encodeOne(c.unicode()));
    return out;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t mapped = (u >= 0x80 && u <= 0x9F) ? HighControls[u - 0x80] : u;
        out.append(QChar(mapped ? mapped : u));
    }
    return out;
}

} // namespace kivo
