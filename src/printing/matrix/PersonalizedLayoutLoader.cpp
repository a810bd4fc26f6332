/*
 * Loads one bank's personalised cheque layout with a single parameterised query and copies each
 * column into a PersonalizedLayout by name. The LEFT JOIN keeps a layout row even when BANCOS has
 * no row for its bank.
 */
#include "PersonalizedLayoutLoader.h"

#include "firebird/Statement.h"

namespace kivo {

namespace {
const QString SelectLayout = QStringLiteral(
    "SELECT P.BANCO, B.NOME, P.QTDL, P.QTDC, P.LPP, P.VLA, P.VLB, P.VL1A, P.VL1B, P.VL2A, P.VL2B, "
    "P.FAVORA, P.FAVORB, P.CIDADEA, P.CIDADEB, P.DIAA, P.DIAB, P.MESA, P.MESB, P.ANOA, P.ANOB, "
    "P.DATAA, P.DATAB "
    "FROM CHEQUE_PERSONALIZADO P LEFT JOIN BANCOS B ON B.BANCO = P.BANCO "
    "WHERE P.BANCO = ?");
} // namespace

std::optional<PersonalizedLayout> loadPersonalizedLayout(fb::Transaction &transaction, const QString &bank)
{
    fb::Statement statement(transaction, SelectLayout);
    statement.execute({bank});
    // No row means the bank has no layout. When there are several rows, only the first is read.
    if (!statement.next())
        return std::nullopt;

    // Columns are looked up by name, so the column order in SelectLayout can change without
    // touching this code. A name missing from the query is a mismatch to keep in step with
    // SelectLayout.
    auto number = [&](const char *column) { return statement.value(QLatin1String(column)).toInt(); };
    auto text = [&](const char *column) { return statement.value(QLatin1String(column)).toString(); };
    PersonalizedLayout row;
    row.BANCO = text("BANCO");
    row.NOME = text("NOME");
    row.QTDL = number("QTDL");
    row.QTDC = number("QTDC");
    row.LPP = text("LPP");
    row.VLA = number("VLA");
    row.VLB = number("VLB");
    row.VL1A = number("VL1A");
    row.VL1B = number("VL1B");
    row.VL2A = number("VL2A");
    row.VL2B = number("VL2B");
    row.FAVORA = number("FAVORA");
    row.FAVORB = number("FAVORB");
    row.CIDADEA = number("CIDADEA");
    row.CIDADEB = number("CIDADEB");
    row.DIAA = number("DIAA");
    row.DIAB = number("DIAB");
    row.MESA = number("MESA");
    row.MESB = number("MESB");
    row.ANOA = number("ANOA");
    row.ANOB = number("ANOB");
    row.DATAA = number("DATAA");
    row.DATAB = number("DATAB");
    // The cursor is closed once the single row has been copied into the struct.
    statement.closeCursor();
    return row;
}

} // namespace kivo
