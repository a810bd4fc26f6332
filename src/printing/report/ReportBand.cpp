/*
 * Finds a band's elements by name and converts bands to and from JSON. A band type is stored by
 * its name in bandNames, whose order must match BandType: typeName indexes the array by the enum's
 * value, and fromJson turns the found index back into the enum.
 */
#include "ReportBand.h"

#include "ReportTemplateError.h"

#include <QJsonArray>
#include <array>

namespace kivo {

namespace {
constexpr std::array<const char *, 7> bandNames{"title",       "pageHeader", "groupHeader", "detail",
                                                "groupFooter", "pageFooter", "summary"};
}

QString ReportBand::typeName(BandType type)
{
    return QLatin1String(bandNames[static_cast<int>(type)]);
}

ReportElement *ReportBand::element(const QString &name)
{
    for (auto &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

const ReportElement *ReportBand::element(const QString &name) const
{
    return const_cast<ReportBand *>(this)->element(name);
}

QJsonObject ReportBand::toJson() const
{
    QJsonObject json{{"type", typeName(type)}, {"height", height}};
    // groupField and newPage are written only when set; fromJson reads their absence as empty and
    // false.
    if (!groupField.isEmpty())
        json["groupField"] = groupField;
    if (newPageOnGroup)
        json["newPage"] = true;
    QJsonArray list;
    for (const auto &e : elements)
        list.append(e.toJson());
    json["elements"] = list;
    return json;
}

ReportBand ReportBand::fromJson(const QJsonObject &json)
{
    ReportBand band;
    const QString typeText = json["type"].toString();
    std::size_t i = 0;
    while (i < bandNames.size() && typeText != QLatin1String(bandNames[i]))
        ++i;
    // An unknown or missing type throws, with the Portuguese text naming it.
    if (i == bandNames.size())
        throw ReportTemplateError(QStringLiteral("Tipo de faixa desconhecido no relatório: \"%1\".").arg(typeText));
    band.type = static_cast<BandType>(i);
    // A missing height keeps the default of 10 mm.
    band.height = json["height"].toDouble(band.height);
    band.groupField = json["groupField"].toString();
    band.newPageOnGroup = json["newPage"].toBool();
    // A group header or footer without a groupField throws.
    if ((band.type == BandType::GroupHeader || band.type == BandType::GroupFooter) && band.groupField.isEmpty())
        throw ReportTemplateError(QStringLiteral("Faixa de grupo sem o campo do grupo."));
    for (const auto &value : json["elements"].toArray())
        band.elements.push_back(ReportElement::fromJson(value.toObject()));
    return band;
}

} // namespace kivo
