/*
 * Pairs each cheque field with its column in the earlier cheque's row, and writes only the fields
 * that the screen shows blank.
 */
#include "EarlierChequeFill.h"

namespace kivo {

FieldAssignments EarlierChequeFill::fill(const std::function<QString(const QString &)> &current,
                                         const std::optional<QVariantMap> &earlier)
{
    static const QList<QPair<QString, QString>> fields = {{QStringLiteral("edBanco"), QStringLiteral("BANCO")},
                                                          {QStringLiteral("edConta"), QStringLiteral("CONTA")},
                                                          {QStringLiteral("edAgencia"), QStringLiteral("AGENCIA")},
                                                          {QStringLiteral("edCheque"), QStringLiteral("CHEQUE")}};
    FieldAssignments fill;
    for (const auto &[field, column] : fields)
        if (current(field).trimmed().isEmpty())
            fill.set(field, earlier ? displayText(earlier->value(column)) : QString());
    return fill;
}

} // namespace kivo
