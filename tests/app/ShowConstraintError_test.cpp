/*
 * Tests ShowConstraintError, which takes a prompt, an environment and a database message, and for
 * every message here returns true and shows one or more boxes. shownFor clears the prompt, checks
 * that each box has the caption "Erro" and the error icon, and returns the texts in the order
 * shown. The cases cover constraint, unique-index, required-field and unmatched messages. The lock
 * tests switch the maintenance lock on by writing the BLOQ columns of CADCLI through a TDM, and
 * make the lock unreadable by changing the Ano value.
 */
#include "module/ShowConstraintError.h"

#include "QStringPrinter.h"
#include "ScriptedPrompt.h"
#include "TempInstallation.h"
#include "module/TDM.h"

#include <gtest/gtest.h>

using namespace kivo;

namespace {

const QString LockText = QStringLiteral("operação não permitida, banco de dados bloqueado!");

class ShowConstraintErrorTest : public ::testing::Test {
protected:
    QStringList shownFor(const QString &message)
    {
        prompt.clear();
        // EXPECT rather than ASSERT, so the texts are still returned and compared when the result
        // is false.
        EXPECT_TRUE(ShowConstraintError(prompt, installation.environment(), message));
        for (const auto &s : prompt.shown()) {
            EXPECT_EQ(s.message.caption, "Erro");
            EXPECT_EQ(s.message.icon, PromptIcon::Error);
        }
        return prompt.texts();
    }

    test::TempInstallation installation;
    test::ScriptedPrompt prompt;
};

TEST_F(ShowConstraintErrorTest, ExplainsConstraintViolations)
{
    const QString fk = "violation of FOREIGN KEY constraint \"FK_CHEQORD_DESCON\" on table \"CHEQORD\"";
    // The lower-case name holds "pk_", so it draws both the foreign-key box and the primary-key
    // box; the second box repeats the whole message in upper case.
    const QString pkAndFk = "violation of FOREIGN KEY constraint \"fk_pk_x\" on table \"T\"";
    struct Case {
        QString message;
        QStringList expected;
    } cases[] = {
        {"exception VALOR_MENOR_ANULADO \"VALOR_MENOR_ANULADO\" valor", {
             "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir "
             "uma anulação! \rA Operação será cancelada.\r\r Checagem:\"VALOR_MENOR_ANULADO \""}},
        {fk, {"Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
              "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\"FK_CHEQORD_DESCON\""}},
        // One text, two boxes: a foreign key whose name also holds "PK_".
        {pkAndFk, {"Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                   "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\"fk_pk_x\"",
                   "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                   "cancelada.\rVIOLATION OF FOREIGN KEY CONSTRAINT \"FK_PK_X\" ON TABLE \"T\""}},
        {"attempt to store duplicate value in unique index \"IX_A\" (São)", {
             "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r"
             "ATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"IX_A\" (SãO)"}},
        {"Field 'NOME' must have a value", {
             "Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor"}},
        {"arithmetic overflow", {"Ocorreram Problemas...\rarithmetic overflow"}},
        // The lock texts match only with their accented letters in lower case.
        {"OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!", {
             "Ocorreram Problemas...\rOPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownFor(c.message), c.expected) << c.message.toStdString();
}

TEST_F(ShowConstraintErrorTest, ExplainsTheMaintenanceLockWhenItIsOn)
{
    // Lifted meanwhile: the database's own text.
    EXPECT_EQ(shownFor(LockText), QStringList({LockText}));
    // Unlike "arithmetic overflow", this message comes back alone, with no prefix.
    EXPECT_EQ(shownFor("Falha catastrófica"), QStringList({"Falha catastrófica"}));

    {
        // A separate prompt keeps the data module's own messages out of the recorded ones, and the
        // block destroys the module before the next call.
        test::ScriptedPrompt unused;
        TDM dm(unused, installation.environment());
        // Turning the lock on with a user name and a message, which the box then quotes after its
        // explanation.
        dm.execute("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'JOÃO', BLOQMSG = 'Fechamento do mês'");
    }
    EXPECT_EQ(shownFor(LockText),
              QStringList({"Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                           "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: JOÃO\r"
                           "Mensagem do usuário: Fechamento do mês\r\rErro:" + LockText}));
}

TEST_F(ShowConstraintErrorTest, LockThatCannotBeReadFallsBackWithoutFailing)
{
    // With this year set, the lock cannot be read; the generic text is shown and the call still
    // returns true.
    installation.setKivoValue("Ano", "1999");
    EXPECT_EQ(shownFor(LockText), QStringList({"Ocorreram Problemas...\r" + LockText}));

    // An earlier box does not hide the failed lock read.
    const QString fkAndLock = "FK_CHEQ " + LockText;
    // The foreign-key box comes first, and the failed lock read still adds its generic box with
    // the whole message.
    const QStringList shown = shownFor(fkAndLock);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains("Erro de chave estrangeira:"));
    EXPECT_EQ(shown[1], "Ocorreram Problemas...\r" + fkAndLock);
}

} // namespace
