/*
 * Wraps a Firebird status object for one API call: the constructor takes a fresh status from the
 * client's master interface and the destructor disposes of it. check() turns a failed status into
 * a DatabaseError carrying the formatted message, the GDS codes found in the error vector and the
 * SQL code, and throwMisuse raises a DatabaseError for wrong use of the API.
 */
#include "FbInternal.h"

#include "DatabaseError.h"
#include "Windows1252.h"

#include <ibase.h>

namespace kivo::fb {

Status::Status(FirebirdClient &client)
    : m_client(client), m_status(client.master()->getStatus()), m_wrapper(m_status)
{
}

Status::~Status()
{
    m_status->dispose();
}

bool Status::failed() const
{
    return (m_status->getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::check()
{
    if (!failed())
        return;

    QList<qint64> codes;
    const ISC_STATUS *vector = m_status->getErrors();
    // Walks the vector argument by argument until isc_arg_end, keeping the nonzero values that
    // follow an isc_arg_gds marker.
    for (const ISC_STATUS *p = vector; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_end)
            break;
        if (kind == isc_arg_gds && *p != 0)
            codes.append(*p);
        // Every argument but a counted string takes one slot; cstring takes two.
        p += (kind == isc_arg_cstring) ? 2 : 1;
    }

    char text[4096];
    m_client.util()->formatStatus(text, sizeof text, m_status);
    const int sqlCode = m_client.sqlCode(vector);
    // The formatted text is taken up to its terminator, or the whole buffer if there is none, and
    // decoded as Windows-1252.
    const QString message = fromWindows1252(QByteArrayView(text, qstrnlen(text, sizeof text)));
    m_wrapper.clearException();
    throw DatabaseError(message, codes, sqlCode);
}

void throwMisuse(const QString &message)
{
    throw DatabaseError(message);
}

} // namespace kivo::fb
