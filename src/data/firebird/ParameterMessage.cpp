/*
 * Builds the input message for one execution of a prepared statement. Each QVariant is encoded
 * into a Firebird type, scale and raw bytes; where that differs from the declared parameter, a
 * metadata builder retypes the parameter so the server does the conversion. The resulting metadata
 * then gives the message length and field offsets, and the zero-filled buffer receives a null flag
 * and the data for each parameter.
 */
#include "ParameterMessage.h"

#include "Error.h"
#include "Numeric.h"
#include "Windows1252.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <ibase.h>

namespace kivo::fb {

using namespace Firebird;

namespace {

// The longest text a VARCHAR parameter can carry.
constexpr qsizetype MaxVaryingBytes = 32765;

// How one parameter travels: its type in the message and its bytes.
struct Encoded {
    // Holds the declared type, with its nullable bit already cleared, for a null value; otherwise
    // the type chosen for the value.
    unsigned type = 0;
    int scale = 0;
    // Host-order raw bytes of the value; for SQL_BLOB, the bytes of what codec.writeBlob returned.
    QByteArray bytes; // the field's bytes; for VARYING without the length prefix
    // A null parameter keeps its declared type, so the builder leaves it untouched.
    bool null = false;
};

// Copies the object representation as it is in memory, which is the form the message buffer
// expects.
template <typename T>
QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// index is zero-based; the message counts from 1.
[[noreturn]] void cannotConvert(int index, const QVariant &value)
{
    throw ConversionError(QStringLiteral("O parâmetro %1 da instrução tem um valor do tipo %2, que não pode ser enviado ao banco de dados.")
                              .arg(index + 1)
                              .arg(QString::fromLatin1(value.typeName())));
}

bool isTextType(unsigned type)
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

// A blob parameter accepts only text or bytes: the content is written through the codec first, and
// the message carries what writeBlob returns.
Encoded encode(FirebirdClient &client, ValueCodec &codec, unsigned declaredType, int index, const QVariant &value)
{
    Encoded e;
    if (value.isNull()) {
        e.type = declaredType;
        e.null = true;
        return e;
    }
    IUtil *util = client.util();
    const int typeId = value.typeId();
    if (declaredType == SQL_BLOB) {
        if (typeId != QMetaType::QString && typeId != QMetaType::QByteArray)
            cannotConvert(index, value);
        // Text is converted to Windows-1252; a QByteArray goes in unchanged.
        const QByteArray bytes = typeId == QMetaType::QString ? toWindows1252(value.toString()) : value.toByteArray();
        e.type = SQL_BLOB;
        e.bytes = bytesOf(codec.writeBlob(bytes));
        return e;
    }
    switch (typeId) {
    case QMetaType::QString:
        // Text always travels as VARYING whatever the declared type, leaving the server to convert
        // it.
        e.type = SQL_VARYING;
        e.bytes = toWindows1252(value.toString());
        return e;
    case QMetaType::QByteArray:
        e.type = SQL_VARYING;
        e.bytes = value.toByteArray();
        return e;
    case QMetaType::Bool:
        e.type = SQL_BOOLEAN;
        e.bytes = bytesOf(static_cast<FB_BOOLEAN>(value.toBool() ? 1 : 0));
        return e;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // These types all fit in qint64, so widening loses nothing.
        e.type = SQL_INT64;
        e.bytes = bytesOf(static_cast<qint64>(value.toLongLong()));
        return e;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        // Values above the qint64 maximum are refused rather than wrapped to negative numbers.
        if (!ok || value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            cannotConvert(index, value);
        e.type = SQL_INT64;
        e.bytes = bytesOf(static_cast<qint64>(v));
        return e;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // A float is widened to double.
        e.type = SQL_DOUBLE;
        e.bytes = bytesOf(value.toDouble());
        return e;
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        e.type = SQL_TYPE_DATE;
        e.bytes = bytesOf(util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day())));
        return e;
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        e.type = SQL_TYPE_TIME;
        e.bytes = bytesOf(util->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                           unsigned(t.msec()) * 10));
        return e;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QDate d = dt.date();
        const QTime t = dt.time();
        // Uses the date and time fields as the QDateTime holds them, with no time-zone conversion.
        ISC_TIMESTAMP ts;
        ts.timestamp_date = util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
        ts.timestamp_time = util->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                             unsigned(t.msec()) * 10);
        e.type = SQL_TIMESTAMP;
        e.bytes = bytesOf(ts);
        return e;
    }
    default:
        break;
    }
    // A Numeric goes as INT64 carrying its own scale: 1234.50 stored as value 123450, scale -2
    // becomes bytes of 123450 with scale -2.
    if (typeId == QMetaType::fromType<Numeric>().id()) {
        const auto n = value.value<Numeric>();
        e.type = SQL_INT64;
        e.scale = n.scale;
        e.bytes = bytesOf(n.value);
        return e;
    }
    // Any other type, including an unknown user type, is refused.
    cannotConvert(index, value);
}

} // namespace

