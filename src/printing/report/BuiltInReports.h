#pragma once

#include "ReportTemplate.h"

#include <QString>

namespace kivo {

// The designs compiled into the program: "RelatorioAvulso", "rel_print", "RelCopia" and
// "RelHist". Names of the pipelines they read:
//   "Cheque"   rows of IMPCHEQUE.XML (pVALOR, pLINHA1, ...)
//   "Copia"    the row of IMPCHEQUE_COPIA.XML (BANCO, AGENCIA, ...)
//   "EMPENHOS" the commitment list of a copy (EMPENHO, PARCELA, VALOR)
class BuiltInReports {
public:
    static inline const QString chequePipeline = QStringLiteral("Cheque");
    static inline const QString copyPipeline = QStringLiteral("Copia");
    static inline const QString commitmentPipeline = QStringLiteral("EMPENHOS");

    // Throws ReportTemplateError for a name without a built-in design.
    static ReportTemplate design(const QString &reportName);
};

} // namespace kivo
