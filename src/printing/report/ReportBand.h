#pragma once

#include "ReportElement.h"

#include <QJsonObject>
#include <vector>

namespace kivo {

enum class BandType { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

// A horizontal strip of the page printed as a whole. Group headers and footers name the
// field of the main pipeline whose change starts a new group; the order of the group
// headers in the template gives the nesting, outermost first.
struct ReportBand {
    BandType type = BandType::Detail;
    double height = 10; // millimetres
    QString groupField;
    bool newPageOnGroup = false; // a group header that starts each group on a new page
    std::vector<ReportElement> elements;

    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;

    QJsonObject toJson() const;
    static ReportBand fromJson(const QJsonObject &json);

    static QString typeName(BandType type);
};

} // namespace kivo
