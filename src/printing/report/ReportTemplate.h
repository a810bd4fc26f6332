#pragma once

#include "ReportBand.h"
#include "ReportPage.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kivo {

// The design of a report: its paper, its bands and their elements, and the pipeline
// whose rows drive the detail band. The same model is read and written by the renderer,
// the template store, exported ".RTM" files and the designer.
struct ReportTemplate {
    QString name;
    ReportPage page;
    QString mainPipeline;
    int pageLimit = 0; // 0: no limit
    int zoomPercent = 100;
    std::vector<ReportBand> bands;

    ReportBand *band(BandType type);
    const ReportBand *band(BandType type) const;
    ReportBand &addBand(BandType type, double height);
    // The first element of that name in any band.
    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;

    QByteArray toJson() const;
    // Throws ReportTemplateError with a Portuguese text when the bytes are not a template of ours.
    static ReportTemplate fromJson(const QByteArray &bytes);
    // Reads a file or a resource (":/..."); the error names the file.
    static ReportTemplate fromFile(const QString &path);
    // Writes atomically; throws Error when the file cannot be written.
    void saveToFile(const QString &path) const;

    // True when the bytes look like a template of ours (does not check every element).
    static bool isTemplate(const QByteArray &bytes);
};

} // namespace kivo
