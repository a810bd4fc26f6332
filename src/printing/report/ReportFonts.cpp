#include "ReportFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <unordered_map>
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

namespace {

QFont makeFont(const ReportFont &f)
{
    QFont font(f.family);
    // A point is 1/72 inch = 25.4/72 mm.
    font.setPixelSize(qMax(1, qRound(f.pointSize * 25.4 / 72.0 * ReportFonts::unitsPerMm)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

struct MeasuredFont {
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths; // in units
};

// A run lays out the same few fonts over and over, and measures most texts more than once
// (its own fitting and its neighbours'): building the font and shaping the text is the costly
// part, so both are kept, per thread. The widths are let go when they grow large.
MeasuredFont &measured(const ReportFont &f)
{
    // Items in a row mostly share their font: the last one is found without building a key.
    thread_local ReportFont lastFont;
    thread_local MeasuredFont *last = nullptr;
    if (last && f == lastFont)
        return *last;
    ReportFonts::installSubstitutions();
    thread_local std::unordered_map<QString, MeasuredFont> fonts;
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(f.family)
                            .arg(qRound(f.pointSize * 25.4 / 72.0 * ReportFonts::unitsPerMm))
                            .arg(int(f.bold))
                            .arg(int(f.italic))
                            .arg(int(f.underline));
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        const QFont font = makeFont(f);
        found = fonts.emplace(key, MeasuredFont{font, QFontMetricsF(font), {}}).first;
    }
    lastFont = f;
    last = &found->second; // elements of an unordered_map stay where they are
    return *last;
}

constexpr qsizetype widthsKept = 20000;

} // namespace

QFont ReportFonts::font(const ReportFont &f)
{
    return measured(f).font;
}

double ReportFonts::textWidth(const ReportFont &f, const QString &text)
{
    MeasuredFont &font = measured(f);
    auto width = font.widths.constFind(text);
    if (width == font.widths.cend()) {
        if (font.widths.size() >= widthsKept)
            font.widths.clear();
        width = font.widths.insert(text, font.metrics.horizontalAdvance(text));
    }
    return *width / unitsPerMm;
}

double ReportFonts::ascent(const ReportFont &f)
{
    return measured(f).metrics.ascent() / unitsPerMm;
}

double ReportFonts::descent(const ReportFont &f)
{
    return measured(f).metrics.descent() / unitsPerMm;
}

} // namespace kivo
