#pragma once

#include "report/ReportElement.h"

#include <vector>

class QMimeData;

namespace kivo {

// Elements copied in the designer travel through the system clipboard as JSON, so they can
// be pasted into another template, also in another designer window.
class ElementClipboard {
public:
    static inline const QString mimeType = QStringLiteral("application/x-kivo-report-elements");

    static void copy(const std::vector<ReportElement> &elements);
    static bool hasElements();
    // The copied elements; throws ReportTemplateError when the clipboard holds damaged
    // elements or elements of a type this engine does not know.
    static std::vector<ReportElement> paste();

    static QMimeData *toMimeData(const std::vector<ReportElement> &elements);
    static std::vector<ReportElement> fromMimeData(const QMimeData &mime);
};

} // namespace kivo
