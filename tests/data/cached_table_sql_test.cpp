// The statements a cached table writes its rows with, built without a database.
#include "CachedTableSql.h"
#include "DatabaseError.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <functional>

using namespace kivo;

namespace {

// Builds the metadata a select gives for one column: name is what the dataset shows, while field
// and relation name the source column and table, both empty for a computed column such as PAGEH
// below.
fb::ColumnInfo column(const char *name, const char *field, const char *relation, bool nullable = true)
{
    fb::ColumnInfo c;
    c.name = QLatin1String(name);
    c.field = QLatin1String(field);
    c.relation = QLatin1String(relation);
    c.nullable = nullable;
    return c;
}

// A bank as a screen reads it: an aliased column, a computed one, a joined one, an excluded
// one, and names given in other cases than the database's.
CachedTableDescription banks(CachedUpdateRule rule = CachedUpdateRule::KeyOnly, bool writeAll = false)
{
    CachedTableDescription d;
    d.name = QStringLiteral("cdsBancos");
    // SALDO comes from CONTAS, not from the update table, so it is the joined column. DESCRICAO is
    // excluded below. PAGEH has no source, yet the insert test expects it written under its own
    // name.
    d.columns = {column("BANCO", "BANCO", "BANCOS", false), column("NOMEBANCO", "NOME", "BANCOS"),
                 column("CONVENIO", "CONVENIO", "BANCOS"), column("PAGEH", "", ""),
                 column("SALDO", "SALDO", "CONTAS"), column("DESCRICAO", "DESCRICAO", "BANCOS")};
    d.updateTable = QStringLiteral("Bancos");
    // Key and excluded names are given in lower case and still match BANCO and DESCRICAO in the
    // expectations, so the matching ignores case.
    d.keyColumns = {QStringLiteral("banco")};
    d.excludedColumns = {QStringLiteral("descricao")};
    d.updateRule = rule;
    d.writeAllColumns = writeAll;
    return d;
}

// Values in the columns' order: BANCO, NOMEBANCO, CONVENIO, PAGEH, SALDO, DESCRICAO.
QVariantList bank(const char *code, const char *name, const QVariant &agreement, int pageHeight = 69)
{
    // SALDO and DESCRICAO are fixed here; one update case changes them to show that they never
    // reach a statement.
    return {QLatin1String(code), QString::fromUtf8(name), agreement, pageHeight, 1500, QStringLiteral("não gravada")};
}

// "<sql> | <param>, <param>": one text to compare, readable when it differs.
QString shown(const std::optional<SqlCommand> &command)
{
    // A command that was not produced shows as (nothing), so the absence of a statement compares
    // like any other text.
    if (!command)
        return QStringLiteral("(nothing)");
    QStringList params;
    for (const QVariant &p : command->params)
        params << (p.isNull() ? QStringLiteral("NULL") : p.toString());
    return command->sql + QLatin1String(" | ") + params.join(QLatin1String(", "));
}

// original is the row as read and values is the row as edited; what is attached to any mismatch.
struct UpdateCase {
    const char *what;
    CachedTableDescription description;
    QVariantList original;
    QVariantList values;
    const char *expected;
};

} // namespace

TEST(CachedTableSql, InsertWritesTheTablesOwnAndComputedColumnsByTheirFields)
{
    // Four of the six columns are written: the joined SALDO and the excluded DESCRICAO are left
    // out, NOMEBANCO goes in as its field NOME, and the null agreement becomes a NULL parameter.
    EXPECT_EQ(shown(insertCommand(banks(), bank("104", "CAIXA ECONÔMICA", QVariant()))),
              QString::fromUtf8("INSERT INTO Bancos (BANCO, NOME, CONVENIO, PAGEH) VALUES (?, ?, ?, ?)"
                                " | 104, CAIXA ECONÔMICA, NULL, 69"));
}

