#include "MatrixText.h"

namespace kivo {

namespace {
QChar printableOne(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F)
        return QLatin1Char(' ');
    if (u < 0x80)
        return c;
    // The compatibility decomposition splits a letter from its accent (and turns º into o);
    // its first plain character stands for the whole.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    for (QChar part : decomposed)
        if (part.unicode() > 0x20 && part.unicode() < 0x7F)
            return part;
    return decomposed.startsWith(QLatin1Char(' ')) ? QLatin1Char(' ') : QLatin1Char('?');
}
} // namespace

QString matrixPrintable(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(printableOne(c));
    return out;
}

} // namespace kivo
