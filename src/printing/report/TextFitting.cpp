#include "TextFitting.h"

#include "ReportFonts.h"

#include <algorithm>
#include <vector>

namespace kivo {

namespace {

constexpr double epsilon = 0.01;

// A rectangle seen along a line of text: `start`..`end` in the direction the text runs,
// `top`..`bottom` across it. A text turned by 90 degrees runs from the bottom of the page
// upwards, so along its line the page's y is reversed.
struct LineSpan {
    double start;
    double end;
    double top;
    double bottom;
};

LineSpan alongLine(const QRectF &r, int rotation)
{
    if (rotation == 90)
        return {-r.bottom(), -r.top(), r.left(), r.right()};
    return {r.left(), r.right(), r.top(), r.bottom()};
}

QRectF onPage(const LineSpan &s, int rotation)
{
    if (rotation == 90)
        return QRectF(QPointF(s.top, -s.end), QPointF(s.bottom, -s.start));
    return QRectF(QPointF(s.start, s.top), QPointF(s.end, s.bottom));
}

// Start and end of a text of `length` laid in `span` by its alignment.
std::pair<double, double> aligned(const LineSpan &span, double length, ElementAlignment alignment)
{
    switch (alignment) {
    case ElementAlignment::Right: return {span.end - length, span.end};
    case ElementAlignment::Center: {
        const double middle = (span.start + span.end) / 2;
        return {middle - length / 2, middle + length / 2};
    }
    case ElementAlignment::Left: break;
    }
    return {span.start, span.start + length};
}

bool isSingleLineText(const RenderedItem &item)
{
    return item.kind == RenderedItem::Kind::Text && !item.wordWrap;
}

bool printsNothing(const RenderedItem &item)
{
    return item.kind == RenderedItem::Kind::Text && item.text.trimmed().isEmpty();
}

// The largest size, in tenths of a point, at which the text is no longer than `room`, and
// never below `smallest`.
double fittingPointSize(const ReportFont &font, const QString &text, double room, double smallest)
{
    ReportFont trial = font;
    const double length = ReportFonts::textWidth(font, text);
    trial.pointSize = std::max(std::floor(font.pointSize * std::max(room, 0.0) / length * 10) / 10, smallest);
    while (trial.pointSize > smallest && ReportFonts::textWidth(trial, text) > room + epsilon)
        trial.pointSize = std::max(trial.pointSize - 0.1, smallest);
    return trial.pointSize;
}

// The longest beginning of the text that is no longer than `room`.
QString fittingStart(const ReportFont &font, const QString &text, double room)
{
    qsizetype count = text.size();
    while (count > 0 && ReportFonts::textWidth(font, text.left(count)) > room + epsilon)
        --count;
    return text.left(count);
}

class LineFitter {
public:
    LineFitter(RenderedPage &page, const ReportPage &paper) : m_page(page), m_paper(paper)
    {
        m_ink.reserve(page.items.size());
        for (const RenderedItem &item : page.items)
            m_ink.push_back(TextFitting::inkRect(item));
    }

