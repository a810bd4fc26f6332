/*
 * Builds the SQL that adds five CHEQUE_CONTROLE rows on top of the ledger fixture. Each entry is a
 * complete INSERT with the same twenty columns in the same order and its own fixed NUMERO key.
 * Nothing is executed here: each call returns a new list, which the calling test runs itself. Four
 * rows belong to account '3333-0' and one to '1234-5'. The cheque numbers are kept as text, so
 * '000101', '102' and 'A-106' can all be stored side by side.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace kivo::test {

// Register rows of the ledger fixture's account '3333-0' (fixture-ledger.sql), added by the
// tests that need them:
//   1993000001 '3333-0' cheque '000101' live (leaf 101 written with zeros)
//   1993000002 '3333-0' cheque '102' deleted
//   1993000003 '3333-0' cheque '104' live
//   1993000004 '3333-0' cheque 'A-106' live: a number that lies in no book
//   1993000005 '1234-5' cheque '105' deleted: another account's leaf 105
// With them '3333-0' offers leaf 105, with 36 free leaves in its books.
inline QStringList ledgerRegisterRows()
{
    // QString::fromUtf8 decodes the literals, which hold accented city and payee names. EXCLUIDO
    // is 'S' on deleted rows and NULL on live ones. FAVORECIDOORIG, HISTORICO and REFERENCIA are
    // NULL on some rows, so the set covers both filled and empty optional columns. DIA and ANO
    // repeat DATA's day and year as text, and MES gives the month as a word. IMPRESSORA holds
    // either of two printer kinds.
    return {
        QString::fromUtf8(
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "    IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, EXTENSO_LINHA2, CIDADE, DIA, MES, ANO, "
            "    HISTORICO, REFERENCIA, EXCLUIDO) "
            "VALUES (1993000001, '001', '0123-4', '3333-0', '000101', 120.00, 'PAPELARIA GAMA', 1, "
            "    'MATRICIAL', DATE '2024-05-02', 'PAPELARIA GAMA LTDA', 'CENTO E VINTE REAIS', '', "
            "    'SÃO TESTE', '02', 'MAIO', '2024', 'Material de escritório', 'REF. ORD. PAG.: 71', NULL) "
        ),
        QString::fromUtf8(
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "    IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, EXTENSO_LINHA2, CIDADE, DIA, MES, ANO, "
            "    HISTORICO, REFERENCIA, EXCLUIDO) "
            "VALUES (1993000002, '001', '0123-4', '3333-0', '102', 80.00, 'OFICINA DELTA', 1, "
            "    'MATRICIAL', DATE '2024-05-03', NULL, 'OITENTA REAIS', '', "
            "    'SÃO TESTE', '03', 'MAIO', '2024', NULL, 'REF. ORD. PAG.: 72', 'S') "
        ),
        QString::fromUtf8(
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "    IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, EXTENSO_LINHA2, CIDADE, DIA, MES, ANO, "
            "    HISTORICO, REFERENCIA, EXCLUIDO) "
            "VALUES (1993000003, '001', '0123-4', '3333-0', '104', 1500.00, 'JOSÉ DA CONCEIÇÃO', 1, "
            "    'LASER/JATO TINTA', DATE '2024-05-06', 'JOSÉ DA CONCEIÇÃO', 'UM MIL E QUINHENTOS REAIS', '', "
            "    'SÃO TESTE', '06', 'MAIO', '2024', 'Serviços prestados', 'REF. EMPENHO/PARC.: 150/1', NULL) "
        ),
        QString::fromUtf8(
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "    IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, EXTENSO_LINHA2, CIDADE, DIA, MES, ANO, "
            "    HISTORICO, REFERENCIA, EXCLUIDO) "
            "VALUES (1993000004, '001', '0123-4', '3333-0', 'A-106', 10.00, 'AVULSO', 1, "
            "    'MATRICIAL', DATE '2024-05-07', NULL, 'DEZ REAIS', '', "
            "    'SÃO TESTE', '07', 'MAIO', '2024', NULL, NULL, NULL) "
        ),
        QString::fromUtf8(
            "INSERT INTO CHEQUE_CONTROLE (NUMERO, BANCO, AGENCIA, CONTA, CHEQUE, VALOR, FAVORECIDO, EMPRESA, "
            "    IMPRESSORA, DATA, FAVORECIDOORIG, EXTENSO_LINHA1, EXTENSO_LINHA2, CIDADE, DIA, MES, ANO, "
            "    HISTORICO, REFERENCIA, EXCLUIDO) "
            "VALUES (1993000005, '001', '0123-4', '1234-5', '105', 10.00, 'OUTRA CONTA', 1, "
            "    'MATRICIAL', DATE '2024-05-07', NULL, 'DEZ REAIS', '', "
            "    'SÃO TESTE', '07', 'MAIO', '2024', NULL, NULL, 'S') "
        ),
    };
}

} // namespace kivo::test
