/*
 * Decides whether the user's entity code can be used and, when it cannot, builds the explanation
 * shown to the user.
 */
#include "UserEntity.h"

namespace kivo {

QString UserEntity::missingMessage(const QString &code)
{
    // Any text that toInt reads whole after trimming counts as a code, e.g. " 12 ". Empty text or
    // "1a" gets the message.
    bool whole = false;
    code.trimmed().toInt(&whole);
    if (whole)
        return {};
    return QStringLiteral(
        "A entidade do usuário não está definida: sem ela os cheques seriam gravados sem entidade (0).\r\r"
        "O módulo Contas do KIVO a grava ao entrar na entidade, no valor EMPRESA da chave Software\\KIVO8 "
        "do usuário (no Linux, em ~/.config/KIVO8.ini, seção [General], por exemplo EMPRESA=1, e MULT=SIM "
        "quando a base tem várias entidades).\r"
        "A emissão de cheques fica desabilitada até que ela seja definida.");
}

} // namespace kivo