ParameterMessage::ParameterMessage(FirebirdClient &client, ValueCodec &codec, IMessageMetadata *declared,
                                   const QVariantList &values)
{
    Status status(client);
    // A count mismatch is raised before any value is encoded or any blob written.
    const unsigned count = declared->getCount(&status);
    status.check();
    if (values.size() != qsizetype(count))
        throw Error(QStringLiteral("A instrução espera %1 parâmetro(s), mas recebeu %2.").arg(count).arg(values.size()));

    std::vector<Encoded> encoded;
    encoded.reserve(count);
    RefPtr<IMetadataBuilder> builder(declared->getBuilder(&status));
    status.check();
    for (unsigned i = 0; i < count; ++i) {
        // Clearing the low bit drops Firebird's nullable flag, so the type compares with the
        // encoded ones.
        const unsigned declaredType = declared->getType(&status, i) & ~1u;
        const int declaredSubType = declared->getSubType(&status, i);
        const unsigned declaredCharSet = declared->getCharSet(&status, i);
        status.check();
        Encoded e = encode(client, codec, declaredType, int(i), values.at(i));
        // The limit is checked against bytes after the Windows-1252 conversion, before the message
        // is built.
        if (e.type == SQL_VARYING && e.bytes.size() > MaxVaryingBytes)
            throw Error(QStringLiteral("O parâmetro %1 da instrução tem %2 caracteres; o limite de um texto é %3.")
                            .arg(i + 1).arg(e.bytes.size()).arg(MaxVaryingBytes));
        // Retyping happens only when the encoded type differs; scale, length and sub-type are then
        // set to match the new type.
        if (!e.null && e.type != declaredType) {
            builder->setType(&status, i, e.type);
            builder->setScale(&status, i, e.scale);
            if (e.type == SQL_VARYING) {
                // The declared length is at least 1, so an empty string still has a valid field;
                // its written length prefix stays 0.
                builder->setLength(&status, i, unsigned(qMax<qsizetype>(1, e.bytes.size())));
                // Text keeps the column's character set; text for other types goes as plain bytes.
                builder->setCharSet(&status, i, isTextType(declaredType) ? declaredCharSet : 0);
            } else {
                // For fixed-size types the length is the byte count, for example 8 for INT64.
                builder->setLength(&status, i, unsigned(e.bytes.size()));
                builder->setSubType(&status, i, 0);
            }
        } else if (!e.null && e.type == SQL_VARYING) {
            // Same VARYING type: the length follows this value, since the prepared length can be
            // shorter than the text sent.
            builder->setLength(&status, i, unsigned(qMax<qsizetype>(1, e.bytes.size())));
        } else if (!e.null && e.type == SQL_BLOB) {
            // A blob keeps the declared sub-type.
            builder->setSubType(&status, i, declaredSubType);
        } else if (!e.null && e.scale != declared->getScale(&status, i)) {
            builder->setScale(&status, i, e.scale);
        }
        // Raises any error recorded by this iteration's builder calls.
        status.check();
        encoded.push_back(std::move(e));
    }
    // Only the final metadata gives the message length and field offsets that the buffer uses.
    m_metadata = RefPtr<IMessageMetadata>(builder->getMetadata(&status));
    status.check();
    // The buffer starts zero-filled, so unused bytes of a field are zero.
    m_buffer = QByteArray(qsizetype(m_metadata->getMessageLength(&status)), '\0');
    status.check();
    for (unsigned i = 0; i < count; ++i) {
        const Encoded &e = encoded[i];
        char *field = m_buffer.data() + m_metadata->getOffset(&status, i);
        const short nullFlag = e.null ? -1 : 0;
        // Every parameter gets its null flag: -1 for null, 0 otherwise.
        std::memcpy(m_buffer.data() + m_metadata->getNullOffset(&status, i), &nullFlag, sizeof nullFlag);
        status.check();
        if (e.null)
            continue;
        if (e.type == SQL_VARYING) {
            // VARYING is a 2-byte length followed by the bytes; the earlier limit keeps the length
            // within quint16.
            const auto length = static_cast<quint16>(e.bytes.size());
            std::memcpy(field, &length, sizeof length);
            std::memcpy(field + sizeof length, e.bytes.constData(), size_t(e.bytes.size()));
        } else {
            // Other types are copied raw, at the size the builder was given.
            std::memcpy(field, e.bytes.constData(), size_t(e.bytes.size()));
        }
    }
}

} // namespace kivo::fb
