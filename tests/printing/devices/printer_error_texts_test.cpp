/*
 * Checks the tables that turn printer return codes into messages, and the error dialog that shows
 * a code together with its message.
 */
#include "devices/PrinterErrorTexts.h"
#include "devices/TfError.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kivo;

namespace {

TEST(PrinterErrorTexts, ShalterCodes)
{
    // Codes absent from the table (1, 93, -5) all get the unrecognised-command text, so this
    // lookup never comes back empty.
    const std::pair<int, const char *> cases[] = {
        {0, "Comando executado com sucesso."},
        {4, "Impressora fora de linha ou desligada."},
        {119, "Cheque não posicionado."},
        {120, "Comando para cheque fora da seqüência."},
        {157, "Caracter proibido na codificação."},
        {1, "A impressora não reconheceu o comando enviado."},
        {93, "A impressora não reconheceu o comando enviado."},
        {-5, "A impressora não reconheceu o comando enviado."},
    };
    for (const auto &[code, text] : cases)
        EXPECT_EQ(shalterErrorText(code), QString::fromUtf8(text)) << code;
}

TEST(PrinterErrorTexts, ChronosCodesZeroToEight)
{
    EXPECT_EQ(chronosErrorText(0), QStringLiteral("Operação Realizada com sucesso"));
    EXPECT_EQ(chronosErrorText(8),
              QStringLiteral("Não existe dados disponível para leitura (somente utilizado pela função PLUS_Leitura)"));
    // Unlike the lookup above, codes outside 0 to 8 give no text at all.
    EXPECT_EQ(chronosErrorText(9), std::nullopt);
    EXPECT_EQ(chronosErrorText(-1), std::nullopt);
}

TEST(TfError, ShowsTheCodeAndItsMeaningAndClosesWithFechar)
{
    TfError dialog;
    dialog.ErrorCode = 119;
    // The zero-delay timer runs the checks inside exec's event loop, after the dialog is shown.
    // The click ends exec, and without it the test would never return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_EQ(dialog.lblErro->text(), QStringLiteral("Erro: 119"));
        EXPECT_EQ(dialog.lblMensagem->text(), QStringLiteral("Cheque não posicionado."));
        // Focus is required only when the window is active, since the offscreen platform may not
        // activate it.
        EXPECT_TRUE(dialog.btnFechar->hasFocus() || !dialog.isActiveWindow());
        dialog.btnFechar->click();
    });
    dialog.exec();
    // Checked after exec returns, so the title and default button hold after the dialog has
    // closed.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Situação de erro !!"));
    EXPECT_TRUE(dialog.btnFechar->isDefault());
}

} // namespace
