/*
 * Exercises a cached table against a private copy of the test database. Rows are read with open,
 * changed in memory through edit, append, remove and post, and reach the database only when
 * saveCachedChanges applies them. The tests cover both update rules, a failed save counted and
 * rolled back whole, two tables editing one row, the error texts for misuse, which columns are
 * written back, rereading after apply, cancelling, and the list model that shows a table. Setters
 * come before open, and edit or append must come before setValue.
 */
#include "DatabaseFixture.h"

#include "CachedTable.h"
#include "CachedTableModel.h"
#include "DatabaseError.h"
#include "firebird/Numeric.h"

using namespace kivo;
using kivo::test::DatabaseFixture;

namespace {

class CachedTableTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // The shared fixture's two banks; other screens' fixture rows stay out of the counts.
        banks.setSql(QStringLiteral("SELECT * FROM BANCOS WHERE BANCO IN ('001', '237', '341') ORDER BY BANCO"));
        banks.setUpdateTable(QStringLiteral("BANCOS"));
        banks.setKeyColumns({QStringLiteral("BANCO")});
    }

    // Starts with no transaction. The result is the number of changes that failed, 0 when all of
    // them were applied.
    int save(CachedTable &table)
    {
        std::optional<fb::Transaction> transaction;
        return saveCachedChanges(table, *db, transaction);
    }

    QString bankName(const char *code)
    {
        // Reads through scalar in a transaction of its own, so it shows what the save committed
        // and not the table's cached rows.
        return scalar(QStringLiteral("SELECT NOME FROM BANCOS WHERE BANCO = ?"), {QLatin1String(code)}).toString();
    }

    // The dataset name is what prefixes the error texts, as in "cdsBancos: Field ... not found".
    CachedTable banks{QStringLiteral("cdsBancos")};
};

} // namespace

// Runs the same test once for each update rule.
class CachedTableRules : public CachedTableTest,
                         public ::testing::WithParamInterface<CachedTable::UpdateRule> {};

INSTANTIATE_TEST_SUITE_P(BothRules, CachedTableRules,
                         ::testing::Values(CachedTable::UpdateRule::KeyOnly, CachedTable::UpdateRule::ChangedColumns),
                         [](const auto &info) {
                             // The suffix keeps the two runs apart in the test report.
                             return info.param == CachedTable::UpdateRule::KeyOnly ? "KeyOnly" : "ChangedColumns";
                         });

