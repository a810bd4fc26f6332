/*
 * Moves elements to and from the system clipboard as a compact JSON array of element objects,
 * under a format of its own. copy and paste use the application clipboard, while toMimeData and
 * fromMimeData do the conversion and work without one.
 */
#include "ElementClipboard.h"

#include "report/ReportTemplateError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>

namespace kivo {

namespace {
ReportTemplateError damaged()
{
    return ReportTemplateError(QStringLiteral("Os elementos copiados estão danificados e não podem ser colados."));
}
} // namespace

void ElementClipboard::copy(const std::vector<ReportElement> &elements)
{
    // An empty selection puts nothing on the clipboard, so whatever it held stays there.
    if (!elements.empty())
        QGuiApplication::clipboard()->setMimeData(toMimeData(elements));
}

bool ElementClipboard::hasElements()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(mimeType);
}

std::vector<ReportElement> ElementClipboard::paste()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime ? fromMimeData(*mime) : std::vector<ReportElement>{};
}

QMimeData *ElementClipboard::toMimeData(const std::vector<ReportElement> &elements)
{
    QJsonArray list;
    for (const auto &e : elements)
        list.append(e.toJson());
    // The clipboard takes ownership of the returned object.
    auto *mime = new QMimeData;
    mime->setData(mimeType, QJsonDocument(list).toJson(QJsonDocument::Compact));
    return mime;
}

std::vector<ReportElement> ElementClipboard::fromMimeData(const QMimeData &mime)
{
    // Clipboard content of another kind is not an error; it simply gives no elements.
    if (!mime.hasFormat(mimeType))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(mime.data(mimeType));
    // Anything but an array of objects throws.
    if (!document.isArray())
        throw damaged();
    std::vector<ReportElement> elements;
    for (const auto &value : document.array()) {
        if (!value.isObject())
            throw damaged();
        elements.push_back(ReportElement::fromJson(value.toObject()));
    }
    return elements;
}

} // namespace kivo
