/*
 * Checks the history grid under the register list and the event written when a cheque is deleted.
 * The fixture inserts events for leaf 440101 of bank 001, agency 0123-4, some with a register row
 * number and some without, and history() and headers() read the DBGHistorico model back as text. A
 * deletion must write its event with the fixture's user and station and must write none when the
 * database refuses the update. On a database without CHEQUE_EVENTO the deletion still works while
 * a label points to the upgrade script.
 */
#include "RegisterScreenFixture.h"

#include <QLabel>

namespace kivo::test {
namespace {

// The history below the list: the events of the selected cheque, and the deletion's own. Row
// 1990000101 ('440101', bank 001, agency 0123-4, account 1234-5) was printed, deleted, reprinted
// and restored, and its leaf has an event without a row; another account's leaf 440101 has one
// that its history must not show.
class RegisterHistory : public RegisterScreenFixture {
protected:
    RegisterHistory()
    {
        // Columns: register row number, account, event, description, time, system user and
        // station; nullptr stands for SQL null.
        const char *const events[][8] = {
            {"1990000101", "1234-5", "IMPRESSO", nullptr, "2024-02-10 09:00:00", "ana.souza", "TESOURARIA-01"},
            {"1990000101", "1234-5", "EXCLUIDO", nullptr, "2024-02-11 11:30:00", "joao.lima", "TESOURARIA-02"},
            {"1990000101", "1234-5", "REIMPRESSO", nullptr, "2024-02-12 08:15:00", nullptr, nullptr},
            {"1990000101", "1234-5", "RESTAURADO", nullptr, "2024-02-12 08:15:00", nullptr, nullptr},
            {nullptr, "1234-5", "INUTILIZADO", "Folha marcada por engano, desfeito no banco", "2024-02-09 17:00:00",
             "ana.souza", "TESOURARIA-01"},
            {nullptr, "9876-0", "INUTILIZADO", nullptr, "2024-01-20 12:00:00", nullptr, nullptr},
        };
        // Maps nullptr to a null QVariant so absent fields are inserted as NULL rather than as
        // empty text.
        const auto text = [](const char *value) { return value ? QVariant(QString::fromUtf8(value)) : QVariant(); };
        // Bank, agency and leaf are fixed in the statement; the row number is bound as an integer
        // and the time is cast to TIMESTAMP.
        for (const auto &event : events)
            execute(QStringLiteral("INSERT INTO CHEQUE_EVENTO (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, EVENTO, DESCRICAO, "
                                   "EM, USUARIO_SISTEMA, ESTACAO) VALUES (?, '001', '0123-4', ?, '440101', ?, ?, "
                                   "CAST(? AS TIMESTAMP), ?, ?)"),
                    {event[0] ? QVariant(QString::fromLatin1(event[0]).toInt()) : QVariant(), text(event[1]),
                     text(event[2]), text(event[3]), text(event[4]), text(event[5]), text(event[6])});
    }

