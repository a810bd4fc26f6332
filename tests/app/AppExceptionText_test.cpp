/*
 * Checks appExceptionText, which turns an error's kind, message and server code list into a
 * prompt's caption, icon and text, or into nothing at all. The first test walks a table of cases
 * that pairs each input with what must be shown. The second covers structure errors, whose text is
 * assembled from the field name, the table name and the site held in Support. Every prompt that is
 * shown is expected to offer only the Ok button.
 */
#include "AppExceptionText.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kivo;
using Kind = ErrorFacts::Kind;

namespace {

// Support contacts passed to every call. The corruption text ends with the contact string, and the
// structure texts end with the site.
const SupportContacts Support{QStringLiteral("www.suporte.test"), QStringLiteral("Fulano (f@suporte.test)")};

struct Case {
    Kind kind;
    const char *message;
    // Server codes passed with the message. More than one code can be given, as the lock-conflict
    // case does.
    QList<qint64> codes;
    // A null caption means appExceptionText must return no prompt at all.
    const char *caption; // nullptr: nothing is shown
    PromptIcon icon;
    // A null text means only the caption, icon and buttons are checked, for cases whose text is
    // built elsewhere.
    const char *text;
};

// The middle part shared by the missing-field structure texts; \r serves as the line break in
// every expected text.
const QString UpdateTail = QStringLiteral(
    "\rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-"
    "\"Atualização da Base de Dados\" !!!\r\r");

// Patterns the table pins down. Some codes append the driver's message directly after the fixed
// sentence. Unknown codes fall through to the dataset texts and then to the general "O seguinte
// erro ocorreu" text. A column-unknown SQL error gives the structure caption. Range messages copy
// the value and bounds, add %, and replace the field name with a Portuguese label. An untranslated
// dataset text passes through unchanged. An empty dataset message shows nothing.
const Case Cases[] = {
    // Server codes, the driver's message appended where the text asks for it.
    {Kind::Database, "violation of PRIMARY or UNIQUE KEY", {335544665}, "Cheque", PromptIcon::None,
     "Chave Primária já existente. Regitro não pode ser duplicado"},
    {Kind::Database, "unavailable database", {335544324}, "Cheque", PromptIcon::None,
     "Endereço inválido para o Banco de dados. Conexão não está Ativaunavailable database"},
    {Kind::Database, "x", {335544404}, "Cheque", PromptIcon::None,
     "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate Fulano "
     "(f@suporte.test)"},
    // A lock conflict reaches this client as "deadlock" first: the known code behind it counts.
    {Kind::Database, "deadlock\nupdate conflicts with concurrent update", {335544336, 335544451},
     "Cheque", PromptIcon::None,
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado "
     "por outro Usuário"},
    // Unknown codes go on to the texts, then to the general message.
    {Kind::Database, "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-VALORX\n-At line 1",
     {335544569, 335544436, 335544578}, "ERRO DE ESTRUTURA", PromptIcon::Information, nullptr},
    {Kind::Database, "arithmetic overflow", {335544779}, "Cheque", PromptIcon::None,
     "O seguinte erro ocorreu.\rErro:arithmetic overflow"},
    {Kind::Database, "Registro não encontrado", {}, "Cheque", PromptIcon::None,
     "O seguinte erro ocorreu.\rErro:Registro não encontrado"},
    // Dataset texts.
    {Kind::Dataset, "Key violation", {}, "Cheque", PromptIcon::Information,
     "Não foi possível inserir este Registro. Violação de Chave!!"},
    {Kind::Dataset, "Key violation.\nPK_BANCOS", {}, "Cheque", PromptIcon::Information,
     "Violação de chave primária! Código já existe! Verifique! \rKey violation.\nPK_BANCOS"},
    {Kind::Dataset, "Master has detail records. Cannot delete or modify.", {}, "Cheque", PromptIcon::Information,
     "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e "
     "tente novamente..."},
    {Kind::Dataset, "'31/02/2024' is not a valid date", {}, "Cheque", PromptIcon::Information,
     "Data inválida, favor redigitá-la."},
    {Kind::Dataset, "Field 'NOME' must have a value", {}, "Cheque", PromptIcon::Information,
     "O Campo 'NOME' deve ser preenchido!!"},
    {Kind::Dataset, "Record locked by another user.", {}, "Cheque", PromptIcon::Information,
     "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde."},
    {Kind::Dataset, "Record/Key deleted", {}, "Cheque", PromptIcon::Information,
     "Este registro foi excluído por outro usuário!!"},
    {Kind::Dataset, "Field value required. Field: BANCO", {}, "Cheque", PromptIcon::Information,
     "O Campo BANCO deve ser preenchido!!"},
    {Kind::Dataset, "Cannot perform this operation on a closed dataset", {}, "Cheque", PromptIcon::Information,
     "Um Arquivo utilizado por esta janela não está Aberto!!"},
    {Kind::Dataset, "There is no default printer currently selected", {}, "Cheque", PromptIcon::Information,
     "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
    {Kind::Dataset, "Table does not exist. File: LAYOUT.DB", {}, "Cheque", PromptIcon::Information,
     "O Arquivo não existe. -> LAYOUT.DB"},
    {Kind::Dataset, "Dataset not in edit or insert mode", {}, "Cheque", PromptIcon::Information,
     "O Arquivo não está em modo edição ou inserção!!"},
    {Kind::Dataset, "Cannot focus a disabled or invisible window", {}, "Cheque", PromptIcon::Information,
     "Não é possível focar uma janela invisível ou inexistente!!"},
    {Kind::Dataset, "Cannot perform this operation on an empty dataset", {}, "Cheque", PromptIcon::Information,
     "Operação inválida em uma tabela vazia!!"},
    {Kind::Dataset, "Circular datalinks are not allowed", {}, "Cheque", PromptIcon::Information,
     "Ocorreu um Circular Datalink!!"},
    {Kind::Dataset, "'1,2,3' is not a valid floating point value", {}, "Cheque", PromptIcon::Information,
     "Número inválido favor redigitá-lo!"},
    {Kind::Dataset, "Invalid input value.  Use escape key to abandon changes", {}, "Cheque",
     PromptIcon::Information,
     "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
    {Kind::Dataset, "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100", {},
     "Cheque", PromptIcon::Information,
     "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar "
     "entre  <0>  e  <100%>"},
    {Kind::Dataset, "-1 is not a valid value for field 'PercPerda'. The allowed range is 0 to 50", {},
     "Cheque", PromptIcon::Information,
     "O Valor Informado de: <-1%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar "
     "entre  <0>  e  <50%>"},
    {Kind::Dataset, "Texto que ninguém traduz", {}, "Cheque", PromptIcon::Information, "Texto que ninguém traduz"},
    {Kind::Dataset, "", {}, nullptr, PromptIcon::None, nullptr},
    // Conversions and the rest.
    {Kind::Conversion, "'12,3,4' is not a valid number", {}, "Cheque", PromptIcon::None,
     "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O "
     "seguinte Erro Ocorreu:'12,3,4' is not a valid number"},
    {Kind::Other, "Porta COM7 inexistente", {}, "Cheque", PromptIcon::None,
     "O seguinte erro ocorreu.\rErro:Porta COM7 inexistente"},
};

TEST(AppExceptionText, ShowsEachErrorInPortuguese)
{
    for (const Case &c : Cases) {
        // The facts are built from the case alone, with the same Support for each case.
        const auto shown = appExceptionText({c.kind, QString::fromUtf8(c.message), c.codes}, Support);
        // Attaches the case's message to any failure below, since all cases share one test.
        SCOPED_TRACE(c.message);
        if (!c.caption) {
            EXPECT_FALSE(shown.has_value());
            continue;
        }
        // ASSERT ends the whole test at the first case that shows nothing unexpectedly, which
        // keeps the dereferences below from running on an empty optional.
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(shown->icon, c.icon);
        // Every prompt that is shown carries exactly the Ok button.
        EXPECT_EQ(shown->buttons, int(Ok));
        if (c.text) {
            EXPECT_EQ(shown->text, QString::fromUtf8(c.text));
        }
    }
}

// Structure texts put the quoted field name in double quotes and take the table from the text
// before ": ". A type-changed field points to a different menu path. A Kind::Other SQL error takes
// the field from the last line and mentions the automatic updater before the site.
TEST(AppExceptionText, StructureErrorsNameFieldTableAndSupportSite)
{
    struct StructureCase {
        Kind kind;
        const char *message;
        QString expected;
    } cases[] = {
        {Kind::Dataset, "cdsCliente: Field 'BLOQMSG' not found",
         "O Campo \"BLOQMSG\" não foi encontrado na tabela cdsCliente!! " + UpdateTail
             + "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
               "pela internet no site \"www.suporte.test\" - \"Downloads\"."},
        // Without the dataset's name in front the table is empty; a name without its closing
        // quote ends at the line end.
        {Kind::Dataset, "Field 'PAGEH\nnot found", "O Campo \"PAGEH\" não foi encontrado na tabela !! " + UpdateTail
             + "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
               "pela internet no site \"www.suporte.test\" - \"Downloads\"."},
        {Kind::Dataset, "cdsBancos: Field 'CONVENIO' is not of the expected type",
         "O Tipo do Campo \"CONVENIO\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\r"
         "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
         "Estrutura\"!!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\" "
         "pela internet no site \"www.suporte.test\" - \"Downloads\"."},
        {Kind::Other, "Dynamic SQL Error\n-Column unknown\n-BANCOX",
         "O Campo \"BANCOX\" não foi encontrado na tabela !! " + UpdateTail
             + "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
               "através do módulo \"atualizador automático via internet\" ou pelo site \"www.suporte.test\" - "
               "\"Downloads\"."},
    };
    for (const auto &c : cases) {
        // No server codes, so the result depends only on the kind and the message text.
        const auto shown = appExceptionText({c.kind, QString::fromUtf8(c.message), {}}, Support);
        ASSERT_TRUE(shown.has_value()) << c.message;
        // Caption and icon are the same for every structure case; only the text varies.
        EXPECT_EQ(shown->caption, "ERRO DE ESTRUTURA");
        EXPECT_EQ(shown->icon, PromptIcon::Information);
        EXPECT_EQ(shown->text, c.expected) << c.message;
    }
}

} // namespace