TEST(CachedTableSql, UpdateSetsWhatTheRuleAsksAndFindsTheRowByWhatWasRead)
{
    CachedTableDescription twoKeys = banks(CachedUpdateRule::ChangedColumns);
    twoKeys.keyColumns = {QStringLiteral("Banco"), QStringLiteral("convenio")};
    const QVariantList read = bank("001", "BANCO ATLÂNTICO", QVariant());
    // The parameters list the SET values first, then the WHERE values taken from the row as read.
    // For example, "changed columns" sets ATLÂNTICO and 5 but compares NOME with the old name and
    // CONVENIO by IS NULL, which takes no parameter.
    const UpdateCase cases[] = {
        {"key only: the changed column, found by the key", banks(), read,
         bank("001", "ATLÂNTICO", QVariant()), "UPDATE Bancos SET NOME = ? WHERE BANCO = ? | ATLÂNTICO, 001"},
        {"changed columns: each must still hold what was read, a null one IS NULL",
         banks(CachedUpdateRule::ChangedColumns), read, bank("001", "ATLÂNTICO", 5),
         "UPDATE Bancos SET NOME = ?, CONVENIO = ? WHERE BANCO = ? AND NOME = ? AND CONVENIO IS NULL"
         " | ATLÂNTICO, 5, 001, BANCO ATLÂNTICO"},
        {"a changed key is set and found by its old value only", banks(CachedUpdateRule::ChangedColumns), read,
         bank("002", "BANCO ATLÂNTICO", QVariant()), "UPDATE Bancos SET BANCO = ? WHERE BANCO = ? | 002, 001"},
        {"a value cleared to null is written as null", banks(), bank("001", "BANCO ATLÂNTICO", 7),
         bank("001", "BANCO ATLÂNTICO", QVariant()), "UPDATE Bancos SET CONVENIO = ? WHERE BANCO = ? | NULL, 001"},
        {"an empty text is not a null", banks(), read, bank("001", "BANCO ATLÂNTICO", QStringLiteral("")),
         "UPDATE Bancos SET CONVENIO = ? WHERE BANCO = ? | , 001"},
        {"write all: every writable column, unchanged ones without a condition",
         banks(CachedUpdateRule::ChangedColumns, true), read, bank("001", "BANCO ATLÂNTICO", QVariant(), 70),
         "UPDATE Bancos SET BANCO = ?, NOME = ?, CONVENIO = ?, PAGEH = ? WHERE BANCO = ? AND PAGEH = ?"
         " | 001, BANCO ATLÂNTICO, NULL, 70, 001, 69"},
        {"two keys: each with its original value", twoKeys, bank("001", "BANCO ATLÂNTICO", 3),
         bank("001", "ATLÂNTICO", 4),
         "UPDATE Bancos SET NOME = ?, CONVENIO = ? WHERE CONVENIO = ? AND BANCO = ? AND NOME = ?"
         " | ATLÂNTICO, 4, 3, 001, BANCO ATLÂNTICO"},
        {"only joined and excluded columns changed: nothing to write", banks(), read,
         [&] {
             // Only index 4, the joined SALDO, and index 5, the excluded DESCRICAO, differ, so no
             // writable column has changed.
             QVariantList values = read;
             values[4] = 0;
             values[5] = QStringLiteral("outra");
             return values;
         }(),
         "(nothing)"},
        {"nothing changed", banks(CachedUpdateRule::ChangedColumns), read, read, "(nothing)"},
    };
    // updateCommand takes the edited values before the original ones.
    for (const UpdateCase &c : cases)
        EXPECT_EQ(shown(updateCommand(c.description, c.values, c.original)), QString::fromUtf8(c.expected)) << c.what;
}

TEST(CachedTableSql, DeleteFindsTheRowByEveryKeyColumn)
{
    CachedTableDescription d = banks();
    // The second key is given by the alias NomeBanco, yet the statement names the field NOME, so
    // keys are resolved through the columns to their source fields.
    d.keyColumns = {QStringLiteral("Banco"), QStringLiteral("NomeBanco")};
    EXPECT_EQ(shown(deleteCommand(d, {QStringLiteral("001"), QStringLiteral("BANCO ATLÂNTICO")})),
              QString::fromUtf8("DELETE FROM Bancos WHERE BANCO = ? AND NOME = ? | 001, BANCO ATLÂNTICO"));
}

TEST(CachedTableSql, AKeyColumnMissingFromTheSelectIsNamedWithTheDataset)
{
    CachedTableDescription d = banks();
    // CODIGO is not among the described columns, so both builders must throw before producing a
    // statement.
    d.keyColumns = {QStringLiteral("CODIGO")};
    const QVariantList read = bank("001", "BANCO ATLÂNTICO", QVariant());
    // Delete and update are each tried with the same missing key; the expected text carries the
    // dataset name cdsBancos.
    for (const auto &build : std::initializer_list<std::function<void()>>{
             [&] { deleteCommand(d, {1}); },
             [&] { updateCommand(d, bank("001", "ATLÂNTICO", QVariant()), read); }}) {
        try {
            build();
            // Reached only when the builder returns without throwing.
            ADD_FAILURE() << "no error for a missing key column";
        } catch (const DatasetError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("cdsBancos: Field 'CODIGO' not found"));
        }
    }
}