TEST_P(CachedTableRules, AppliesInsertsEditsAndDeletes)
{
    {
        banks.setUpdateRule(GetParam());
        banks.open(*db);
        ASSERT_EQ(banks.rowCount(), 2);

        ASSERT_TRUE(banks.locate(QStringLiteral("BANCO"), QStringLiteral("001")));
        banks.edit();
        banks.setValue(QStringLiteral("NOME"), QStringLiteral("BANCO ALTERADO"));
        banks.post();
        ASSERT_TRUE(banks.locate(QStringLiteral("BANCO"), QStringLiteral("237")));
        banks.remove();
        banks.append();
        banks.setValue(QStringLiteral("BANCO"), QStringLiteral("104"));
        banks.setValue(QStringLiteral("NOME"), QStringLiteral("CAIXA ECONÔMICA"));
        banks.post();
        // One edit, one delete and one insert count as three pending changes.
        EXPECT_EQ(banks.pendingChangeCount(), 3);

        // Nothing reaches the database before the save.
        EXPECT_EQ(bankName("001"), QStringLiteral("BANCO ATLÂNTICO S.A."));
        // 0 means that no cached change failed, after which none remain pending.
        EXPECT_EQ(save(banks), 0);
        EXPECT_FALSE(banks.hasPendingChanges());
        EXPECT_EQ(bankName("001"), QStringLiteral("BANCO ALTERADO"));
        EXPECT_EQ(bankName("104"), QStringLiteral("CAIXA ECONÔMICA"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE BANCO = '237'")).toLongLong(), 0);
        // The other columns of the edited row kept their values.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CONVENIO FROM BANCOS WHERE BANCO = '001'")).toInt(), 1001);
    }
}

TEST_F(CachedTableTest, FailedChangesAreCountedAndTheWholeSaveRollsBack)
{
    banks.open(*db);
    banks.append();
    banks.setValue(QStringLiteral("BANCO"), QStringLiteral("341"));
    banks.post();
    banks.append();
    banks.setValue(QStringLiteral("BANCO"), QStringLiteral("001")); // already there
    banks.post();

    std::optional<fb::Transaction> transaction;
    // The insert of 341 works, but the insert of the existing 001 fails, so one failure is
    // counted. The count below shows that neither insert was kept, because the whole save was
    // undone.
    EXPECT_EQ(saveCachedChanges(banks, *db, transaction), 1);
    ASSERT_EQ(banks.applyFailures().size(), 1);
    // The failure records the engine's error codes and the key values of the row that failed.
    EXPECT_TRUE(banks.applyFailures().front().codes.contains(335544665));
    EXPECT_EQ(banks.applyFailures().front().keyValues, QVariantList{QStringLiteral("001")});
    // After a failed save the optional transaction is left empty.
    EXPECT_FALSE(transaction.has_value());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE BANCO IN ('001', '237', '341')")).toLongLong(), 2);
    // The changes stay cached, so the user can correct them and save again.
    EXPECT_EQ(banks.pendingChangeCount(), 2);
}

TEST_F(CachedTableTest, ChangedColumnsRuleRefusesARowChangedByAnotherStation)
{
    CachedTable other(QStringLiteral("outra estação"));
    other.setSql(banks.sql());
    other.setUpdateTable(QStringLiteral("BANCOS"));
    other.setKeyColumns({QStringLiteral("BANCO")});
    // Both tables read row 001 and enter edit mode before either saves, so other still holds the
    // name as it was first read.
    for (auto *table : {&banks, &other}) {
        table->open(*db);
        table->locate(QStringLiteral("BANCO"), QStringLiteral("001"));
        table->edit();
    }
    banks.setValue(QStringLiteral("NOME"), QStringLiteral("PRIMEIRA"));
    // banks saves first, with the rule it was built with, and changes NOME in the database.
    ASSERT_EQ(save(banks), 0);

    other.setUpdateRule(CachedTable::UpdateRule::ChangedColumns);
    other.setValue(QStringLiteral("NOME"), QStringLiteral("SEGUNDA"));
    // Under ChangedColumns the update also requires NOME to equal what other read. The row now
    // holds PRIMEIRA, so no row matches and the change is reported as failed.
    EXPECT_EQ(save(other), 1);
    EXPECT_EQ(other.applyFailures().front().message, QStringLiteral("Record not found or changed by another user"));
    EXPECT_EQ(bankName("001"), QStringLiteral("PRIMEIRA"));

    other.setUpdateRule(CachedTable::UpdateRule::KeyOnly);
    // With KeyOnly the row is found by BANCO alone, so the same cached change, still pending after
    // the failure, now overwrites PRIMEIRA.
    EXPECT_EQ(save(other), 0);
    EXPECT_EQ(bankName("001"), QStringLiteral("SEGUNDA"));
}

TEST_F(CachedTableTest, MisuseRaisesTheFrameworkTexts)
{
    // Returns the DatasetError text, or an empty string when nothing is thrown, so a missing error
    // shows as a mismatch.
    auto message = [](auto &&action) {
        try {
            action();
        } catch (const DatasetError &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { banks.value(QStringLiteral("NOME")); }),
              QStringLiteral("Cannot perform this operation on a closed dataset"));
    banks.open(*db);
    EXPECT_EQ(message([&] { banks.setValue(QStringLiteral("NOME"), QStringLiteral("X")); }),
              QStringLiteral("Dataset not in edit or insert mode"));
    EXPECT_EQ(message([&] { banks.post(); }), QStringLiteral("Dataset not in edit or insert mode"));
    // SALDO is not a column of this select, so reading it is refused with the dataset's name.
    EXPECT_EQ(message([&] { banks.value(QStringLiteral("SALDO")); }),
              QStringLiteral("cdsBancos: Field 'SALDO' not found"));
    banks.append();
    banks.setValue(QStringLiteral("NOME"), QStringLiteral("SEM CÓDIGO"));
    // BANCO is the key; posting an appended row without it is refused, and cancel then drops that
    // row, leaving 2.
    EXPECT_EQ(message([&] { banks.post(); }), QStringLiteral("Field 'BANCO' must have a value"));
    banks.cancel();
    EXPECT_EQ(banks.rowCount(), 2);
    // This table has no key columns. It opens, but applyUpdates refuses it even though it holds no
    // changes.
    CachedTable keyless(QStringLiteral("semChave"));
    keyless.setSql(banks.sql());
    keyless.setUpdateTable(QStringLiteral("BANCOS"));
    keyless.open(*db);
    fb::Transaction transaction = db->begin();
    EXPECT_EQ(message([&] { keyless.applyUpdates(transaction); }),
              QStringLiteral("Unable to find record. No key specified"));
    // None of the refused calls left a cached change behind in banks.
    EXPECT_FALSE(banks.hasPendingChanges());
}

TEST_F(CachedTableTest, ComputedColumnsAreWrittenBackAndJoinedOrExcludedOnesAreNot)
{
    CachedTable layout(QStringLiteral("cdsLayoutChq"));
    // PAGEH is a COALESCE over the table's column, SIGLA comes from the joined BANCOS, and SALDO
    // is a constant that is excluded by name.
    layout.setSql(QStringLiteral("SELECT L.BANCO, L.NOME, COALESCE(L.PAGEH, 69) AS PAGEH, B.SIGLA, 0 AS SALDO "
                                 "FROM LAYOUT_CHEQUE L LEFT JOIN BANCOS B ON B.BANCO = L.BANCO WHERE L.BANCO = ?"));
    layout.setParams({QStringLiteral("237")});
    layout.setUpdateTable(QStringLiteral("LAYOUT_CHEQUE"));
    layout.setKeyColumns({QStringLiteral("BANCO")});
    layout.setExcludedColumns({QStringLiteral("SALDO")});
    layout.open(*db);
    ASSERT_EQ(layout.value(QStringLiteral("PAGEH")).toDouble(), 69.0);

    layout.edit();
    layout.setValue(QStringLiteral("SIGLA"), QStringLiteral("NÃO GRAVA"));
    // These are set in the cache only; the checks below show that neither SIGLA nor SALDO reaches
    // a table.
    layout.setValue(QStringLiteral("SALDO"), 10);
    // Text longer than the column is cut to its size (NOME holds 30).
    layout.setValue(QStringLiteral("NOME"), QStringLiteral("BANCO PLANALTO COM UM NOME MUITO COMPRIDO"));
    layout.setValue(QStringLiteral("PAGEH"), 70.5);
    layout.post();
    EXPECT_EQ(save(layout), 0);

    // PAGEH, though computed in the select, is written back to the table column of the same name.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PAGEH FROM LAYOUT_CHEQUE WHERE BANCO = '237'")).toDouble(), 70.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM LAYOUT_CHEQUE WHERE BANCO = '237'")).toString(),
              QStringLiteral("BANCO PLANALTO COM UM NOME MUI"));
    // BANCOS keeps its SIGLA because the joined column is not written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SIGLA FROM BANCOS WHERE BANCO = '237'")).toString(), QStringLiteral("PLANALTO"));

    // Writing every column stores what the SELECT defaulted along with an edit.
    layout.setSql(QStringLiteral("SELECT BANCO, NOME, COALESCE(PAGEW, 176) AS PAGEW FROM LAYOUT_CHEQUE WHERE BANCO = ?"));
    // open runs again so the new select is used. With write-all, the unchanged PAGEW, shown as 176
    // by the select, is stored along with the edited NOME.
    layout.setWriteAllColumns(true);
    layout.open(*db);
    layout.edit();
    layout.setValue(QStringLiteral("NOME"), QStringLiteral("PLANALTO"));
    EXPECT_EQ(save(layout), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PAGEW FROM LAYOUT_CHEQUE WHERE BANCO = '237'")).toDouble(), 176.0);
}

TEST_F(CachedTableTest, RefreshAfterApplyReadsValuesTheServerGave)
{
    CachedTable templates(QStringLiteral("cdsRelatorios"));
    templates.setSql(QStringLiteral("SELECT PASTA, CODIGO, NOME, TIPO FROM RB_RELATORIOS ORDER BY CODIGO"));
    templates.setUpdateTable(QStringLiteral("RB_RELATORIOS"));
    templates.setKeyColumns({QStringLiteral("PASTA"), QStringLiteral("CODIGO")});
    // After apply the table is read again, so values the server gave on insert replace the ones
    // posted.
    templates.setRefreshAfterApply(true);
    templates.open(*db);
    const int before = templates.rowCount();
    templates.append();
    templates.setValue(QStringLiteral("PASTA"), 0);
    // CODIGO is posted as 0; the check below expects a positive code afterwards, which only the
    // database can have given.
    templates.setValue(QStringLiteral("CODIGO"), 0);
    templates.setValue(QStringLiteral("NOME"), QStringLiteral("Cheque"));
    templates.setValue(QStringLiteral("TIPO"), 1);
    templates.post();
    ASSERT_EQ(save(templates), 0);
    // The reread includes the new row.
    ASSERT_EQ(templates.rowCount(), before + 1);
    templates.locate(QStringLiteral("NOME"), QStringLiteral("Cheque"));
    EXPECT_GT(templates.value(QStringLiteral("CODIGO")).toInt(), 0);
}

TEST_F(CachedTableTest, CancellingDiscardsEveryCachedChange)
{
    banks.open(*db);
    banks.edit();
    banks.setValue(QStringLiteral("NOME"), QStringLiteral("DESCARTADO"));
    banks.post();
    banks.next();
    banks.remove();
    // An open transaction is passed in. Cancelling empties it as well as discarding the cached
    // edit and delete.
    std::optional<fb::Transaction> transaction(db->begin());
    cancelCachedChanges(banks, transaction);
    EXPECT_FALSE(transaction.has_value());
    EXPECT_FALSE(banks.hasPendingChanges());
    EXPECT_EQ(banks.rowCount(), 2);
    banks.locate(QStringLiteral("BANCO"), QStringLiteral("001"));
    // The edited name is back to the value the database holds.
    EXPECT_EQ(banks.value(QStringLiteral("NOME")).toString(), QStringLiteral("BANCO ATLÂNTICO S.A."));
}

TEST_F(CachedTableTest, ModelShowsTheRowsInBrazilianFormAndFollowsChanges)
{
    CachedTable orders(QStringLiteral("cdsCheqOrd"));
    orders.setSql(QStringLiteral("SELECT CHEQN, VALOR, DTLAN FROM CHEQORD WHERE ORDPG = 501 AND CHEQN <> 'DESCON' "
                                 "ORDER BY CHEQORD"));
    orders.setUpdateTable(QStringLiteral("CHEQORD"));
    // The model is attached before the table opens and shows no rows until open.
    CachedTableModel model(&orders);
    // Columns are picked by field name with their headers, in the order given here, so VALOR comes
    // first though the select lists CHEQN first.
    model.setColumns({QStringLiteral("VALOR"), QStringLiteral("CHEQN")}, {QStringLiteral("Valor"), QStringLiteral("Cheque")});
    EXPECT_EQ(model.rowCount(), 0);
    orders.open(*db);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    // The amount is shown with a dot for thousands, a comma for decimals and two decimal places.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1.000,00"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("850001"));
    // sum gives a Numeric. 140000 cents is 1400.00 over the two rows, of which the first is
    // 1000.00.
    EXPECT_EQ(orders.sum(QStringLiteral("VALOR")).value<Numeric>().cents(), 140000);

    orders.edit();
    orders.setValue(QStringLiteral("CHEQN"), QStringLiteral("850099"));
    // A value set on the table in edit mode is seen by the model at once, before any post.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("850099"));
}
