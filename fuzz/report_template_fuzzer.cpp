// Report templates as stored in RB_RELATORIOS and in ".RTM" files: any bytes. A template that
// is read is saved again unchanged, and its saved form is read back.
#include "FuzzInput.h"
#include "ReportTemplate.h"
#include "ReportTemplateError.h"

using namespace kivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ReportTemplate::isTemplate(bytes);
    ReportTemplate design;
    try {
        design = ReportTemplate::fromJson(bytes);
    } catch (const ReportTemplateError &) {
        return 0;
    }
    const QByteArray saved = design.toJson();
    const ReportTemplate reread = ReportTemplate::fromJson(saved);
    KIVO_FUZZ_CHECK(ReportTemplate::isTemplate(saved));
    KIVO_FUZZ_CHECK(reread.toJson() == saved);
    return 0;
}