    void fit(int index)
    {
        RenderedItem &item = m_page.items[index];
        const LineSpan box = alongLine(item.rect, item.rotation);
        double freeStart = 0;
        double freeEnd = 0;
        freeRoom(index, box, freeStart, freeEnd);

        const double length = ReportFonts::textWidth(item.font, item.text);
        LineSpan placed = box;
        switch (item.alignment) {
        case ElementAlignment::Left:
            placed.end = std::min(std::max(box.end, box.start + length), freeEnd);
            break;
        case ElementAlignment::Right:
            // A box that runs into the next element ends before it, as on the left.
            placed.end = std::max(std::min(box.end, freeEnd), box.start);
            placed.start = std::max(std::min(box.start, placed.end - length), freeStart);
            break;
        case ElementAlignment::Center: {
            const double middle = (box.start + box.end) / 2;
            const double half = std::min({std::max(box.end - box.start, length) / 2, middle - freeStart, freeEnd - middle});
            placed.start = middle - std::max(half, 0.0);
            placed.end = middle + std::max(half, 0.0);
            break;
        }
        }
        if (placed.end < placed.start)
            placed.end = placed.start;
        const double room = placed.end - placed.start;
        if (length > room + epsilon) {
            const double before = ReportFonts::ascent(item.font);
            const double smallest = std::min(item.font.pointSize, TextFitting::smallestLegiblePointSize);
            item.font.pointSize = fittingPointSize(item.font, item.text, room, smallest);
            const double smallLength = ReportFonts::textWidth(item.font, item.text);
            // Still too long: a text laid from the left starts earlier, into the free room
            // before its box, as far as it needs; when even that is too short it keeps its
            // place and is cut.
            if (item.alignment == ElementAlignment::Left && placed.end - smallLength >= freeStart - epsilon)
                placed.start = std::min(placed.start, placed.end - smallLength);
            if (smallLength > placed.end - placed.start + epsilon) {
                item.text = fittingStart(item.font, item.text, room);
                item.cut = true;
            }
            // The smaller text keeps the baseline of its line.
            placed.top = std::min(placed.top + before - ReportFonts::ascent(item.font), placed.bottom);
        }
        item.rect = onPage(placed, item.rotation);
        m_ink[index] = TextFitting::inkRect(item);
    }

private:
    // The stretch of the item's line that nothing else prints on, seen from its box.
    void freeRoom(int index, const LineSpan &box, double &freeStart, double &freeEnd) const
    {
        const RenderedItem &item = m_page.items[index];
        const ReportMargins &m = m_paper.margins;
        const LineSpan page =
            alongLine(QRectF(QPointF(m.left, m.top), QPointF(m_paper.width - m.right, m_paper.height - m.bottom)),
                      item.rotation);
        freeStart = page.start;
        freeEnd = page.end;
        for (int other = 0; other < m_page.items.size(); ++other) {
            const RenderedItem &o = m_page.items[other];
            if (other == index || printsNothing(o) || coveredByDesign(item, index, o, other))
                continue;
            const LineSpan span = alongLine(m_ink[other], item.rotation);
            if (std::min(span.bottom, box.bottom) - std::max(span.top, box.top) <= epsilon)
                continue; // not on this line
            // What starts inside the box comes after the text, whatever its alignment: a
            // right-aligned city ends before the day printed inside its box.
            if (span.start > box.start + epsilon)
                freeEnd = std::min(freeEnd, span.start - TextFitting::gapMm);
            else if (span.end < box.end - epsilon)
                freeStart = std::max(freeStart, span.end + TextFitting::gapMm);
        }
    }

    // An opaque text drawn over a transparent one (the "##" fill behind an amount line) is
    // meant to hide it.
    static bool coveredByDesign(const RenderedItem &item, int index, const RenderedItem &o, int other)
    {
        return item.opaque && !o.opaque && other < index && o.rect.intersects(item.rect);
    }

    RenderedPage &m_page;
    const ReportPage &m_paper;
    std::vector<QRectF> m_ink; // measured once a page: text measuring is the costly part
};

} // namespace

QRectF TextFitting::inkRect(const RenderedItem &item)
{
    if (!isSingleLineText(item))
        return item.rect;
    const LineSpan box = alongLine(item.rect, item.rotation);
    const double length = std::min(ReportFonts::textWidth(item.font, item.text), box.end - box.start);
    const auto [start, end] = aligned(box, length, item.alignment);
    return onPage({start, end, box.top, box.bottom}, item.rotation);
}

void TextFitting::apply(RenderedPage &page, const ReportPage &paper)
{
    LineFitter fitter(page, paper);
    for (int i = 0; i < page.items.size(); ++i)
        if (page.items[i].fitText && isSingleLineText(page.items[i]) && !printsNothing(page.items[i]))
            fitter.fit(i);
}

} // namespace kivo
