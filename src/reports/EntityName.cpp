/*
 * Reads CLNT1 from qrCliente, opening the query only when it was closed and closing it again
 * afterwards, so the query's previous state is kept.
 */
#include "EntityName.h"

#include "module/TDM.h"

namespace kivo {

QString entityName(TDM &dm)
{
    const bool wasOpen = dm.qrCliente.isOpen();
    if (!wasOpen)
        dm.open(dm.qrCliente);
    const QString entity = dm.qrCliente.isEmpty() ? QString() : dm.qrCliente.value(QStringLiteral("CLNT1")).toString();
    if (!wasOpen)
        dm.qrCliente.close();
    return entity;
}

} // namespace kivo
