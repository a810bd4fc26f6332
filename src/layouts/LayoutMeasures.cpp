/*
 * Holds the built-in millimetre measures for a bank's cheque layout and writes them into a layout
 * row. Each value goes into the columns TOPn, LEFTn and the three page columns, where n is the
 * array index plus one.
 */
#include "LayoutMeasures.h"

#include "CachedTable.h"

namespace kivo {

LayoutMeasures LayoutMeasures::defaultsFor(const QString &bank)
{
    if (bank == QLatin1String("001"))
        return {{4, 10, 23, 30, 30, 30, 30}, {141, 35, 16, 90, 112, 129, 165}, 76, 190, 5};
    if (bank == QLatin1String("104"))
        return {{0, 7, 21, 30, 30, 30, 30}, {138, 35, 17.7, 90, 118, 130, 168}, 76, 190, 6};
    if (bank == QLatin1String("341"))
        return {{0, 11, 27, 36, 36, 36, 36}, {138, 37, 18, 90, 123, 134, 168}, 76, 190, 7};
    // The general defaults leave the three page values empty, so applyTo() keeps what the row
    // already has.
    return {{4, 13, 24, 29, 29, 29, 29}, {130, 25, 8, 80, 105, 118, 150}, {}, {}, {}};
}

LayoutMeasures LayoutMeasures::starting()
{
    return {{4.76, 11.38, 21.43, 29.9, 29.9, 29.9, 29.9},
            {152.66, 14.55, 17.73, 94.72, 122.5, 136.26, 160.6},
            {}, {}, {}};
}

void LayoutMeasures::applyTo(CachedTable &layout) const
{
    for (std::size_t i = 0; i < top.size(); ++i) {
        // Index 0 goes to TOP1 and LEFT1, and index 6 to TOP7 and LEFT7.
        layout.setValue(QStringLiteral("TOP%1").arg(i + 1), top[i]);
        layout.setValue(QStringLiteral("LEFT%1").arg(i + 1), left[i]);
    }
    // Empty optionals are skipped rather than written as null.
    if (pageHeight)
        layout.setValue(QStringLiteral("PAGEH"), *pageHeight);
    if (pageWidth)
        layout.setValue(QStringLiteral("PAGEW"), *pageWidth);
    if (wordsSpacing)
        layout.setValue(QStringLiteral("ESPACAOEXTENSO"), *wordsSpacing);
}

} // namespace kivo
