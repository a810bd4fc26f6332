/*
 * Writes a report's paper to JSON and reads it back: name, size and margins in millimetres, plus
 * the bin only when one is set. fromJson keeps the A4 defaults of 210 by 297 mm for a missing name
 * or size.
 */
#include "ReportPage.h"

namespace kivo {

QJsonObject ReportPage::toJson() const
{
    QJsonObject json{{"paper", paperName}, {"width", width}, {"height", height},
                     {"margins", QJsonObject{{"left", margins.left},
                                             {"top", margins.top},
                                             {"right", margins.right},
                                             {"bottom", margins.bottom}}}};
    if (!bin.isEmpty())
        json["bin"] = bin;
    return json;
}

ReportPage ReportPage::fromJson(const QJsonObject &json)
{
    ReportPage page;
    page.paperName = json["paper"].toString(page.paperName);
    page.bin = json["bin"].toString();
    page.width = json["width"].toDouble(page.width);
    page.height = json["height"].toDouble(page.height);
    const QJsonObject m = json["margins"].toObject();
    // A missing "margins" object becomes an empty object, so every margin reads as 0.
    page.margins = {m["left"].toDouble(), m["top"].toDouble(), m["right"].toDouble(), m["bottom"].toDouble()};
    return page;
}

} // namespace kivo
