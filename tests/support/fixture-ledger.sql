-- Cheque-book ledger rows, after fixture.sql. Keys:
--   DESCON '3333-0' bank 001 agency '0123-4' entity 1, 'CONTA DE TALÕES'
--   CHEQUE_TALAO 9301 '3333-0' leaves 101..120 received 10/01/2024 'Talão 1 - retirado na agência'
--                9302 '3333-0' leaves 121..140, no date, no notes
--                9303 '3333-1' leaves 201..205 (an account the accounts table does not hold)
--   The register rows of these accounts are added by the tests that need them
--   (LedgerRegisterRows.h), so that the register's own tests list what they always did.
--   CHEQUE_INUTILIZADO '3333-0' leaf 103 'E' (no register row);
--                      '3333-1' leaves 201 'C' and 202 'O' with a long description
--   So '3333-0' offers leaf 101 (105 with the register rows) and '3333-1' offers 203 with 3 left.
INSERT INTO DESCON (CONTA, BANCO, AGENCIA, NOME_COMPLETO, CONTAC, RECUR, BALCO, TIPO, EMPRESA)
VALUES ('3333-0', '001', '0123-4', 'CONTA DE TALÕES', '0003333-0', 'LIVRE', '111111', 'CM', 1);

INSERT INTO CHEQUE_TALAO (ID, EMPRESA, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM, OBS)
VALUES (9301, 1, '001', '0123-4', '3333-0', 101, 120, DATE '2024-01-10', 'Talão 1 - retirado na agência');
INSERT INTO CHEQUE_TALAO (ID, EMPRESA, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM, OBS)
VALUES (9302, 1, '001', '0123-4', '3333-0', 121, 140, NULL, NULL);
INSERT INTO CHEQUE_TALAO (ID, EMPRESA, BANCO, AGENCIA, CONTA, PRIMEIRA, ULTIMA, RECEBIDO_EM, OBS)
VALUES (9303, NULL, '001', '0123-4', '3333-1', 201, 205, DATE '2024-02-01', NULL);

INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO, DESCRICAO, NUMERO, EM, USUARIO, ESTACAO)
VALUES ('001', '0123-4', '3333-0', '103', 'E', 'Folha perdida na tesouraria', NULL,
    TIMESTAMP '2024-05-04 10:15:00', 'ESTACAO1', 'TESOURARIA-01');
INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO, DESCRICAO, NUMERO, EM, USUARIO, ESTACAO)
VALUES ('001', '0123-4', '3333-1', '201', 'C', NULL, NULL, TIMESTAMP '2024-02-02 09:00:00', 'ESTACAO2', NULL);
INSERT INTO CHEQUE_INUTILIZADO (BANCO, AGENCIA, CONTA, CHEQUE, MOTIVO, DESCRICAO, NUMERO, EM, USUARIO, ESTACAO)
VALUES ('001', '0123-4', '3333-1', '202', 'O',
    'Folha preenchida à mão por engano pelo tesoureiro substituto durante o fechamento do mês, devolvida ao banco com o canhoto e registrada no livro de ocorrências da tesouraria',
    NULL, TIMESTAMP '2024-02-03 16:45:30', 'ESTACAO2', 'TESOURARIA-02');
COMMIT;
