#pragma once

#include "report/ReportData.h"
#include "report/ReportTemplate.h"

namespace kivo {

class TDM;

// "BANCOS CADASTRADOS": the list of banks on letter paper, under the entity's header.
class BankListReport {
public:
    static inline const QString banksPipeline = QStringLiteral("Bancos");

    static ReportTemplate design();
    // The banks, the entity ("Cliente") and, when LOGO.MOSTRA is "S", the logo ("Logotipo").
    static ReportData data(TDM &dm);
};

} // namespace kivo
