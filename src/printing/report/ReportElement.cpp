/*
 * Converts report elements to and from JSON objects, and maps element types, alignments and line
 * positions to and from their text names. toJson always writes the type and geometry, writes text
 * fields only when they are non-empty, writes font, alignment and layout flags only for text
 * elements, and writes line or image settings only for those types. fromJson reads every key
 * whatever the type and falls back to the struct's defaults for absent keys. It throws
 * ReportTemplateError for an unknown type or a rotation other than 0 or 90. The name tables below
 * serve both directions, so renaming an entry changes both the written form and the accepted form.
 */
#include "ReportElement.h"

#include "ReportTemplateError.h"

#include <QJsonValue>
#include <array>
#include <utility>

namespace kivo {

namespace {

// Both lookups search these pairs by value, so their order need not follow the enum. A type
// missing from the table gets an empty name from typeName and can never be read back.
constexpr std::array<std::pair<ElementType, const char *>, 7> typeNames{{
    {ElementType::Label, "label"},
    {ElementType::DataField, "dataField"},
    {ElementType::Memo, "memo"},
    {ElementType::Line, "line"},
    {ElementType::Image, "image"},
    {ElementType::SystemVariable, "systemVariable"},
    {ElementType::Sum, "sum"},
}};

// These tables are indexed by the enum's underlying value, so their order must match the enum
// declarations: index 1 is "center" for ElementAlignment::Center and "bottom" for
// LinePosition::Bottom.
constexpr std::array<const char *, 3> alignmentNames{"left", "center", "right"};
constexpr std::array<const char *, 4> linePositionNames{"top", "bottom", "left", "right"};

template <typename Enum, std::size_t N>
Enum enumFromName(const QString &name, const std::array<const char *, N> &names, Enum fallback)
{
    // Returns the position of the first exact, case-sensitive match cast to the enum, so "right"
    // gives index 2. An unknown or empty name gives the fallback rather than an error.
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return static_cast<Enum>(i);
    return fallback;
}

QJsonObject fontToJson(const ReportFont &font)
{
    // Family and size are always written. Each style flag is written only when set, and
    // fontFromJson reads a missing flag as false.
    QJsonObject json{{"family", font.family}, {"size", font.pointSize}};
    if (font.bold)
        json["bold"] = true;
    if (font.italic)
        json["italic"] = true;
    if (font.underline)
        json["underline"] = true;
    return json;
}

ReportFont fontFromJson(const QJsonObject &json)
{
    ReportFont font;
    // A missing family or size keeps the ReportFont defaults (Courier New, 10 points), so an empty
    // object yields the default font.
    font.family = json["family"].toString(font.family);
    font.pointSize = json["size"].toDouble(font.pointSize);
    font.bold = json["bold"].toBool();
    font.italic = json["italic"].toBool();
    font.underline = json["underline"].toBool();
    return font;
}

void putText(QJsonObject &json, const char *key, const QString &value)
{
    // Empty strings are left out. fromJson reads a missing key as an empty string, so the round
    // trip still holds.
    if (!value.isEmpty())
        json[QLatin1String(key)] = value;
}

} // namespace

QString ReportElement::typeName(ElementType type)
{
    for (const auto &[t, name] : typeNames)
        if (t == type)
            return QLatin1String(name);
    return {};
}

bool ReportElement::typeFromName(const QString &name, ElementType &type)
{
    // The match is exact and case-sensitive. On no match, `type` is left untouched and false is
    // returned.
    for (const auto &[t, n] : typeNames) {
        if (name == QLatin1String(n)) {
            type = t;
            return true;
        }
    }
    return false;
}

QJsonObject ReportElement::toJson() const
{
    QJsonObject json{{"type", typeName(type)}, {"left", left}, {"top", top},
                     {"width", width},       {"height", height}};
    putText(json, "name", name);
    putText(json, "text", text);
    putText(json, "pipeline", pipeline);
    putText(json, "field", field);
    putText(json, "variable", variable);
    putText(json, "format", displayFormat);
    if (isText()) {
        json["font"] = fontToJson(font);
        // The enum value is used directly as the index into alignmentNames.
        json["alignment"] = QLatin1String(alignmentNames[static_cast<int>(alignment)]);
        json["rotation"] = rotation;
        json["transparent"] = transparent;
        json["autoSize"] = autoSize;
        json["wordWrap"] = wordWrap;
        if (fitText)
            json["fitText"] = true;
    }
    // Only a hidden element carries the key; fromJson reads its absence as visible.
    if (!visible)
        json["visible"] = false;
    if (type == ElementType::Line) {
        json["lineWidth"] = lineWidth;
        json["linePosition"] = QLatin1String(linePositionNames[static_cast<int>(linePosition)]);
    }
    if (type == ElementType::Image) {
        json["stretch"] = stretch;
        // JSON holds only text, so the picture bytes are stored as Base64 in Latin-1.
        if (!image.isEmpty())
            json["image"] = QString::fromLatin1(image.toBase64());
    }
    return json;
}

ReportElement ReportElement::fromJson(const QJsonObject &json)
{
    ReportElement e;
    const QString typeText = json["type"].toString();
    if (!typeFromName(typeText, e.type))
        throw ReportTemplateError(
            QStringLiteral("Tipo de elemento desconhecido no relatório: \"%1\".").arg(typeText));
    e.name = json["name"].toString();
    // A missing left or top reads as 0, while a missing width or height keeps the struct defaults
    // of 20 and 5 mm.
    e.left = json["left"].toDouble();
    e.top = json["top"].toDouble();
    e.width = json["width"].toDouble(e.width);
    e.height = json["height"].toDouble(e.height);
    e.text = json["text"].toString();
    e.pipeline = json["pipeline"].toString();
    e.field = json["field"].toString();
    e.variable = json["variable"].toString();
    e.displayFormat = json["format"].toString();
    // A missing "font" key gives fontFromJson an empty object, hence the default font. Line and
    // image elements therefore still get a font.
    e.font = fontFromJson(json["font"].toObject());
    e.alignment = enumFromName(json["alignment"].toString(), alignmentNames, ElementAlignment::Left);
    // A missing rotation reads as 0. Any other value, such as 180, throws with the element's name
    // in the message.
    e.rotation = json["rotation"].toInt(0);
    if (e.rotation != 0 && e.rotation != 90)
        throw ReportTemplateError(
            QStringLiteral("O elemento \"%1\" tem rotação %2; só 0 e 90 graus são aceitos.")
                .arg(e.name)
                .arg(e.rotation));
    // transparent, visible and stretch default to true when absent, matching the struct. The other
    // flags default to false.
    e.transparent = json["transparent"].toBool(true);
    e.autoSize = json["autoSize"].toBool();
    e.wordWrap = json["wordWrap"].toBool();
    e.fitText = json["fitText"].toBool();
    e.visible = json["visible"].toBool(true);
    e.lineWidth = json["lineWidth"].toDouble(e.lineWidth);
    e.linePosition = enumFromName(json["linePosition"].toString(), linePositionNames, LinePosition::Top);
    e.stretch = json["stretch"].toBool(true);
    // A missing image gives an empty string, which decodes to an empty byte array.
    e.image = QByteArray::fromBase64(json["image"].toString().toLatin1());
    return e;
}

} // namespace kivo
