/*
 * Turns a report template and its data into a ReportDocument of placed items, page by page.
 * render() walks the main pipeline's rows, closing and opening groups when a group field changes,
 * and places each band through place(), which starts a new page when the band no longer fits above
 * the page footer. startPage() and finishPage() add the page bands and fit each finished page's
 * text; the page limit or a false answer from rowsDone sets m_stopped, after which every placement
 * fails. Items that show the page count are recorded as they are laid out and filled in once the
 * last page is known.
 */
#include "ReportRenderer.h"

#include "DisplayFormat.h"
#include "ReportFonts.h"
#include "TextFitting.h"
#include "firebird/Numeric.h"

namespace kivo {

namespace {

bool needsPageCount(const QString &variable)
{
    return variable == QLatin1String("PageCount") || variable == QLatin1String("PageNoDesc");
}

// Adds numbers exactly when they are integers or scaled numerics, as doubles otherwise.
class Sum {
public:
    void add(const QVariant &v)
    {
        if (v.isNull() || !v.isValid())
            return;
        if (v.metaType() == QMetaType::fromType<Numeric>()) {
            const Numeric n = v.value<Numeric>();
            if (n.scale < m_exact.scale) {
                m_exact.value = m_exact.rescaled(n.scale);
                m_exact.scale = n.scale;
            }
            m_exact.value += n.rescaled(m_exact.scale);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            m_exact.value += Numeric{v.toLongLong(), 0}.rescaled(m_exact.scale);
        } else {
            m_double += v.toDouble();
            m_hasDouble = true;
        }
    }
    // Once any value went to the double part, the result is a double of both parts; otherwise it
    // stays a Numeric, the default one when nothing was added.
    QVariant value() const
    {
        if (m_hasDouble)
            return m_double + m_exact.toDouble();
        return QVariant::fromValue(m_exact);
    }

private:
    Numeric m_exact;
    double m_double = 0;
    bool m_hasDouble = false;
};

} // namespace

ReportRenderer::ReportRenderer(const ReportTemplate &report, const ReportData &data, QDateTime printTime)
    : m_template(report), m_data(data), m_printTime(std::move(printTime))
{
    m_main = m_data.pipeline(m_template.mainPipeline);
    m_pageHeader = m_template.band(BandType::PageHeader);
    m_pageFooter = m_template.band(BandType::PageFooter);
    const ReportPage &page = m_template.page;
    // Bands must end at this y: a page 297 high with a bottom margin of 10 and a footer 15 high
    // gives 272.
    m_footerTop = page.height - page.margins.bottom - (m_pageFooter ? m_pageFooter->height : 0);
    buildGroups();
}

void ReportRenderer::buildGroups()
{
    // Groups take the order of their headers in the template, level 0 outermost. A footer joins
    // the first group of its field; a footer with no such header becomes a group of its own after
    // them.
    for (const auto &band : m_template.bands)
        if (band.type == BandType::GroupHeader)
            m_groups.push_back({&band, nullptr, band.groupField, 0});
    for (const auto &band : m_template.bands) {
        if (band.type != BandType::GroupFooter)
            continue;
        auto it = std::find_if(m_groups.begin(), m_groups.end(),
                               [&](const Group &g) { return g.field == band.groupField; });
        if (it != m_groups.end())
            it->footer = &band;
        else
            m_groups.push_back({nullptr, &band, band.groupField, 0});
    }
}

ReportDocument ReportRenderer::render()
{
    m_document = {};
    m_document.title = m_template.name;
    m_document.page = m_template.page;
    m_document.zoomPercent = m_template.zoomPercent;
    const int rowCount = m_main ? int(m_main->rows.size()) : 0;

    startPage();
    if (const ReportBand *title = m_template.band(BandType::Title))
        place(*title, rowCount > 0 ? 0 : -1, {0, rowCount - 1});

    if (const ReportBand *detail = m_template.band(BandType::Detail); detail || !m_groups.empty()) {
        for (int row = 0; row < rowCount && !m_stopped; ++row) {
            // Row 0 opens every group; later rows look for the outermost level whose value differs
            // from the row before, -1 meaning none changed.
            int changed = row == 0 ? 0 : -1;
            for (int level = 0; changed < 0 && level < int(m_groups.size()); ++level) {
                const QString &field = m_groups[level].field;
                if (m_main->rows[row].value(field) != m_main->rows[row - 1].value(field))
                    changed = level;
            }
            // Groups close inner to outer and reopen from the changed level, so an outer change
            // restarts every inner group too: with groups Region and City, a new City alone redoes
            // level 1, a new Region redoes both.
            if (row > 0 && changed >= 0 && !closeGroups(changed, row - 1))
                break;
            if (changed >= 0 && !openGroups(changed, row))
                break;
            if (detail && !place(*detail, row, {0, row}))
                break;
            if (detail)
                m_document.pages.last().rows.append(row);
            m_lastRowPlaced = row;
        }
        if (!m_stopped && rowCount > 0)
            closeGroups(0, rowCount - 1);
    }
    if (const ReportBand *summary = m_template.band(BandType::Summary); summary && !m_stopped)
        place(*summary, rowCount - 1, {0, rowCount - 1});
    if (m_pageOpen)
        finishPage();

    const int pageCount = int(m_document.pages.size());
    // The total is known only now; for PageNoDesc "%PAGE%" becomes the item's own page counted
    // from 1, so the second of five pages reads "Página 2 de 5".
    for (const auto &pending : m_pageCounts)
        m_document.pages[pending.page].items[pending.item].text =
            variableText(pending.element.variable, pageCount)
                .replace(QLatin1String("%PAGE%"), QString::number(pending.page + 1));
    return m_document;
}

bool ReportRenderer::openGroups(int fromLevel, int row)
{
    for (int level = fromLevel; level < int(m_groups.size()); ++level) {
        Group &group = m_groups[level];
        group.firstRow = row;
        if (!group.header)
            continue;
        // A new page starts only when this one already holds a band, so a group never leaves a
        // page empty.
        if (group.header->newPageOnGroup && m_bandsOnPage) {
            finishPage();
            if (!startPage())
                return false;
        }
        if (!place(*group.header, row, {row, row}))
            return false;
    }
    return true;
}

bool ReportRenderer::closeGroups(int fromLevel, int lastRow)
{
    // Innermost footer first; each sums from its group's first row to lastRow.
    for (int level = int(m_groups.size()) - 1; level >= fromLevel; --level) {
        const Group &group = m_groups[level];
        if (group.footer && !place(*group.footer, lastRow, {group.firstRow, lastRow}))
            return false;
    }
    return true;
}

bool ReportRenderer::startPage()
{
    if (m_stopped)
        return false;
    if (m_template.pageLimit > 0 && int(m_document.pages.size()) >= m_template.pageLimit) {
        m_stopped = true;
        return false;
    }
    m_document.pages.append(RenderedPage{});
    m_pageOpen = true;
    m_bandsOnPage = false;
    // The next row to be placed; page header fields read it, and their sums get an empty range
    // (last before first), adding nothing.
    m_pageFirstRow = m_lastRowPlaced + 1;
    m_y = m_template.page.margins.top;
    if (m_pageHeader) {
        for (const auto &e : m_pageHeader->elements)
            emitElement(e, m_y, m_pageFirstRow, {m_pageFirstRow, m_pageFirstRow - 1});
        m_y += m_pageHeader->height;
    }
    return true;
}

void ReportRenderer::finishPage()
{
    // The footer reads the last row placed and sums from the page's first row to it, giving a page
    // total.
    if (m_pageFooter)
        for (const auto &e : m_pageFooter->elements)
            emitElement(e, m_footerTop, m_lastRowPlaced, {m_pageFirstRow, m_lastRowPlaced});
    TextFitting::apply(m_document.pages.last(), m_template.page);
    m_pageOpen = false;
    // rowsDone gets the number of rows laid out so far; false stops after this page, which is
    // kept.
    if (rowsDone && !rowsDone(m_lastRowPlaced + 1))
        m_stopped = true;
}

bool ReportRenderer::fits(double height) const
{
    // The tolerance lets a band ending exactly at the footer top fit despite rounding.
    return m_y + height <= m_footerTop + 1e-6;
}

bool ReportRenderer::place(const ReportBand &band, int row, RowRange sumRange)
{
    if (m_stopped)
        return false;
    // On a page with no band yet, a band too tall is placed anyway, overflowing, since a new page
    // would give it no more room.
    if (!fits(band.height) && m_bandsOnPage) {
        finishPage();
        if (!startPage())
            return false;
    }
    for (const auto &e : band.elements)
        emitElement(e, m_y, row, sumRange);
    m_y += band.height;
    m_bandsOnPage = true;
    return true;
}

QVariant ReportRenderer::fieldValue(const ReportElement &element, int row) const
{
    // Other pipelines are read at their first row whatever the row; a missing or empty pipeline or
    // a row out of range gives an invalid value.
    const DataPipeline *pipeline = element.pipeline.isEmpty() ? m_main : m_data.pipeline(element.pipeline);
    if (!pipeline || pipeline->rows.isEmpty())
        return {};
    if (pipeline != m_main)
        row = 0;
    if (row < 0 || row >= pipeline->rows.size())
        return {};
    return pipeline->rows[row].value(element.field);
}

QVariant ReportRenderer::sumValue(const ReportElement &element, RowRange range) const
{
    const DataPipeline *pipeline = element.pipeline.isEmpty() ? m_main : m_data.pipeline(element.pipeline);
    Sum sum;
    if (pipeline)
        for (int row = qMax(0, range.first); row <= range.last && row < pipeline->rows.size(); ++row)
            sum.add(pipeline->rows[row].value(element.field));
    return sum.value();
}

QString ReportRenderer::variableText(const QString &variable, int pageCount) const
{
    // During layout the current page is the last one, so the count is its number: on the third
    // page, "3". Unknown variables give empty text.
    if (variable == QLatin1String("PageNo"))
        return QString::number(m_document.pages.size());
    if (variable == QLatin1String("PageCount"))
        return QString::number(pageCount);
    if (variable == QLatin1String("PageNoDesc"))
        return QStringLiteral("Página %PAGE% de %1").arg(pageCount);
    if (variable == QLatin1String("Date"))
        return m_printTime.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (variable == QLatin1String("Time"))
        return m_printTime.time().toString(QStringLiteral("hh:mm"));
    if (variable == QLatin1String("DateTime"))
        return m_printTime.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return {};
}

QRectF ReportRenderer::autoSized(const ReportElement &e, QRectF rect, const QString &text) const
{
    const double length = ReportFonts::textWidth(e.font, text);
    // Turned text runs bottom-up: the box keeps its width, its height becomes the text length,
    // left alignment starts at the bottom and right at the top.
    if (e.rotation == 90) {
        // The text starts at the bottom of the box.
        const double top = e.alignment == ElementAlignment::Right    ? rect.top()
                           : e.alignment == ElementAlignment::Center ? rect.center().y() - length / 2
                                                                     : rect.bottom() - length;
        return {rect.left(), top, rect.width(), length};
    }
    const double left = e.alignment == ElementAlignment::Right    ? rect.right() - length
                        : e.alignment == ElementAlignment::Center ? rect.center().x() - length / 2
                                                                  : rect.left();
    return {left, rect.top(), length, rect.height()};
}

void ReportRenderer::emitElement(const ReportElement &e, double bandTop, int row, RowRange sumRange)
{
    if (!e.visible)
        return;
    RenderedItem item;
    item.name = e.name;
    item.rect = QRectF(m_template.page.margins.left + e.left, bandTop + e.top, e.width, e.height);
    item.font = e.font;
    item.alignment = e.alignment;
    item.rotation = e.rotation;
    item.opaque = !e.transparent;
    item.wordWrap = e.wordWrap;
    item.fitText = e.fitText;
    switch (e.type) {
    case ElementType::Label:
        item.text = e.text;
        break;
    case ElementType::Memo:
        item.text = e.field.isEmpty() ? e.text : fieldValue(e, row).toString();
        item.wordWrap = true;
        break;
    case ElementType::DataField:
        item.text = formatValue(fieldValue(e, row), e.displayFormat);
        item.field = e.field;
        break;
    case ElementType::Sum:
        item.text = formatValue(sumValue(e, sumRange), e.displayFormat);
        break;
    case ElementType::SystemVariable:
        item.text = variableText(e.variable, 0);
        // A page number may carry a number format, such as "pag 00".
        if (e.variable == QLatin1String("PageNo") && !e.displayFormat.isEmpty())
            item.text = formatValue(item.text.toInt(), e.displayFormat);
        if (needsPageCount(e.variable))
            m_pageCounts.push_back({int(m_document.pages.size()) - 1, int(m_document.pages.last().items.size()), e});
        break;
    case ElementType::Line:
        item.kind = RenderedItem::Kind::Line;
        item.lineWidth = e.lineWidth;
        switch (e.linePosition) {
        case LinePosition::Top: item.rect.setHeight(0); break;
        case LinePosition::Bottom: item.rect.setTop(item.rect.bottom()); break;
        case LinePosition::Left: item.rect.setWidth(0); break;
        case LinePosition::Right: item.rect.setLeft(item.rect.right()); break;
        }
        break;
    case ElementType::Image: {
        item.kind = RenderedItem::Kind::Image;
        item.stretch = e.stretch;
        // The image comes from the row's field bytes or the element's own; bytes that do not
        // decode drop the item.
        const QVariant data = e.field.isEmpty() ? QVariant(e.image) : fieldValue(e, row);
        item.image = QImage::fromData(data.toByteArray());
        if (item.image.isNull())
            return;
        break;
    }
    }
    if (item.kind == RenderedItem::Kind::Text && e.autoSize && !e.wordWrap)
        item.rect = autoSized(e, item.rect, item.text);
    m_document.pages.last().items.append(std::move(item));
}

} // namespace kivo
