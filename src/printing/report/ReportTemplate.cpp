/*
 * Reads and writes report templates as a JSON object tagged with a format name and version, and
 * finds bands and elements in them. fromJson checks the tag and refuses a newer version before
 * reading each part, and fromFile adds the file's name to its errors; toJson writes the same keys
 * back with the current version.
 */
#include "ReportTemplate.h"

#include "ReportTemplateError.h"
#include "files/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace kivo {

namespace {
const QString formatName = QStringLiteral("kivo-report");
constexpr int formatVersion = 1;

// A parse error or a document that is not an object gives an empty object, whose missing "format"
// then fails every template check.
QJsonObject parseObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    return document.object();
}
} // namespace

// Returns the first band of the type; the const form reuses it through const_cast and only reads.
ReportBand *ReportTemplate::band(BandType type)
{
    for (auto &b : bands)
        if (b.type == type)
            return &b;
    return nullptr;
}

const ReportBand *ReportTemplate::band(BandType type) const
{
    return const_cast<ReportTemplate *>(this)->band(type);
}

// The reference points into bands, so a later push into that vector can move the band it names.
ReportBand &ReportTemplate::addBand(BandType type, double height)
{
    ReportBand b;
    b.type = type;
    b.height = height;
    bands.push_back(std::move(b));
    return bands.back();
}

ReportElement *ReportTemplate::element(const QString &name)
{
    for (auto &b : bands)
        if (ReportElement *e = b.element(name))
            return e;
    return nullptr;
}

const ReportElement *ReportTemplate::element(const QString &name) const
{
    return const_cast<ReportTemplate *>(this)->element(name);
}

QByteArray ReportTemplate::toJson() const
{
    QJsonArray bandList;
    for (const auto &b : bands)
        bandList.append(b.toJson());
    QJsonObject json{{"format", formatName},   {"version", formatVersion}, {"name", name},
                     {"page", page.toJson()}, {"pipeline", mainPipeline}, {"pageLimit", pageLimit},
                     {"zoom", zoomPercent},   {"bands", bandList}};
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

bool ReportTemplate::isTemplate(const QByteArray &bytes)
{
    return parseObject(bytes)["format"].toString() == formatName;
}

ReportTemplate ReportTemplate::fromJson(const QByteArray &bytes)
{
    const QJsonObject json = parseObject(bytes);
    if (json["format"].toString() != formatName)
        throw ReportTemplateError(QStringLiteral("O conteúdo não é um modelo de relatório do KIVO."));
    // Only a newer version is refused; an older one, or a missing version read as 0, loads.
    if (json["version"].toInt() > formatVersion)
        throw ReportTemplateError(
            QStringLiteral("O modelo de relatório foi gravado por uma versão mais nova do sistema."));
    ReportTemplate t;
    t.name = json["name"].toString();
    t.page = ReportPage::fromJson(json["page"].toObject());
    t.mainPipeline = json["pipeline"].toString();
    // Missing keys take defaults: no page limit, a zoom of 100.
    t.pageLimit = json["pageLimit"].toInt();
    t.zoomPercent = json["zoom"].toInt(100);
    for (const auto &value : json["bands"].toArray())
        t.bands.push_back(ReportBand::fromJson(value.toObject()));
    return t;
}

ReportTemplate ReportTemplate::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportTemplateError(
            QStringLiteral("Não foi possível ler o modelo de relatório \"%1\".").arg(QFileInfo(path).fileName()));
    // A broken file's error keeps its reason and adds the file's name.
    try {
        return fromJson(file.readAll());
    } catch (const ReportTemplateError &error) {
        throw ReportTemplateError(QStringLiteral("O arquivo \"%1\" não pôde ser carregado: %2")
                                      .arg(QFileInfo(path).fileName(), error.message()));
    }
}

void ReportTemplate::saveToFile(const QString &path) const
{
    FileWriter::write(path, toJson());
}

} // namespace kivo
