#include "ReportFonts.h"

#include <QFontMetricsF>
#include <mutex>

namespace kivo {

void ReportFonts::installSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    });
}

QFont ReportFonts::font(const ReportFont &f)
{
    installSubstitutions();
    QFont font(f.family);
    // A point is 1/72 inch = 25.4/72 mm.
    font.setPixelSize(qMax(1, qRound(f.pointSize * 25.4 / 72.0 * unitsPerMm)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

double ReportFonts::textWidth(const ReportFont &f, const QString &text)
{
    return QFontMetricsF(font(f)).horizontalAdvance(text) / unitsPerMm;
}

double ReportFonts::ascent(const ReportFont &f)
{
    return QFontMetricsF(font(f)).ascent() / unitsPerMm;
}

} // namespace kivo
