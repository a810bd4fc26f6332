#pragma once

#include "ReportDocument.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace kivo {

// Draws rendered pages on any device: printers, PDF files, images.
class ReportPainter {
public:
    // Draws one page with the painter's origin at the page's top-left corner;
    // `dotsPerMm` is the device resolution.
    static void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm);

    // Sets the device's page to the report's paper (no margins: positions already include
    // them) and draws every page. Returns false when the device cannot be painted on.
    // `pageDone` is told after each page; when it answers false the drawing stops there.
    static bool print(const ReportDocument &document, QPagedPaintDevice &device,
                      const std::function<bool(int done, int total)> &pageDone = {});
    // The same for the listed pages (counted from 0), in order, each page marked with
    // `copyMark` when one is given. Returns how many pages were drawn before `pageDone`
    // stopped the drawing, or nothing when the device cannot be painted on.
    static std::optional<int> printPages(const ReportDocument &document, QPagedPaintDevice &device,
                                         const QList<int> &pages,
                                         const std::function<bool(int done, int total)> &pageDone = {},
                                         const QString &copyMark = {});

    // Writes the document as a PDF file, every page marked with `copyMark` when one is given;
    // throws Error when the file cannot be written.
    static void writePdf(const ReportDocument &document, const QString &path, const QString &copyMark = {});

    // One page as a white image at the given resolution.
    static QImage pageImage(const ReportDocument &document, int page, double dotsPerInch = 150);

    // A printer set to the report's paper and paper bin, with no margins.
    static void setupPrinter(const ReportDocument &document, QPrinter &printer);
};

} // namespace kivo