    // Each model row becomes its cells joined with " | ", so an empty cell shows as two spaces
    // between bars.
    QStringList history() const
    {
        const QAbstractItemModel *model = control<QTableView>(QStringLiteral("DBGHistorico"))->model();
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            out << cells.join(QStringLiteral(" | "));
        }
        return out;
    }
    QStringList headers() const
    {
        const QAbstractItemModel *model = control<QTableView>(QStringLiteral("DBGHistorico"))->model();
        QStringList out;
        for (int column = 0; column < model->columnCount(); ++column)
            out << model->headerData(column, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(RegisterHistory, TheSelectedChequeShowsWhoDidWhatWhereAndWhen)
{
    EXPECT_EQ(history(), QStringList{}) << "nothing listed yet";
    search();
    // The first listed cheque is row 1990000101, whose events the fixture inserted.
    ASSERT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440101"));
    // The database-user column shows the same value on every row, even where the system user and
    // station were inserted null and show empty.
    EXPECT_EQ(headers(), (QStringList{"Data e Hora", "Evento", "Descrição", "Usuário do Banco", "Usuário do Sistema",
                                      "Estação"}));
    // Its leaf's event without a register row first, by time; another account's leaf 440101 is not its.
    EXPECT_EQ(history(),
              (QStringList{"09/02/2024 17:00:00 | Inutilizado | Folha marcada por engano, desfeito no banco | KRVKIVO8 | "
                           "ana.souza | TESOURARIA-01",
                           "10/02/2024 09:00:00 | Impresso |  | KRVKIVO8 | ana.souza | TESOURARIA-01",
                           "11/02/2024 11:30:00 | Excluído |  | KRVKIVO8 | joao.lima | TESOURARIA-02",
                           "12/02/2024 08:15:00 | Reimpresso |  | KRVKIVO8 |  | ",
                           "12/02/2024 08:15:00 | Restaurado |  | KRVKIVO8 |  | "}));
    // 440102 has no event, so the grid empties when the current row moves to it.
    click(QStringLiteral("BBProximo_Registro"));
    EXPECT_EQ(history(), QStringList{}) << "440102 has no event";
    click(QStringLiteral("BBPrimeiro_Registro"));
    // Back on 440101, its five events are read again for the current row.
    EXPECT_EQ(history().size(), 5);
    // The notice label stays hidden while the ledger table exists.
    EXPECT_FALSE(control<QLabel>(QStringLiteral("lblHistorico"))->isVisibleTo(screen.get()));
}

TEST_F(RegisterHistory, ADeletionIsRecordedWithTheStationInItsOwnTransaction)
{
    // Counted at the end to show that the later, refused deletion leaves 440102's event alone.
    const QString eventsOf102 = QStringLiteral("SELECT COUNT(*) FROM CHEQUE_EVENTO WHERE NUMERO = 1990000102");
    search();
    click(QStringLiteral("BBProximo_Registro"));
    prompt.answer(Ok);
    click(QStringLiteral("btnExcluirCheque"));
    // Read in a new transaction that commits at once, so only what the deletion itself committed
    // is seen.
    fb::Transaction t = dm.Conexao().begin();
    const auto rows = fb::queryRows(t, QStringLiteral("SELECT EVENTO, BANCO, AGENCIA, CONTA, CHEQUE, USUARIO_SISTEMA, "
                                                      "ESTACAO FROM CHEQUE_EVENTO WHERE NUMERO = 1990000102"));
    t.commit();
    ASSERT_EQ(rows.size(), 1u);
    // Bank, agency, account and leaf are copied from the deleted row, with the fixture's system
    // user and station.
    EXPECT_EQ(rows[0], (QVariantList{"EXCLUIDO", "001", "0123-4", "5555-1", "440102", "ana.souza", "TESOURARIA-01"}));

    // A deletion the database refuses leaves no event behind.
    execute(QStringLiteral("CREATE EXCEPTION E_EXCLUSAO 'EXCLUSAO RECUSADA'"));
    // The trigger raises on any update that sets EXCLUIDO to 'S', so the database refuses every
    // deletion from here on.
    execute(QStringLiteral("CREATE TRIGGER T_EXCLUSAO FOR CHEQUE_CONTROLE BEFORE UPDATE AS BEGIN "
                           "IF (NEW.EXCLUIDO = 'S') THEN EXCEPTION E_EXCLUSAO; END"));
    prompt.clear();
    search();
    // The new search puts 440101 first again.
    ASSERT_EQ(screen->CDSLocaliza.value(QStringLiteral("CHEQUE")).toString(), QStringLiteral("440101"));
    prompt.answer(Ok);
    click(QStringLiteral("btnExcluirCheque"));
    // The refused update leaves the row unmarked.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000101")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CHEQUE_EVENTO WHERE NUMERO = 1990000101 AND "
                                    "EVENTO = 'EXCLUIDO'")).toInt(), 1) << "the fixture's one only";
    EXPECT_EQ(scalar(eventsOf102).toInt(), 1);
}

TEST_F(RegisterHistory, ADatabaseWithoutTheLedgerSaysWhatToRunAndDeletesAsBefore)
{
    // Drops the ledger table and the CHEQUE_ATUALIZACAO records for step 6 and later.
    execute(QStringLiteral("DROP TABLE CHEQUE_EVENTO"));
    execute(QStringLiteral("DELETE FROM CHEQUE_ATUALIZACAO WHERE PASSO >= 6"));
    search();
    auto *label = control<QLabel>(QStringLiteral("lblHistorico"));
    // The label takes the grid's place and names the script to run.
    EXPECT_TRUE(label->isVisibleTo(screen.get()));
    EXPECT_TRUE(label->text().contains(QStringLiteral("upgrade-database.sh"))) << label->text().toStdString();
    EXPECT_FALSE(control<QTableView>(QStringLiteral("DBGHistorico"))->isVisibleTo(screen.get()));

    prompt.answer(Ok);
    click(QStringLiteral("btnExcluirCheque"));
    // The deletion still marks the row even with no ledger to record it in.
    EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUIDO FROM CHEQUE_CONTROLE WHERE NUMERO = 1990000101")).toString(),
              QStringLiteral("S"));
}

} // namespace
} // namespace kivo::test
