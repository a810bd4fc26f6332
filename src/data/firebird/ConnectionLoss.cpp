/*
 * Decides whether a DatabaseError means the server connection was lost, and supplies the
 * user-facing text shown when it was.
 */
#include "ConnectionLoss.h"

#include <ibase.h>

namespace kivo::fb {

bool isConnectionLoss(const DatabaseError &error)
{
    // ConnectionLost carries no server codes, so it is recognised by its type alone.
    if (dynamic_cast<const ConnectionLost *>(&error))
        return true;
    // Network and shutdown statuses; an error holding any one of them counts as a lost connection.
    constexpr qint64 codes[] = {isc_network_error, isc_net_connect_err, isc_net_read_err,
                                isc_net_write_err, isc_conn_lost,       isc_lost_db_connection,
                                isc_att_shutdown,  isc_shutdown};
    for (const qint64 code : codes)
        if (error.hasCode(code))
            return true;
    return false;
}

QString connectionLossMessage()
{
    return QStringLiteral("A conexão com o servidor do banco de dados foi interrompida "
                          "(servidor desligado ou falha na rede). O que já foi gravado está preservado; "
                          "a operação em andamento não foi concluída. Quando o servidor voltar, "
                          "repita a operação.");
}

} // namespace kivo::fb
