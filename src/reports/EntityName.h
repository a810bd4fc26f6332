#pragma once

#include <QString>

namespace kivo {

class TDM;

// The municipality's name (CLNT1 of CADCLI) that the reports print in their header; empty
// when the table holds no row.
QString entityName(TDM &dm);

} // namespace kivo
