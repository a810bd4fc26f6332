#pragma once

#include <QJsonObject>
#include <QSizeF>
#include <QString>

namespace kivo {

struct ReportMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The paper of a report, in millimetres. The size is as the page is seen (width across).
struct ReportPage {
    QString paperName = QStringLiteral("A4");
    QString bin;
    double width = 210;
    double height = 297;
    ReportMargins margins;

    QSizeF size() const { return {width, height}; }

    QJsonObject toJson() const;
    static ReportPage fromJson(const QJsonObject &json);
};

} // namespace kivo
