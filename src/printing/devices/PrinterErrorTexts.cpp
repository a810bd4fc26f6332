/*
 * Turns the numeric return codes of two cheque-printer libraries into Portuguese messages for the
 * user. ImpreCheq (SHALTER) codes are looked up in a sparse hash, and any code missing from it
 * falls back to one generic message, so the caller always gets a text. Chronos codes form a dense
 * run from 0, so they index an array, and codes outside that run yield no text, leaving the caller
 * to decide what to show. Both tables are function-local statics, built on the first call and
 * shared by every later one.
 */
#include "PrinterErrorTexts.h"

#include <QHash>
#include <array>

namespace kivo {

// Accepts any int and always returns a text: a known code gets its own message, and every other
// code gets the fallback.
QString shalterErrorText(int code)
{
    // Built once, on the first call; C++ makes that initialisation thread-safe. The keys are
    // sparse, and many numbers up to 157 are absent, for example 1 to 3, 5 to 64, 75 to 77, 93,
    // 122 to 125, 142 and 147. Each of those gets the fallback below.
    static const QHash<int, QString> texts = {
        {0, QStringLiteral("Comando executado com sucesso.")},
        {4, QStringLiteral("Impressora fora de linha ou desligada.")},
        {65, QStringLiteral("Impressora com cupom fiscal aberto.")},
        {66, QStringLiteral("Número máximo de cabeçalhos alcançado.")},
        {67, QStringLiteral("Erro no tamanho da linha.")},
        {68, QStringLiteral("Cabeçalho já impresso.")},
        {69, QStringLiteral("Não começou a venda.")},
        {70, QStringLiteral("Valor inválido.")},
        {71, QStringLiteral("Total montante diferente.")},
        {72, QStringLiteral("Total imposto diferente.")},
        {73, QStringLiteral("Valor menor que o total da venda.")},
        {74, QStringLiteral("Valor maior que o total da venda.")},
        {78, QStringLiteral("Número máximo de reduções alcançado.")},
        {79, QStringLiteral("Erro de checksum (erro de comunicação).")},
        {80, QStringLiteral("Não use a palavra TOTAL em descrições.")},
        {81, QStringLiteral("Papel próximo do fim.")},
        {82, QStringLiteral("Data não localizada.")},
        {83, QStringLiteral("Memória fiscal não inicializada.")},
        {84, QStringLiteral("Erro na MEF (requer intervenção técnica).")},
        {85, QStringLiteral("Perda da RAM (requer intervenção técnica).")},
        {86, QStringLiteral("Não houve pagamento.")},
        {87, QStringLiteral("Cupom já totalizado.")},
        {88, QStringLiteral("Não pode cancelar venda.")},
        {89, QStringLiteral("Comando não completo.")},
        {90, QStringLiteral("Cupom aberto.")},
        {91, QStringLiteral("Não há cupom a cancelar.")},
        {92, QStringLiteral("Tabela de taxas não inicializada.")},
        {94, QStringLiteral("Comprovante não programado ou taxa inválida.")},
        {95, QStringLiteral("Cancelamento inválido.")},
        {96, QStringLiteral("Nada a retificar.")},
        {97, QStringLiteral("Redução Z não localizada.")},
        {98, QStringLiteral("Cabeçalho não carregado.")},
        {99, QStringLiteral("Impressora em intervenção técnica.")},
        {100, QStringLiteral("Impressora em período de venda.")},
        {101, QStringLiteral("Comando aceito só com intervenção técnica.")},
        {102, QStringLiteral("Desconto inválido.")},
        {103, QStringLiteral("Limite de linhas por cupom ultrapassado.")},
        {104, QStringLiteral("Linha comercial somente após o total.")},
        {105, QStringLiteral("Número do CGC ou Inscrição Estadual inválido.")},
        {106, QStringLiteral("Posição de alíquota não disponível.")},
        {107, QStringLiteral("Comando inválido.")},
        {108, QStringLiteral("Não houve o fechamento do dia.")},
        {109, QStringLiteral("Erro fatal (requer intervenção técnica).")},
        {110, QStringLiteral("Alteração inválida.")},
        {111, QStringLiteral("Data já alterada.")},
        {112, QStringLiteral("Alíquota não carregada.")},
        {113, QStringLiteral("Fechamento diário não realizado.")},
        {114, QStringLiteral("Abertura do dia inválida.")},
        {115, QStringLiteral("Fechamento já realizado.")},
        {116, QStringLiteral("Ajuste somente de +/- 1 hora.")},
        {117, QStringLiteral("Acréscimo inválido.")},
        {118, QStringLiteral("Pagamento incompleto.")},
        {119, QStringLiteral("Cheque não posicionado.")},
        {120, QStringLiteral("Comando para cheque fora da seqüência.")},
        {121, QStringLiteral("Erro de gravação na memória fiscal.")},
        {126, QStringLiteral("Comando fora de seqüência.")},
        {127, QStringLiteral("Autenticação sem papel.")},
        {128, QStringLiteral("Cupom não selecionado.")},
        {129, QStringLiteral("Faltou localidade.")},
        {130, QStringLiteral("Faltaram informações.")},
        {131, QStringLiteral("Faltou percurso.")},
        {132, QStringLiteral("Queda de energia.")},
        {133, QStringLiteral("Data inválida.")},
        {134, QStringLiteral("Item fora da faixa.")},
        {135, QStringLiteral("Item não vendido.")},
        {136, QStringLiteral("Parâmetro errado.")},
        {137, QStringLiteral("Limite de valor de item ultrapassado.")},
        {138, QStringLiteral("Relógio fora de operação.")},
        {139, QStringLiteral("Pagamento não definido.")},
        {140, QStringLiteral("Limite de Autenticação atingido.")},
        {141, QStringLiteral("Posição já programada.")},
        {143, QStringLiteral("Posição inexistente.")},
        {144, QStringLiteral("Cupom vinculado pendente.")},
        {145, QStringLiteral("Excesso de Documentos Vinculados.")},
        {146, QStringLiteral("Em horário já solicitado.")},
        {148, QStringLiteral("Cristal do relógio não oscila.")},
        {149, QStringLiteral("Pagamentos não inicializados.")},
        {150, QStringLiteral("Inscrição estadual inválida.")},
        {151, QStringLiteral("Extenso excedido.")},
        {152, QStringLiteral("Cupom com valor zerado.")},
        {153, QStringLiteral("Codificação já programada.")},
        {154, QStringLiteral("Não há vínculos a cupom.")},
        {155, QStringLiteral("Redução não permitida.")},
        {156, QStringLiteral("Caracter repetido na codificação.")},
        {157, QStringLiteral("Caracter proibido na codificação.")},
    };
    // QHash::value returns its second argument when the key is missing. Code 4 gets its own entry,
    // while code 75 and any negative code get the generic message. Code 0 is a key too, so passing
    // a success code still yields its own text and not the fallback.
    return texts.value(code, QStringLiteral("A impressora não reconheceu o comando enviado."));
}

// Unlike the ImpreCheq lookup, this one returns nullopt for an unknown code, so the caller can
// tell a known message from none.
std::optional<QString> chronosErrorText(int code)
{
    // The position in the array is the code: element 0 answers code 0 and element 8 answers code
    // 8. Inserting or reordering an entry shifts the text of every later code.
    static const std::array<QString, 9> texts = {
        QStringLiteral("Operação Realizada com sucesso"),
        QStringLiteral("Porta de Comunicação não foi aberta pela função PLUS_Abre"),
        QStringLiteral("Erro na Transmissão de dados"),
        QStringLiteral("Erro na Recepção de dados"),
        QStringLiteral("Time Out na Transmissão"),
        QStringLiteral("Time Out na Recepção"),
        QStringLiteral("Parâmetro Inválido"),
        QStringLiteral("Falta Recurso do Sistema, tais como memória ou alocação de dispositivos"),
        QStringLiteral("Não existe dados disponível para leitura (somente utilizado pela função PLUS_Leitura)"),
    };
    // The range test must come first because std::array::operator[] does no bounds check. Code 8
    // is the last one accepted, and code 9 or -1 yields nullopt. Casting size() to int keeps the
    // comparison signed, so a negative code fails the first test.
    if (code < 0 || code >= int(texts.size()))
        return std::nullopt;
    // The cast to size_t comes after the range test, so code is known to lie in 0..8 here.
    return texts[std::size_t(code)];
}

} // namespace kivo
