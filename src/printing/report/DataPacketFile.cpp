/*
 * Writes and reads a small XML data format. A DADOS root carries the format name, a CAMPOS list
 * declares each field's name, type and optional size, and REGISTROS holds one REGISTRO per row
 * with an element per non-null field. write turns each value into text by its declared type and
 * hands the bytes to FileWriter. read parses each element with the type declared for its name, so
 * CAMPOS must come before REGISTROS. A malformed file throws Error.
 */
#include "DataPacketFile.h"

#include "Error.h"
#include "files/FileWriter.h"
#include "firebird/Numeric.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>
#include <optional>

namespace kivo {

namespace {

using FieldType = DataPacketFile::FieldType;

const QString formatName = QStringLiteral("kivo-dados");
// typeName and typeFromName map by position, so each name stands for the FieldType of the same
// index.
constexpr std::array<const char *, 6> typeNames{"texto", "memo", "data", "moeda", "inteiro", "real"};
constexpr int currencyScale = -4;

QString typeName(FieldType type)
{
    return QLatin1String(typeNames[static_cast<int>(type)]);
}

bool typeFromName(QStringView name, FieldType &type)
{
    for (std::size_t i = 0; i < typeNames.size(); ++i) {
        if (name == QLatin1String(typeNames[i])) {
            type = static_cast<FieldType>(i);
            return true;
        }
    }
    return false;
}

// A currency value is read back as at most 18 digits, four of them decimals: amounts below a
// hundred trillion either way. A number beyond that (or not a number) has no currency text.
std::optional<QString> currencyText(const QVariant &value)
{
    constexpr long double limit = 1e18L;
    if (value.metaType() == QMetaType::fromType<Numeric>()) {
        const Numeric n = value.value<Numeric>();
        // The check is made on the value moved to four decimals. For example, value 12345 at scale
        // -2 becomes 1234500, well below the limit.
        if (!(std::abs(static_cast<long double>(n.value) * std::pow(10.0L, n.scale - currencyScale)) < limit))
            return std::nullopt;
        return Numeric{n.rescaled(currencyScale), currencyScale}.toString();
    }
    // Other types go through double: 1.5 becomes 15000 at scale -4.
    const long double scaled = static_cast<long double>(value.toDouble()) * 10000;
    if (!(std::abs(scaled) < limit))
        return std::nullopt;
    return Numeric{std::llround(scaled), currencyScale}.toString();
}

std::optional<QString> valueText(const DataPacketFile::Field &field, const QVariant &value)
{
    switch (field.type) {
    case FieldType::Text: {
        const QString text = value.toString();
        // A size of 0 means no limit.
        return field.size > 0 ? text.left(field.size) : text;
    }
    case FieldType::Memo:
        return value.toString();
    case FieldType::Date:
        // An invalid date is written as an empty string.
        return value.toDate().toString(Qt::ISODate);
    case FieldType::Currency:
        return currencyText(value);
    case FieldType::Integer:
        return QString::number(value.toLongLong());
    case FieldType::Float:
        // 17 significant digits let the double be read back unchanged.
        return QString::number(value.toDouble(), 'g', 17);
    }
    return QString();
}

QVariant parseValue(FieldType type, const QString &text)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return text;
    case FieldType::Date:
        return QDate::fromString(text, Qt::ISODate);
    case FieldType::Currency:
        if (const auto n = Numeric::parse(text))
            return QVariant::fromValue(*n);
        // Text that does not parse as a number reads back as a null value.
        return {};
    case FieldType::Integer:
        return text.toLongLong();
    case FieldType::Float:
        return text.toDouble();
    }
    return {};
}

// XML readers turn CR LF into LF; a CR written as a character reference survives.
void writeValue(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(name);
    // For example, "A\r\nB" is written as "A", a #13 reference, then "\nB".
    const QStringList parts = text.split(QLatin1Char('\r'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        xml.writeCharacters(parts[i]);
    }
    xml.writeEndElement();
}

[[noreturn]] void invalidFile(const QString &path)
{
    throw Error(QStringLiteral("O arquivo \"%1\" não contém dados de impressão válidos.").arg(QFileInfo(path).fileName()));
}

} // namespace

void DataPacketFile::write(const QString &path, const QList<Field> &fields, const QList<QVariantMap> &rows)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DADOS"));
    xml.writeAttribute(QStringLiteral("formato"), formatName);
    xml.writeAttribute(QStringLiteral("versao"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("CAMPOS"));
    for (const auto &field : fields) {
        xml.writeEmptyElement(QStringLiteral("CAMPO"));
        xml.writeAttribute(QStringLiteral("nome"), field.name);
        xml.writeAttribute(QStringLiteral("tipo"), typeName(field.type));
        if (field.size > 0)
            xml.writeAttribute(QStringLiteral("tamanho"), QString::number(field.size));
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("REGISTROS"));
    for (const auto &row : rows) {
        xml.writeStartElement(QStringLiteral("REGISTRO"));
        for (const auto &field : fields) {
            const QVariant value = row.value(field.name);
            // Null or invalid values are left out, so they come back absent from the row.
            if (value.isNull() || !value.isValid())
                continue;
            const std::optional<QString> text = valueText(field, value);
            // Only a currency value can fail here, when it is beyond the limit or not a number.
            if (!text)
                throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": o valor %2 do campo %3 "
                                           "excede o limite de um valor monetário.")
                                .arg(QFileInfo(path).fileName(), value.toString(), field.name));
            writeValue(xml, field.name, *text);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The cheque data are the station's: its users alone read them.
    FileWriter::write(path, bytes, FileWriter::Readers::Station);
}

DataPipeline DataPacketFile::read(const QString &path, const QString &pipelineName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(QFileInfo(path).fileName()));
    QXmlStreamReader xml(&file);
    // The root must be DADOS with the expected format; the version attribute is not checked.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DADOS") ||
        xml.attributes().value("formato") != formatName)
        invalidFile(path);

    QHash<QString, FieldType> types;
    DataPipeline pipeline{pipelineName, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("CAMPOS")) {
            while (xml.readNextStartElement()) {
                FieldType type;
                // An unknown type name makes the whole file invalid.
                if (!typeFromName(xml.attributes().value("tipo"), type))
                    invalidFile(path);
                types.insert(xml.attributes().value("nome").toString(), type);
                xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("REGISTROS")) {
            while (xml.readNextStartElement()) {
                QVariantMap row;
                while (xml.readNextStartElement()) {
                    const QString name = xml.name().toString();
                    // The #13 references are read back as carriage returns.
                    const QString text = xml.readElementText();
                    // A value whose name no CAMPO declared makes the file invalid.
                    if (!types.contains(name))
                        invalidFile(path);
                    row.insert(name, parseValue(types.value(name), text));
                }
                pipeline.rows.append(row);
            }
        } else {
            // Any other element under the root is skipped.
            xml.skipCurrentElement();
        }
    }
    // XML syntax errors end the loop early and are caught here.
    if (xml.hasError())
        invalidFile(path);
    return pipeline;
}

} // namespace kivo
