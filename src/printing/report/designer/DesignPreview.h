#pragma once

#include "report/ReportData.h"
#include "report/ReportDocument.h"
#include "report/ReportTemplate.h"

#include <QDateTime>

namespace kivo {

class DesignLayout;

// The elements of a design as they will print, with the first rows of the sample data,
// placed where the designer shows their bands. A data element without a value shows its
// field's name, so it can still be seen and picked.
class DesignPreview {
public:
    static RenderedPage render(const ReportTemplate &design, const DesignLayout &layout, const ReportData &sample,
                               const QDateTime &printTime);
};

} // namespace kivo
