#pragma once

#include "FbInternal.h"
#include "Statement.h"

#include <QByteArray>
#include <QVariant>

namespace kivo::fb {

// Turns the fields of a Firebird message into QVariants and back; blobs are read and
// written through the given transaction.
class ValueCodec {
public:
    ValueCodec(FirebirdClient &client, Firebird::IAttachment *attachment, Firebird::ITransaction *transaction)
        : m_client(client), m_attachment(attachment), m_transaction(transaction) {}

    QVariant decode(Firebird::IMessageMetadata *meta, unsigned index, const ColumnInfo &column,
                    const QByteArray &buffer);

    // Writes bytes to a new blob and returns its id.
    ISC_QUAD writeBlob(const QByteArray &bytes);

private:
    QByteArray readBlob(ISC_QUAD id);

    FirebirdClient &m_client;
    Firebird::IAttachment *m_attachment;
    Firebird::ITransaction *m_transaction;
};

} // namespace kivo::fb
