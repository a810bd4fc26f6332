/*
 * Converts between Firebird message buffers and QVariants. valueType maps a column's SQL type,
 * scale, subtype and character set to the QVariant type decode produces, and decode also uses it
 * to type NULL values. decode reads each field at the offsets the message metadata gives and
 * fetches blob contents through readBlob, in the codec's attachment and transaction; writeBlob
 * stores bytes in a new blob so its id can be passed as a parameter.
 */
#include "ValueCodec.h"

#include "DatabaseError.h"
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

// Character set id whose text is returned as raw bytes (QByteArray) instead of being decoded.
constexpr unsigned CharSetOctets = 1;

// Copies through memcpy, so a field can be read at any offset of the buffer, aligned or not.
template <typename T>
T read(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// A negative scale gives a Numeric holding the stored integer and that scale unchanged; otherwise
// an int, or a qlonglong when wide.
QVariant integer(qint64 value, const ColumnInfo &c, bool wide)
{
    if (c.scale < 0)
        return QVariant::fromValue(Numeric{value, c.scale});
    return wide ? QVariant(static_cast<qlonglong>(value)) : QVariant(static_cast<int>(value));
}

QVariant text(const QByteArray &bytes, const ColumnInfo &c)
{
    if (static_cast<unsigned>(c.charSet) == CharSetOctets)
        return bytes;
    return fromWindows1252(bytes);
}

} // namespace

// Must agree with decode case by case, since a NULL value comes back as a null QVariant of this
// type; an unlisted type yields an invalid QMetaType.
QMetaType valueType(const ColumnInfo &c)
{
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
        return c.scale < 0 ? QMetaType::fromType<Numeric>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return c.scale < 0 ? QMetaType::fromType<Numeric>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::fromType<double>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    case SQL_BLOB:
        return c.subType == 1 ? QMetaType::fromType<QString>() : QMetaType::fromType<QByteArray>();
    case SQL_TEXT:
    case SQL_VARYING:
        return static_cast<unsigned>(c.charSet) == CharSetOctets ? QMetaType::fromType<QByteArray>()
                                                                 : QMetaType::fromType<QString>();
    default:
        return {};
    }
}

QVariant ValueCodec::decode(IMessageMetadata *meta, unsigned index, const ColumnInfo &c, const QByteArray &buffer)
{
    Status status(m_client);
    const unsigned offset = meta->getOffset(&status, index);
    const unsigned nullOffset = meta->getNullOffset(&status, index);
    status.check();
    // The null indicator is a short at its own offset; any nonzero value means NULL, returned as a
    // null QVariant of the column's type.
    if (read<short>(buffer.constData() + nullOffset) != 0)
        return QVariant(valueType(c));

    const char *p = buffer.constData() + offset;
    IUtil *util = m_client.util();
    switch (c.type) {
    case SQL_SHORT:
        return integer(read<qint16>(p), c, false);
    case SQL_LONG:
        return integer(read<qint32>(p), c, false);
    case SQL_INT64:
        return integer(read<qint64>(p), c, true);
    case SQL_FLOAT:
        return static_cast<double>(read<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return read<double>(p);
    case SQL_BOOLEAN:
        return read<FB_BOOLEAN>(p) != 0;
    case SQL_TEXT:
        // CHAR is read at its full declared length, so any padding in the field stays in the
        // value.
        return text(QByteArray(p, static_cast<qsizetype>(c.length)), c);
    case SQL_VARYING:
        // VARCHAR starts with a two-byte length: a length of 5 means the five bytes after those
        // two.
        return text(QByteArray(p + 2, read<quint16>(p)), c);
    case SQL_TYPE_DATE: {
        unsigned y, m, d;
        util->decodeDate(read<ISC_DATE>(p), &y, &m, &d);
        return QDate(int(y), int(m), int(d));
    }
    case SQL_TYPE_TIME: {
        unsigned h, mi, s, f;
        util->decodeTime(read<ISC_TIME>(p), &h, &mi, &s, &f);
        // The time's fraction is in ten-thousandths of a second; dividing by 10 gives
        // milliseconds, so 12345 becomes 1234 ms and the last digit is dropped.
        return QTime(int(h), int(mi), int(s), int(f / 10));
    }
    case SQL_TIMESTAMP: {
        const auto ts = read<ISC_TIMESTAMP>(p);
        unsigned y, m, d, h, mi, s, f;
        util->decodeDate(ts.timestamp_date, &y, &m, &d);
        util->decodeTime(ts.timestamp_time, &h, &mi, &s, &f);
        return QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)));
    }
    case SQL_BLOB: {
        const QByteArray bytes = readBlob(read<ISC_QUAD>(p));
        // Text blobs (subtype 1) are decoded as Windows-1252 whatever the column's character set;
        // every other subtype stays bytes.
        return c.subType == 1 ? QVariant(fromWindows1252(bytes)) : QVariant(bytes);
    }
    case SQL_NULL:
        return {};
    default:
        // Any other type code is refused with a DatabaseError naming the code and the column.
        throw DatabaseError(QStringLiteral("O tipo de dado %1 da coluna \"%2\" não é suportado.").arg(c.type).arg(c.name));
    }
}

// Reads the whole blob into memory, at most 32768 bytes a segment.
QByteArray ValueCodec::readBlob(ISC_QUAD id)
{
    Status status(m_client);
    RefPtr<IBlob> blob(m_attachment->openBlob(&status, m_transaction, &id, 0, nullptr));
    status.check();
    QByteArray bytes;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(&status, sizeof chunk, chunk, &got);
        status.check();
        // Status is checked before the result, so an error throws instead of ending the loop;
        // RESULT_NO_DATA ends it.
        if (result == IStatus::RESULT_NO_DATA)
            break;
        bytes.append(chunk, got);
    }
    // The blob is closed explicitly so that a failing close is reported by check.
    blob.consume([&](IBlob *b) {
        b->close(&status);
        status.check();
    });
    return bytes;
}

ISC_QUAD ValueCodec::writeBlob(const QByteArray &bytes)
{
    Status status(m_client);
    // createBlob fills in the id, which starts zeroed.
    ISC_QUAD id{};
    RefPtr<IBlob> blob(m_attachment->createBlob(&status, m_transaction, &id, 0, nullptr));
    status.check();
    constexpr qsizetype Segment = 32768;
    // Sends the bytes in pieces of 32768: 70000 bytes go as 32768, 32768 and 4464. Empty input
    // sends no segment and still creates and closes an empty blob.
    for (qsizetype at = 0; at < bytes.size(); at += Segment) {
        const auto length = static_cast<unsigned>(qMin(Segment, bytes.size() - at));
        blob->putSegment(&status, length, bytes.constData() + at);
        status.check();
    }
    blob.consume([&](IBlob *b) {
        b->close(&status);
        status.check();
    });
    return id;
}

} // namespace kivo::fb
