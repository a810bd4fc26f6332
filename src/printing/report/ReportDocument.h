#pragma once

#include "ReportElement.h"
#include "ReportPage.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace kivo {

// One thing drawn on a rendered page; the rectangle is in millimetres from the page's
// top-left corner.
struct RenderedItem {
    enum class Kind { Text, Line, Image };
    Kind kind = Kind::Text;
    QString name;  // the element it came from
    QString field; // the data field it prints, if any
    QRectF rect;
    QString text;
    ReportFont font;
    ElementAlignment alignment = ElementAlignment::Left;
    int rotation = 0;
    bool opaque = false;
    bool wordWrap = false;
    bool fitText = false;
    // Too long to print whole even at the smallest legible size: `text` holds what prints.
    bool cut = false;
    double lineWidth = 0;
    QImage image;
    bool stretch = true;
};

struct RenderedPage {
    QList<RenderedItem> items;
    QList<int> rows; // the rows of the main pipeline whose detail band is on this page

    const RenderedItem *find(const QString &name) const;
};

// A finished report: the pages ready to be drawn on any device.
struct ReportDocument {
    QString title;
    ReportPage page;
    int zoomPercent = 100;
    // Each page holds cheques, which leave the program only as a print the register keeps:
    // the print dialog prints one copy, and a PDF saved from the preview is marked as a copy.
    bool chequePages = false;
    QList<RenderedPage> pages;
};

} // namespace kivo
