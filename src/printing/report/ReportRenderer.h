#pragma once

#include "ReportData.h"
#include "ReportDocument.h"
#include "ReportTemplate.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

namespace kivo {

// Lays a template's bands out on pages with the rows of its pipelines: page header and
// footer on every page, the title first, group headers and footers when a group field
// changes (their sums over the group's rows), a detail band per row of the main pipeline,
// the summary last. Stops at the template's page limit.
class ReportRenderer {
public:
    ReportRenderer(const ReportTemplate &report, const ReportData &data, QDateTime printTime);

    ReportDocument render();
    // Told after each page how many rows of the main pipeline are laid out (the progress of a
    // long run); answering false stops the layout there, keeping the pages finished so far.
    std::function<bool(int rows)> rowsDone;

private:
    struct RowRange {
        int first = 0;
        int last = -1;
    };
    struct Group {
        const ReportBand *header = nullptr;
        const ReportBand *footer = nullptr;
        QString field;
        int firstRow = 0;
    };
    struct PendingPageCount {
        int page;
        int item;
        ReportElement element;
    };

    void buildGroups();
    bool startPage();
    void finishPage();
    bool place(const ReportBand &band, int row, RowRange sumRange);
    bool fits(double height) const;
    void emitElement(const ReportElement &element, double bandTop, int row, RowRange sumRange);
    QVariant fieldValue(const ReportElement &element, int row) const;
    QVariant sumValue(const ReportElement &element, RowRange range) const;
    QString variableText(const QString &variable, int pageCount) const;
    QRectF autoSized(const ReportElement &element, QRectF rect, const QString &text) const;
    bool openGroups(int fromLevel, int row);
    bool closeGroups(int fromLevel, int lastRow);

    const ReportTemplate &m_template;
    const ReportData &m_data;
    QDateTime m_printTime;
    const DataPipeline *m_main = nullptr;
    const ReportBand *m_pageHeader = nullptr;
    const ReportBand *m_pageFooter = nullptr;
    std::vector<Group> m_groups;

    ReportDocument m_document;
    double m_y = 0;
    double m_footerTop = 0;
    bool m_pageOpen = false;
    bool m_bandsOnPage = false;
    bool m_stopped = false;
    int m_pageFirstRow = 0;
    int m_lastRowPlaced = -1;
    std::vector<PendingPageCount> m_pageCounts;
};

} // namespace kivo
