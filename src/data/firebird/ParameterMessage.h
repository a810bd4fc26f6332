#pragma once

#include "FbInternal.h"
#include "ValueCodec.h"

#include <QVariantList>

namespace kivo::fb {

// The input message of one execution: the statement's parameters retyped after the
// QVariants given (the server converts between compatible types) and the filled buffer.
class ParameterMessage {
public:
    ParameterMessage(FirebirdClient &client, ValueCodec &codec, Firebird::IMessageMetadata *declared,
                     const QVariantList &values);

    Firebird::IMessageMetadata *metadata() const { return m_metadata.get(); }
    void *buffer() { return m_buffer.isEmpty() ? nullptr : m_buffer.data(); }

private:
    RefPtr<Firebird::IMessageMetadata> m_metadata;
    QByteArray m_buffer;
};

} // namespace kivo::fb
